/*
 * Lists real temporary folders with the directory reader and checks the kind, details and identity
 * it reports. A reader opens its folder on construction; Next then fills in one entry at a time
 * until it returns false. Entries taken that way are passed back to the same reader, to
 * LeadsToFolder for links and to ReadFile for size, write time and hidden state.
 */
#include "base/directoryreader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

using TKind = TDirectoryReader::TKind;

class DirectoryReaderTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
    // folder.
    void SetUp() override { ASSERT_TRUE(sandbox.isValid()); }

    QString PathOf(const QString& name) const { return sandbox.path() + u'/' + name; }

    void MakeFile(const QString& name, int size)
    {
        // The file is closed when this object goes out of scope, so its full size is on disk
        // before a reader looks.
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }

    // The entries of the sandbox by name.
    std::map<QByteArray, TDirectoryReader::TEntry> Entries(TDirectoryReader& reader) const
    {
        // Keyed by name because the order in which a file system lists its entries is not fixed.
        std::map<QByteArray, TDirectoryReader::TEntry> entries;
        TDirectoryReader::TEntry entry;
        while (reader.Next(entry))
            entries[entry.Name] = entry;
        return entries;
    }

    QTemporaryDir sandbox;
};

} // namespace

TEST_F(DirectoryReaderTest, ListsEveryEntryWithItsKind)
{
    MakeFile(u"a.jpg"_s, 5);
    MakeFile(u".hidden"_s, 0);
    QDir().mkdir(PathOf(u"folder"_s));
    QFile::link(PathOf(u"folder"_s), PathOf(u"to-folder"_s));
    QFile::link(PathOf(u"a.jpg"_s), PathOf(u"to-file"_s));
    // A named pipe is neither file, folder nor link, so it has to come out as Other.
    ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf(u"pipe"_s)).constData(), 0600), 0);

    TDirectoryReader reader(sandbox.path());
    ASSERT_TRUE(reader.IsOpen());
    const auto entries = Entries(reader);
    const std::map<QByteArray, TKind> expected = {{"a.jpg", TKind::File},    {".hidden", TKind::File},
                                                  {"folder", TKind::Folder}, {"to-folder", TKind::Link},
                                                  {"to-file", TKind::Link},  {"pipe", TKind::Other}};
    // The equal count also shows that "." and ".." are left out, since either would make it larger
    // than six.
    ASSERT_EQ(entries.size(), expected.size());
    for (const auto& [name, kind] : expected)
        EXPECT_EQ(entries.at(name).Kind, kind) << name.constData();

    // The listing reports both links just as Link; this call is what tells where one leads.
    EXPECT_TRUE(reader.LeadsToFolder(entries.at("to-folder")));
    EXPECT_FALSE(reader.LeadsToFolder(entries.at("to-file")));

    TDirEntry file;
    ASSERT_TRUE(reader.ReadFile(entries.at("a.jpg"), file));
    EXPECT_EQ(file.Size, 5);
    EXPECT_GT(file.WriteTime, 0);
    EXPECT_FALSE(file.Hidden);
    ASSERT_TRUE(reader.ReadFile(entries.at(".hidden"), file));
    EXPECT_TRUE(file.Hidden);
    EXPECT_EQ(file.Size, 0);
    EXPECT_FALSE(reader.ReadFile(entries.at("folder"), file));
    // Refused although the link's target is a regular file: ReadFile goes by the entry itself and
    // does not follow it.
    EXPECT_FALSE(reader.ReadFile(entries.at("to-file"), file));
}

TEST_F(DirectoryReaderTest, AFileGoneAfterTheListingIsNotRead)
{
    MakeFile(u"a.jpg"_s, 5);
    TDirectoryReader reader(sandbox.path());
    const auto entries = Entries(reader);
    // Removed between listing and reading, as can happen during a scan. The entry is still in the
    // map, so ReadFile must notice for itself that the file is gone.
    ASSERT_TRUE(QFile::remove(PathOf(u"a.jpg"_s)));
    TDirEntry file;
    EXPECT_FALSE(reader.ReadFile(entries.at("a.jpg"), file));
}

// The identity belongs to the folder reached, not to the path text, so a folder opened through a
// link can be recognised as the same one.
TEST_F(DirectoryReaderTest, AFolderHasOneIdentityWhateverThePath)
{
    QDir().mkdir(PathOf(u"folder"_s));
    QDir().mkdir(PathOf(u"other"_s));
    QFile::link(PathOf(u"folder"_s), PathOf(u"link"_s));
    const TDirectoryReader folder(PathOf(u"folder"_s));
    const TDirectoryReader link(PathOf(u"link/"_s));
    const TDirectoryReader other(PathOf(u"other"_s));
    EXPECT_EQ(folder.Id(), link.Id());
    EXPECT_NE(folder.Id(), other.Id());
}

TEST_F(DirectoryReaderTest, AMissingFolderListsNothing)
{
    MakeFile(u"file"_s, 1);
    // A path to a regular file fails just like a missing one, and Next may still be called on the
    // unopened reader.
    for (const QString& path : {PathOf(u"missing"_s), PathOf(u"file"_s)}) {
        TDirectoryReader reader(path);
        EXPECT_FALSE(reader.IsOpen());
        TDirectoryReader::TEntry entry;
        EXPECT_FALSE(reader.Next(entry));
    }
}
