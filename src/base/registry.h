#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The user's registry: keys (paths such as "/Software/Quarnel/Pelorix/Settings") holding named values of
// three types, a signed 32-bit integer, a string and a binary block. Booleans are integers (0 or 1, any
// non-zero value reads as true); floating-point numbers and date-times are 8-byte binary values holding a
// little-endian IEEE double.
//
// The store is one UTF-8 JSON file, by default "$XDG_CONFIG_HOME/Quarnel/Pelorix.json":
//
//     {
//         "Software/Quarnel/Pelorix/Settings": {
//             "AfterScan": "dword:0",
//             "CacheFolder": "sz:/home/ann/.cache/Quarnel/PELRX/",
//             "Similarity": "hex:0000000000c05740"
//         }
//     }
//
// Each member of the top object is a key, named by its path without leading and trailing "/"; each member
// of a key is a value whose text starts with its type: "dword:" and the decimal integer, "sz:" and the
// string, "hex:" and the bytes as lower-case hex digits. Key paths and value names are case-sensitive.
// Members are written sorted by name with four blanks of indentation (QJsonDocument's indented form).
// A value in any other form reads as missing and is kept as it is when the file is saved again.
//
// An object is one session: it reads the file when it is created, reads and writes in memory, and Save
// writes the changes made through it. Save re-reads the file under a lock file and applies only those
// changes, so two program instances saving one after the other keep each other's values; the file is
// replaced atomically. A reader returns its default when the key or the value is missing, has another
// type or cannot be decoded; nothing here throws. Use one object per thread.
class TRegistry
{
public:
    enum class TValueType { None, Integer, String, Binary };

    // The user's store in the configuration folder.
    TRegistry();
    explicit TRegistry(const QString& filePath);

    static QString DefaultFilePath();
    QString FilePath() const { return path; }

    // Whether the value exists, of whatever type or form.
    bool ValueExists(const QString& key, const QString& name) const;
    TValueType ValueType(const QString& key, const QString& name) const;
    // The names of the values of a key, sorted; empty when the key does not exist.
    QStringList ValueNames(const QString& key) const;

    int32_t ReadInteger(const QString& key, const QString& name, int32_t defaultValue) const;
    bool ReadBool(const QString& key, const QString& name, bool defaultValue) const;
    double ReadFloat(const QString& key, const QString& name, double defaultValue) const;
    QString ReadString(const QString& key, const QString& name, const QString& defaultValue) const;
    QByteArray ReadBinary(const QString& key, const QString& name, const QByteArray& defaultValue) const;

    // Writers create the key when it does not exist.
    void WriteInteger(const QString& key, const QString& name, int32_t value);
    void WriteBool(const QString& key, const QString& name, bool value);
    void WriteFloat(const QString& key, const QString& name, double value);
    void WriteString(const QString& key, const QString& name, const QString& value);
    void WriteBinary(const QString& key, const QString& name, const QByteArray& value);

    void DeleteValue(const QString& key, const QString& name);
    // Deletes every value of the key; the key itself stays.
    void DeleteAllValues(const QString& key);

    // Writes the changes made since the last save; true when there was nothing to write or the file was
    // replaced. A file that cannot be parsed is kept beside the new one as "<file>.damaged".
    bool Save();

private:
    enum class TChangeKind { SetValue, DeleteValue, DeleteAllValues };
    struct TChange
    {
        TChangeKind Kind;
        QString Key;
        QString Name;
        QString Text;
    };

    QString ValueText(const QString& key, const QString& name) const;
    void Change(TChangeKind kind, const QString& key, const QString& name, const QString& text);
    static void Apply(QJsonObject& keys, const TChange& change);

    QString path;
    QJsonObject keys;
    std::vector<TChange> changes;
};
