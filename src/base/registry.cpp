/*
 * Keeps typed values as prefixed text in a JSON object held in memory and records every change in
 * a list. Readers check a value's type through ValueType before decoding it; writers encode the
 * value and pass it to Change, which updates memory at once. Save takes a lock file, reads the
 * file afresh, replays the recorded changes on it in order and replaces it. Until Save succeeds,
 * the file on disk keeps its old values.
 */
#include "base/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <bit>

using namespace Qt::StringLiterals;

namespace {

const QString IntegerPrefix = u"dword:"_s;
const QString StringPrefix = u"sz:"_s;
const QString BinaryPrefix = u"hex:"_s;

// Another instance holds the lock only while it writes a few kilobytes.
constexpr int LockTimeoutMs = 5000;

// Makes "/Software/A/" and "Software/A" the same key. Lookups and recorded changes both go through
// it, so they agree on the member name.
QString KeyName(const QString& key)
{
    QString name = key;
    while (name.startsWith(u'/'))
        name.remove(0, 1);
    while (name.endsWith(u'/'))
        name.chop(1);
    return name;
}

// Missing and Damaged are kept apart because Save may start a new file freely but must first keep
// a copy of a damaged one.
enum class TFileState { Missing, Read, Damaged };

// Leaves keys empty unless the result is Read. A file that exists but cannot be opened also counts
// as Damaged.
TFileState ReadKeys(const QString& path, QJsonObject& keys)
{
    keys = QJsonObject();
    QFile file(path);
    if (!file.exists())
        return TFileState::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return TFileState::Damaged;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return TFileState::Damaged;
    keys = document.object();
    return TFileState::Read;
}

bool WriteKeys(const QString& path, const QJsonObject& keys)
{
    // QSaveFile writes to a temporary file and commit renames it over the target. A failed write
    // makes commit return false and leaves the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(keys).toJson(QJsonDocument::Indented));
    return file.commit();
}

} // namespace

TRegistry::TRegistry() : TRegistry(DefaultFilePath()) {}

TRegistry::TRegistry(const QString& filePath) : path(filePath)
{
    // The result is ignored: a missing or damaged file starts an empty session, and Save examines
    // the file again.
    ReadKeys(path, keys);
}

QString TRegistry::DefaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           u"/Quarnel/Pelorix.json"_s;
}

QString TRegistry::ValueText(const QString& key, const QString& name) const
{
    // A missing key, a missing value or a JSON value that is not a string each turn into an empty
    // text here, which ValueType reports as None.
    return keys.value(KeyName(key)).toObject().value(name).toString();
}

bool TRegistry::ValueExists(const QString& key, const QString& name) const
{
    return keys.value(KeyName(key)).toObject().contains(name);
}

TRegistry::TValueType TRegistry::ValueType(const QString& key, const QString& name) const
{
    const QString text = ValueText(key, name);
    if (text.startsWith(IntegerPrefix)) {
        bool ok = false;
        // Parsed just to validate: "dword:2147483648" does not fit an int, so it has type None and
        // ReadInteger returns the default.
        [[maybe_unused]] const int value = QStringView(text).mid(IntegerPrefix.size()).toInt(&ok);
        return ok ? TValueType::Integer : TValueType::None;
    }
    if (text.startsWith(StringPrefix))
        return TValueType::String;
    if (text.startsWith(BinaryPrefix)) {
        const QStringView digits = QStringView(text).mid(BinaryPrefix.size());
        // Upper-case digits and an odd count are refused. "hex:" alone passes as a binary value of
        // no bytes.
        const bool hex = digits.size() % 2 == 0 && std::all_of(digits.begin(), digits.end(), [](QChar c) {
                             return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
                         });
        return hex ? TValueType::Binary : TValueType::None;
    }
    return TValueType::None;
}

QStringList TRegistry::ValueNames(const QString& key) const
{
    return keys.value(KeyName(key)).toObject().keys();
}

int32_t TRegistry::ReadInteger(const QString& key, const QString& name, int32_t defaultValue) const
{
    if (ValueType(key, name) != TValueType::Integer)
        return defaultValue;
    return QStringView(ValueText(key, name)).mid(IntegerPrefix.size()).toInt();
}

bool TRegistry::ReadBool(const QString& key, const QString& name, bool defaultValue) const
{
    return ReadInteger(key, name, defaultValue ? 1 : 0) != 0;
}

double TRegistry::ReadFloat(const QString& key, const QString& name, double defaultValue) const
{
    const QByteArray bytes = ReadBinary(key, name, QByteArray());
    if (bytes.size() != sizeof(double))
        return defaultValue;
    // The stored bytes are little-endian on any host: "hex:0000000000c05740" becomes the bits
    // 0x4057C00000000000, which is 95.0.
    return std::bit_cast<double>(qFromLittleEndian<quint64>(bytes.constData()));
}

QString TRegistry::ReadString(const QString& key, const QString& name, const QString& defaultValue) const
{
    if (ValueType(key, name) != TValueType::String)
        return defaultValue;
    return ValueText(key, name).mid(StringPrefix.size());
}

QByteArray TRegistry::ReadBinary(const QString& key, const QString& name,
                                 const QByteArray& defaultValue) const
{
    if (ValueType(key, name) != TValueType::Binary)
        return defaultValue;
    return QByteArray::fromHex(ValueText(key, name).mid(BinaryPrefix.size()).toLatin1());
}

void TRegistry::WriteInteger(const QString& key, const QString& name, int32_t value)
{
    Change(TChangeKind::SetValue, key, name, IntegerPrefix + QString::number(value));
}

void TRegistry::WriteBool(const QString& key, const QString& name, bool value)
{
    WriteInteger(key, name, value ? 1 : 0);
}

void TRegistry::WriteFloat(const QString& key, const QString& name, double value)
{
    QByteArray bytes(sizeof(double), '\0');
    qToLittleEndian(std::bit_cast<quint64>(value), bytes.data());
    WriteBinary(key, name, bytes);
}

void TRegistry::WriteString(const QString& key, const QString& name, const QString& value)
{
    Change(TChangeKind::SetValue, key, name, StringPrefix + value);
}

void TRegistry::WriteBinary(const QString& key, const QString& name, const QByteArray& value)
{
    Change(TChangeKind::SetValue, key, name, BinaryPrefix + QString::fromLatin1(value.toHex()));
}

void TRegistry::DeleteValue(const QString& key, const QString& name)
{
    Change(TChangeKind::DeleteValue, key, name, QString());
}

void TRegistry::DeleteAllValues(const QString& key)
{
    Change(TChangeKind::DeleteAllValues, key, QString(), QString());
}

// Records the change for Save and applies the same record to memory, so later reads in this
// session see it.
void TRegistry::Change(TChangeKind kind, const QString& key, const QString& name, const QString& text)
{
    changes.push_back({kind, KeyName(key), name, text});
    Apply(keys, changes.back());
}

void TRegistry::Apply(QJsonObject& keys, const TChange& change)
{
    // Deleting from a key that does not exist must not create it.
    if (change.Kind != TChangeKind::SetValue && !keys.contains(change.Key))
        return;
    // This is a copy of the key's values, so the edited object has to be inserted again below. For
    // SetValue on a missing key it starts empty, and the insertion creates the key.
    QJsonObject values = keys.value(change.Key).toObject();
    switch (change.Kind) {
    case TChangeKind::SetValue:
        values.insert(change.Name, change.Text);
        break;
    case TChangeKind::DeleteValue:
        values.remove(change.Name);
        break;
    case TChangeKind::DeleteAllValues:
        values = QJsonObject();
        break;
    }
    keys.insert(change.Key, values);
}

bool TRegistry::Save()
{
    if (changes.empty())
        return true;
    // The folder must exist before the lock file can be created in it.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Held until Save returns, so reading, merging and replacing count as one step for other
    // instances.
    QLockFile lock(path + u".lock"_s);
    if (!lock.tryLock(LockTimeoutMs))
        return false;

    QJsonObject saved;
    if (ReadKeys(path, saved) == TFileState::Damaged) {
        const QString damaged = path + u".damaged"_s;
        // QFile::copy refuses to overwrite, so an earlier damaged copy has to go first. If the
        // copy fails, Save stops before replacing the original.
        QFile::remove(damaged);
        if (!QFile::copy(path, damaged))
            return false;
    }
    // Order matters: setting a value and then deleting it must not end with the value present.
    // After damage, saved is empty and the new file holds just these changes.
    for (const TChange& change : changes)
        Apply(saved, change);
    if (!WriteKeys(path, saved))
        return false;
    // Memory takes over values that other instances have saved meanwhile. The change list is
    // cleared only after a successful write, so a failed Save can be repeated.
    keys = saved;
    changes.clear();
    return true;
}
