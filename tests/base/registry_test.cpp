/*
 * Tests a settings store that keeps typed values by key and name and saves them as one JSON file.
 * Each test gets its own temporary configuration folder through an environment variable, so the
 * store's default path leads there. Some tests write through the store and compare the file's
 * bytes; others plant a file first and check what is read from it. Nothing reaches the disk until
 * Save, which merges the changes with what the file holds by then.
 */
#include "base/registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString Key = u"/Software/Quarnel/Pelorix/Settings"_s;

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    // Opening a file for writing does not create its parent folders, and a new temporary folder
    // has none yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

class RegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test falls back to the
        // user's real configuration folder.
        ASSERT_TRUE(config.isValid());
        // This must come before a test creates a store, since the default path is derived from
        // this variable.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }

    QString StorePath() const { return config.path() + u"/Quarnel/Pelorix.json"_s; }

    QTemporaryDir config;
};

} // namespace

TEST_F(RegistryTest, StoreLivesInTheConfigurationFolder)
{
    EXPECT_EQ(TRegistry::DefaultFilePath(), StorePath());
}

TEST_F(RegistryTest, FileFormatIsExact)
{
    TRegistry registry;
    registry.WriteInteger(Key, u"Priority"_s, -2);
    registry.WriteBool(Key, u"Recurse"_s, true);
    registry.WriteString(Key, u"CacheName"_s, u"Ü \"1\"\\"_s);
    registry.WriteFloat(Key, u"Similarity"_s, 95.0);
    // This key has a slash at both ends and the next one has none; in the file both appear without
    // outer slashes.
    registry.WriteBinary(u"/Software/Quarnel/Pelorix/MainForm/"_s, u"MainForm"_s, QByteArray("\x01\xff", 2));
    registry.WriteString(u"Software/Quarnel/Pelorix/QuickCheckFolders"_s, u"0"_s, u"/a/"_s);
    ASSERT_TRUE(registry.Save());

    // Keys and names come out sorted, not in the order written: Settings was written first but
    // stands last, and CacheName precedes Priority. A boolean is stored as dword 1. The float 95.0
    // is stored as the eight bytes of its double, lowest byte first: 0x4057C00000000000 becomes
    // 0000000000c05740.
    const QByteArray expected = "{\n"
                                "    \"Software/Quarnel/Pelorix/MainForm\": {\n"
                                "        \"MainForm\": \"hex:01ff\"\n"
                                "    },\n"
                                "    \"Software/Quarnel/Pelorix/QuickCheckFolders\": {\n"
                                "        \"0\": \"sz:/a/\"\n"
                                "    },\n"
                                "    \"Software/Quarnel/Pelorix/Settings\": {\n"
                                "        \"CacheName\": \"sz:\xc3\x9c \\\"1\\\"\\\\\",\n"
                                "        \"Priority\": \"dword:-2\",\n"
                                "        \"Recurse\": \"dword:1\",\n"
                                "        \"Similarity\": \"hex:0000000000c05740\"\n"
                                "    }\n"
                                "}\n";
    EXPECT_EQ(FileBytes(StorePath()), expected);
}

TEST_F(RegistryTest, ValuesKeepTheirTypes)
{
    // Each good value is a text whose prefix names its type. The others each break one rule: too
    // few bytes for a float, a dword that is no number, a bad hex digit, a JSON number instead of
    // a text, and a text without a prefix.
    WriteFileBytes(StorePath(),
                   "{\"Software/Quarnel/Pelorix/Settings\": {"
                   "\"Int\": \"dword:1\", \"Text\": \"sz:1\", \"Bytes\": \"hex:0000000000c05740\","
                   "\"Short\": \"hex:01\", \"BadInt\": \"dword:x\", \"BadHex\": \"hex:0g\","
                   "\"Number\": 5, \"Untyped\": \"1\"}}");
    const TRegistry registry;
    using T = TRegistry::TValueType;
    EXPECT_EQ(registry.ValueType(Key, u"Int"_s), T::Integer);
    EXPECT_EQ(registry.ValueType(Key, u"Text"_s), T::String);
    EXPECT_EQ(registry.ValueType(Key, u"Bytes"_s), T::Binary);
    EXPECT_EQ(registry.ValueType(Key, u"Missing"_s), T::None);
    EXPECT_EQ(registry.ValueType(Key, u"Number"_s), T::None);
    // Existence and type are separate questions: an entry of an unknown form exists although its
    // type is None.
    EXPECT_TRUE(registry.ValueExists(Key, u"Number"_s));
    EXPECT_FALSE(registry.ValueExists(Key, u"Missing"_s));

    EXPECT_EQ(registry.ReadInteger(Key, u"Int"_s, 7), 1);
    EXPECT_TRUE(registry.ReadBool(Key, u"Int"_s, false));
    EXPECT_EQ(registry.ReadString(Key, u"Text"_s, u"d"_s), u"1"_s);
    EXPECT_DOUBLE_EQ(registry.ReadFloat(Key, u"Bytes"_s, 1.0), 95.0);

    // Another type, a wrong size, a damaged text or a missing key all give the default.
    EXPECT_EQ(registry.ReadInteger(Key, u"Text"_s, 7), 7);
    EXPECT_EQ(registry.ReadString(Key, u"Int"_s, u"d"_s), u"d"_s);
    EXPECT_FALSE(registry.ReadBool(Key, u"Text"_s, false));
    EXPECT_DOUBLE_EQ(registry.ReadFloat(Key, u"Short"_s, 1.5), 1.5);
    EXPECT_DOUBLE_EQ(registry.ReadFloat(Key, u"Int"_s, 1.5), 1.5);
    EXPECT_EQ(registry.ReadInteger(Key, u"BadInt"_s, 7), 7);
    EXPECT_EQ(registry.ReadBinary(Key, u"BadHex"_s, "d"), QByteArray("d"));
    EXPECT_EQ(registry.ReadInteger(Key, u"Number"_s, 7), 7);
    EXPECT_EQ(registry.ReadString(Key, u"Untyped"_s, u"d"_s), u"d"_s);
    EXPECT_EQ(registry.ReadInteger(u"/Software/None"_s, u"Int"_s, 7), 7);
}

TEST_F(RegistryTest, DeletesValuesAndEnumeratesNames)
{
    TRegistry registry;
    const QString list = u"/Software/Quarnel/Pelorix/LightroomCatalogs"_s;
    // Added as 1 then 0, so the expected list shows that names are returned sorted.
    registry.WriteString(list, u"1"_s, u"b"_s);
    registry.WriteString(list, u"0"_s, u"a"_s);
    registry.WriteInteger(Key, u"A"_s, 1);
    registry.WriteInteger(Key, u"B"_s, 2);
    EXPECT_EQ(registry.ValueNames(list), QStringList({u"0"_s, u"1"_s}));

    registry.DeleteValue(Key, u"A"_s);
    registry.DeleteAllValues(list);
    // Deleting from a key that was never written must do nothing; the file compared below has no
    // entry for it.
    registry.DeleteValue(u"/Software/Never"_s, u"A"_s);
    ASSERT_TRUE(registry.Save());

    const TRegistry reread;
    EXPECT_EQ(reread.ValueNames(Key), QStringList({u"B"_s}));
    EXPECT_TRUE(reread.ValueNames(list).isEmpty());
    // A key whose values were all deleted stays in the file as an empty object.
    EXPECT_EQ(FileBytes(StorePath()), QByteArray("{\n"
                                                 "    \"Software/Quarnel/Pelorix/LightroomCatalogs\": {\n"
                                                 "    },\n"
                                                 "    \"Software/Quarnel/Pelorix/Settings\": {\n"
                                                 "        \"B\": \"dword:2\"\n"
                                                 "    }\n"
                                                 "}\n"));
}

TEST_F(RegistryTest, SaveKeepsWhatAnotherInstanceSavedMeanwhile)
{
    TRegistry first;
    // Both stores are created before either saves, so the second cannot have seen A when it was
    // created.
    TRegistry second;
    first.WriteInteger(Key, u"A"_s, 1);
    first.WriteInteger(Key, u"Shared"_s, 1);
    ASSERT_TRUE(first.Save());
    second.WriteInteger(Key, u"B"_s, 2);
    second.WriteInteger(Key, u"Shared"_s, 2);
    // Had this save written only the second store's own values, A would be lost. For Shared, which
    // both changed, the later save wins.
    ASSERT_TRUE(second.Save());

    const TRegistry reread;
    EXPECT_EQ(reread.ReadInteger(Key, u"A"_s, 0), 1);
    EXPECT_EQ(reread.ReadInteger(Key, u"B"_s, 0), 2);
    EXPECT_EQ(reread.ReadInteger(Key, u"Shared"_s, 0), 2);
    // No lock file may stay behind once both saves are done.
    EXPECT_FALSE(QFile::exists(StorePath() + u".lock"_s));
}

TEST_F(RegistryTest, UnknownEntriesSurviveASave)
{
    // An array is no value the store can type, yet saving another key must write it back.
    WriteFileBytes(StorePath(), "{\"Other\": {\"X\": [1, 2]}}");
    TRegistry registry;
    registry.WriteInteger(Key, u"A"_s, 1);
    ASSERT_TRUE(registry.Save());
    EXPECT_TRUE(FileBytes(StorePath()).contains("\"X\": [\n            1,\n            2\n        ]"));
}

TEST_F(RegistryTest, DamagedFileReadsEmptyAndIsKeptAside)
{
    WriteFileBytes(StorePath(), "{ not json");
    TRegistry registry;
    EXPECT_EQ(registry.ReadInteger(Key, u"A"_s, 3), 3);
    // With no change pending, Save succeeds and leaves even an unreadable file as it is.
    EXPECT_TRUE(registry.Save());
    EXPECT_EQ(FileBytes(StorePath()), QByteArray("{ not json"));

    // Once there is a change to write, the damaged file is kept under another name and a new one
    // takes its place.
    registry.WriteInteger(Key, u"A"_s, 1);
    ASSERT_TRUE(registry.Save());
    EXPECT_EQ(FileBytes(StorePath() + u".damaged"_s), QByteArray("{ not json"));
    EXPECT_EQ(TRegistry().ReadInteger(Key, u"A"_s, 0), 1);
}

TEST_F(RegistryTest, SaveFailsQuietlyWhereNothingCanBeWritten)
{
    // A regular file stands where the configuration folder should be, so no folder can be created
    // below it, whatever rights the user has.
    WriteFileBytes(config.path() + u"/blocked"_s, "a file, not a folder");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path() + u"/blocked"_s));
    TRegistry registry;
    registry.WriteInteger(Key, u"A"_s, 1);
    EXPECT_FALSE(registry.Save());
    // A failed save does not discard the value held in memory.
    EXPECT_EQ(registry.ReadInteger(Key, u"A"_s, 0), 1);
}
