/*
 * Turns registry values into dates and string lists, and writes the lists back. ReadDateTime
 * converts an old packed date through DosDateTimeToDateTime, and ReadList relies on the unbroken
 * numbering from "0" that WriteList produces.
 */
#include "store/settingsvalues.h"

#include "base/registry.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

std::optional<TDateTime> SettingsValues::DosDateTimeToDateTime(uint32_t dosDateTime)
{
    // The seconds field counts in twos, so its values 30 and 31 give 60 and 62, which QTime
    // rejects. Month 0 and day 0 fail in QDate the same way.
    const uint32_t date = dosDateTime >> 16;
    const uint32_t time = dosDateTime & 0xFFFF;
    const QDate day(int(date >> 9) + 1980, int((date >> 5) & 0xF), int(date & 0x1F));
    const QTime clock(int(time >> 11), int((time >> 5) & 0x3F), int(time & 0x1F) * 2);
    if (!day.isValid() || !clock.isValid())
        return std::nullopt;
    return QDateTimeToDateTime(QDateTime(day, clock));
}

TDateTime SettingsValues::ReadDateTime(TRegistry& registry, const QString& key, const QString& name,
                                       const QString& legacyName, TDateTime defaultValue)
{
    TDateTime value = registry.ReadFloat(key, name, defaultValue);
    if (!registry.ValueExists(key, legacyName))
        return value;
    const int32_t legacy = registry.ReadInteger(key, legacyName, 0);
    if (legacy != 0)
        value = DosDateTimeToDateTime(uint32_t(legacy)).value_or(value);
    // The converted date is returned but not written under name here, so it lasts only if the
    // caller saves it.
    registry.DeleteValue(key, legacyName);
    return value;
}

QStringList SettingsValues::ReadList(const TRegistry& registry, const QString& key, TListEntries kind)
{
    QStringList entries;
    for (int index = 0;; ++index) {
        const QString entry = registry.ReadString(key, QString::number(index), QString());
        if (entry.isEmpty())
            break;
        const QFileInfo info(entry);
        if (kind == TListEntries::Any || (kind == TListEntries::Folders ? info.isDir() : info.isFile()))
            entries.append(entry);
    }
    return entries;
}

void SettingsValues::WriteList(TRegistry& registry, const QString& key, const QStringList& entries)
{
    // Without this a shorter list would leave old numbers behind: two entries written over three
    // would keep "2", and ReadList would read it too.
    registry.DeleteAllValues(key);
    for (qsizetype index = 0; index < entries.size(); ++index)
        registry.WriteString(key, QString::number(index), entries[index]);
}

QStringList SettingsValues::SplitWords(const QString& text)
{
    return text.split(u'|', Qt::SkipEmptyParts);
}
