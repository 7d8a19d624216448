/*
 * Saves and loads project files and checks both the exact bytes and the results that come back in
 * the finder. ExpectedFile builds the scrambled form from plain XML, so a test can compare a saved
 * file with it or hand the loader a file of its own making. RoundTrip saves through one TProject
 * and loads through another into a new finder. The later tests feed damaged, oversized or foreign
 * projects: a refused load must leave project and finder unchanged, while a load that succeeds may
 * repair folders and leave out members, naming the members it drops.
 */
#include "store/project.h"

#include "engine/dfinder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Passed wherever an image is made or a project is loaded; no expected value is derived from it.
constexpr int ResampleSize = 64;

// The file format, written out here independently of the code under test: a little-endian 32-bit byte
// count, then UTF-8 of "PLRXS" + the XML with its UTF-16 units XOR-ed by 0x2B and 0x5D in turn.
QByteArray ExpectedFile(const QString& xml)
{
    QString text = xml;
    // The index counts UTF-16 units, so a character outside the basic plane uses up two steps.
    // Both masks touch just the low seven bits: a surrogate stays in its own half of the surrogate
    // range, pairs remain valid, and the conversion to UTF-8 loses nothing. ASCII stays ASCII for
    // the same reason.
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(text[i].unicode() ^ (i % 2 == 0 ? 0x2B : 0x5D)));
    const QByteArray body = "PLRXS" + text.toUtf8();
    // The count covers the five marker bytes as well as the text, but not its own four bytes.
    const auto n = static_cast<uint32_t>(body.size());
    QByteArray file;
    file.append(char(n & 0xFF))
        .append(char(n >> 8 & 0xFF))
        .append(char(n >> 16 & 0xFF))
        .append(char(n >> 24));
    return file + body;
}

// Gives an empty array when the file cannot be opened, so a comparison with expected content fails
// instead of stopping the test.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held before. The ASSERT macros need a void function and end just this one
// on failure, not the calling test.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class ProjectTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString PathOf(const QString& name) const { return dir.filePath(name); }

    // The finder's Images holds the shared pointer, so the returned plain pointer is good for as
    // long as the image stays there, even when the vector grows. The link is made both ways, from
    // image to group and from group to image. Similarity is a fraction here, 0.967f for example,
    // and becomes a percentage in the file.
    TDImage* AddImage(TDFinder& target, TDGroup* group, const QString& path, float similarity)
    {
        target.Images.push_back(std::make_shared<TDImage>(path, ResampleSize, 1, 1));
        TDImage* image = target.Images.back().get();
        image->Similarity = similarity;
        image->Group.store(group);
        group->Append(image);
        return image;
    }

    // Saves the finder under name and loads it into a new finder; returns the loaded finder.
    std::unique_ptr<TDFinder> RoundTrip(const TDFinder& source, const QString& cacheName,
                                        const QString& name = u"trip.pelrx"_s)
    {
        TProject saved;
        saved.CacheName = cacheName;
        QString error;
        EXPECT_TRUE(saved.SaveAs(PathOf(name), source, error)) << error.toStdString();
        auto loaded = std::make_unique<TDFinder>();
        TProject opened;
        EXPECT_TRUE(opened.Load(PathOf(name), *loaded, ResampleSize, error)) << error.toStdString();
        // Compared with the saving project's name, which the second TProject can have learned just
        // from the file.
        EXPECT_EQ(opened.CacheName, cacheName);
        return loaded;
    }

    QTemporaryDir dir;
    TDFinder finder;
};

} // namespace

TEST_F(ProjectTest, NewProjectIsUntitledAndModified)
{
    const TProject project;
    EXPECT_TRUE(project.Modified);
    EXPECT_EQ(project.FileName, u"untitled.pelrx"_s);
    EXPECT_TRUE(project.CacheName.isEmpty());
}

TEST_F(ProjectTest, EmptyProjectIsExactlyTheFixedElements)
{
    TProject project;
    QString error;
    ASSERT_TRUE(project.SaveAs(PathOf(u"empty.pelrx"_s), finder, error));
    // Folders and SearchImages are written even when they are empty; groups add nothing when there
    // are none.
    EXPECT_EQ(ReadAll(PathOf(u"empty.pelrx"_s)),
              ExpectedFile(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Project><CacheName></CacheName>"
                           "<Folders></Folders><SearchImages></SearchImages></Project>"_s));
}

TEST_F(ProjectTest, SmallProjectIsWrittenByteForByte)
{
    TDGroup* group = finder.NewGroup();
    group->GroupNumber = 7;
    TDImage* a = AddImage(finder, group, u"/photos/a&b.jpg"_s, 1.0f);
    a->FileSize = 1234;
    a->Width = 640;
    a->Height = 480;
    a->CheckState = 0;
    // A time is written as its low and high 32-bit halves, both signed. Here the low half
    // 0x80000000 becomes -2147483648 and the high half 0x01D5C036 becomes 30785590.
    a->CreationTime = 0x01D5C03680000000; // low half's top bit set
    a->FileTime = 132223104000000000;
    a->AccessTime = 0;
    // The percentage is a single-precision product: 0.967f times 100 is 96.69999694824..., written
    // with fifteen significant digits as 96.6999969482422. The values 1.0f and 0.965f come out as
    // plain 100 and 96.5.
    TDImage* b = AddImage(finder, group, u"/photos/<b> \"q\" it's.jpg"_s, 0.967f);
    // Too large for 32 bits, so a size cut down on the way to the file would show.
    b->FileSize = 5000000000;
    b->Width = 1;
    b->Height = 2;
    b->CheckState = 2;
    b->CreationTime = -1;
    // The halves are -1 and 1, which shows that the low half comes first in the file.
    b->FileTime = 0x00000001FFFFFFFF;
    b->AccessTime = 1;
    // Keeps the number NewGroup gave it, 2, although the first group was renumbered to 7.
    TDGroup* second = finder.NewGroup();
    TDImage* c = AddImage(finder, second, u"/x/ü€.png"_s, 0.965f);
    c->CheckState = 1;
    c->FileSize = 0;
    c->FileTime = 0;
    finder.Folders = {{u"/photos/"_s, 3}, {u"/more & less/"_s, 0}};
    finder.SampleFiles = {u"/s/x>y.png"_s};

    TProject project;
    project.CacheName = u"Cache ü"_s;
    QString error;
    ASSERT_TRUE(project.SaveAs(PathOf(u"small.pelrx"_s), finder, error)) << error.toStdString();

    // Attribute order and spacing count, since the bytes are compared. The characters &, <, > and
    // the double quote are escaped, while the apostrophe and letters outside ASCII are written as
    // they are.
    const QString xml =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Project><CacheName>Cache ü</CacheName>"
        "<G ID=\"7\">"
        "<I FS=\"1234\" W=\"640\" H=\"480\" FN=\"/photos/a&amp;b.jpg\" C=\"0\" S=\"100\" "
        "CFD64=\"-2147483648,30785590\" FD64=\"1761935360,30785590\" AFD64=\"0,0\" />"
        "<I FS=\"5000000000\" W=\"1\" H=\"2\" FN=\"/photos/&lt;b&gt; &quot;q&quot; it's.jpg\" C=\"2\" "
        "S=\"96.6999969482422\" CFD64=\"-1,-1\" FD64=\"-1,1\" AFD64=\"1,0\" />"
        "</G>"
        "<G ID=\"2\"><I FS=\"0\" W=\"0\" H=\"0\" FN=\"/x/ü€.png\" C=\"1\" S=\"96.5\" CFD64=\"0,0\" "
        "FD64=\"0,0\" "
        "AFD64=\"0,0\" /></G>"
        "<Folders><Folder V=\"3\">/photos/</Folder><Folder V=\"0\">/more &amp; less/</Folder></Folders>"
        "<SearchImages><SearchImage>/s/x&gt;y.png</SearchImage></SearchImages></Project>"_s;
    const QByteArray bytes = ReadAll(PathOf(u"small.pelrx"_s));
    EXPECT_EQ(bytes, ExpectedFile(xml));
    // Four bytes of count and five of marker come first, so the scrambled XML starts at offset 9.
    EXPECT_EQ(bytes.mid(4, 5), "PLRXS");
    EXPECT_EQ(bytes.mid(9, 2), QByteArray("\x17\x62")); // "<?" scrambled by 0x2B and 0x5D
}

TEST_F(ProjectTest, RoundTripKeepsEveryField)
{
    TDGroup* group = finder.NewGroup();
    group->GroupNumber = 12;
    TDImage* a = AddImage(finder, group, u"/p/a.jpg"_s, 1.0f);
    TDImage* b = AddImage(finder, group, u"/p/b.jpg"_s, 0.967f);
    a->FileSize = 123456789012;
    a->Width = 4000;
    a->Height = 3000;
    a->CheckState = 1;
    a->CreationTime = 0x01D5C03680000000;
    // The low half is negative when read as a signed number. Joined without first being made
    // unsigned, its sign would spread and turn the high half from 0x7FFFFFFF into 0xFFFFFFFF.
    a->FileTime = 0x7FFFFFFF80000000;
    a->AccessTime = 132223104000000000;
    b->CheckState = 2;
    finder.Folders = {{u"/p/"_s, 1}, {u"/q/"_s, 2}};
    finder.SampleFiles = {u"/s/1.jpg"_s, u"/s/2.jpg"_s};

    const auto loaded = RoundTrip(finder, u"main"_s);
    ASSERT_EQ(loaded->Groups.size(), 1u);
    const TDGroup& group2 = *loaded->Groups[0];
    EXPECT_EQ(group2.GroupNumber, 12);
    ASSERT_EQ(group2.Count(), 2);
    ASSERT_EQ(loaded->Images.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const TDImage& original = *group->Members[i];
        const TDImage& copy = *group2.Members[i];
        EXPECT_EQ(copy.FullName(), original.FullName());
        EXPECT_EQ(copy.FileSize, original.FileSize);
        EXPECT_EQ(copy.Width, original.Width);
        EXPECT_EQ(copy.Height, original.Height);
        EXPECT_EQ(copy.CheckState, original.CheckState);
        // Compared with a tolerance of a few units in the last place, because the trip through a
        // percentage and back is rounded.
        EXPECT_FLOAT_EQ(copy.Similarity, original.Similarity);
        EXPECT_EQ(copy.CreationTime, original.CreationTime);
        EXPECT_EQ(copy.FileTime, original.FileTime);
        EXPECT_EQ(copy.AccessTime, original.AccessTime);
        // The back pointer has to lead to the group in the new finder, not to the one that was
        // saved.
        EXPECT_EQ(copy.Group.load(), &group2);
        EXPECT_EQ(copy.Ext, u".jpg"_s);
        EXPECT_EQ(loaded->Images[i].get(), &copy);
    }
    ASSERT_EQ(loaded->Folders.size(), 2u);
    EXPECT_EQ(loaded->Folders[0].Path, u"/p/"_s);
    EXPECT_EQ(loaded->Folders[0].Flags, 1u);
    EXPECT_EQ(loaded->Folders[1].Path, u"/q/"_s);
    EXPECT_EQ(loaded->Folders[1].Flags, 2u);
    EXPECT_EQ(loaded->SampleFiles, finder.SampleFiles);

    // Saving what was loaded writes the same file again.
    TProject again;
    again.CacheName = u"main"_s;
    QString error;
    ASSERT_TRUE(again.SaveAs(PathOf(u"again.pelrx"_s), *loaded, error));
    EXPECT_EQ(ReadAll(PathOf(u"again.pelrx"_s)), ReadAll(PathOf(u"trip.pelrx"_s)));
}

TEST_F(ProjectTest, AwkwardTextsSurviveTheRoundTrip)
{
    // An XML reader turns a raw tab or line break in an attribute into a blank and a raw CR LF in
    // text into LF, so these come back intact just when written as character references. Texts
    // that already look like entities, such as "&#65;", must come back as those same characters
    // and not be decoded twice.
    const QString texts[] = {
        u"/a&b/c&amp;d.jpg"_s,        u"/q/\"<>'.jpg"_s,          u"/ü/Ωμέγα/日本.jpg"_s,
        u"/emoji/😀 face.png"_s,       u"/ws/tab\there.jpg"_s,     u"/ws/line\nbreak\r\nend\r.jpg"_s,
        u"/ws/  two  blanks  .jpg"_s, u"/entity/&#65;&lt;.jpg"_s,
    };
    TDGroup* group = finder.NewGroup();
    for (const QString& text : texts) {
        // Each text goes into an attribute here, and into element content as a folder and a sample
        // file below, where other rules for white space apply.
        AddImage(finder, group, text, 0.99f);
        finder.Folders.push_back({text + u'/', 0});
        // This also keeps the images in their group: a loaded member has to lie under a project
        // folder or be named as a sample or catalog file, and the folder above is the image's own
        // path with "/" added, which does not contain it.
        finder.SampleFiles << text;
    }
    const QString cacheName = u"Café & <Ünïcødé> 😀\t\"x\""_s;

    const auto loaded = RoundTrip(finder, cacheName);
    ASSERT_EQ(loaded->Groups.size(), 1u);
    ASSERT_EQ(loaded->Groups[0]->Count(), int(std::size(texts)));
    for (size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(loaded->Groups[0]->Members[i]->FullName(), texts[i]);
        EXPECT_EQ(loaded->Folders[i].Path, texts[i] + u'/');
        EXPECT_EQ(loaded->SampleFiles[i], texts[i]);
    }
}

TEST_F(ProjectTest, LoadTakesTheFileNameAndClearsModified)
{
    TProject saved;
    QString error;
    ASSERT_TRUE(saved.SaveAs(PathOf(u"p.peldt"_s), finder, error));
    TProject opened;
    // The file holds an empty cache name, and loading has to put that in place of the old one.
    opened.CacheName = u"old"_s;
    ASSERT_TRUE(opened.Load(PathOf(u"p.peldt"_s), finder, ResampleSize, error));
    EXPECT_EQ(opened.FileName, PathOf(u"p.peldt"_s));
    EXPECT_FALSE(opened.Modified);
    EXPECT_TRUE(opened.CacheName.isEmpty());
}

TEST_F(ProjectTest, SaveReplacesAnExistingFile)
{
    const QString path = PathOf(u"AutoSave.pelrx"_s);
    // Much longer than the new project, so old bytes left behind after the new content would make
    // the comparison fail.
    WriteAll(path, QByteArray(100000, 'x'));
    TProject project;
    QString error;
    ASSERT_TRUE(project.SaveAs(path, finder, error));
    EXPECT_EQ(ReadAll(path), ExpectedFile(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Project><CacheName>"
                                          "</CacheName><Folders></Folders><SearchImages></SearchImages>"
                                          "</Project>"_s));
    EXPECT_EQ(project.FileName, path);
}

TEST_F(ProjectTest, FailedSaveReportsTheFileAndKeepsTheNewName)
{
    const QString path = PathOf(u"missing/folder/p.pelrx"_s);
    TProject project;
    QString error;
    EXPECT_FALSE(project.SaveAs(path, finder, error));
    // The new name is taken on even though the save failed.
    EXPECT_EQ(project.FileName, path);
    EXPECT_TRUE(error.startsWith(u"Error while saving "_s + path + u"\r\n"_s)) << error.toStdString();
    // Some reason has to follow the line break; its wording is left open.
    EXPECT_GT(error.size(), (u"Error while saving "_s + path + u"\r\n"_s).size());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ProjectTest, CharactersXmlCannotCarryFailTheSave)
{
    const QString path = PathOf(u"p.pelrx"_s);
    WriteAll(path, "previous");
    // XML 1.0 allows none of these three characters, not even as a character reference, so
    // escaping cannot help and the save has to be refused.
    for (const QString& bad : {u"/ctl/bell\x07.jpg"_s, u"/nc/\uFFFE.jpg"_s, u"/nc/\uFFFF.jpg"_s}) {
        // The places are the cache name, an image path, a folder and a sample file, each tried
        // alone in a new finder and project.
        for (int place = 0; place < 4; ++place) {
            SCOPED_TRACE(testing::Message() << "place " << place << " " << bad.toStdString());
            TDFinder target;
            TProject project;
            switch (place) {
            case 0:
                project.CacheName = bad;
                break;
            case 1:
                AddImage(target, target.NewGroup(), bad, 1.0f);
                break;
            case 2:
                target.Folders = {{bad + u'/', 0}};
                break;
            case 3:
                target.SampleFiles = {bad};
                break;
            }
            QString error;
            EXPECT_FALSE(project.SaveAs(path, target, error));
            // The message quotes the offending text. The comparison stops before the closing
            // quote, because the folder case has a "/" added to its text.
            EXPECT_TRUE(error.startsWith(u"Error while saving "_s + path + u"\r\n\""_s + bad));
            // A refused save must leave the earlier file as it was.
            EXPECT_EQ(ReadAll(path), "previous");
        }
    }
}

// Large enough to be scrambled and encoded in several pieces, with surrogate pairs across their seams.
TEST_F(ProjectTest, LargeProjectIsWrittenByteForByteAndPumpsMessages)
{
    constexpr int Count = 20001;
    TDGroup* group = finder.NewGroup();
    QString xml = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Project><CacheName></CacheName><G ID=\"1\">"_s;
    for (int i = 0; i < Count; ++i) {
        // The number of digits grows with i, so the elements differ in length and the surrogate
        // pairs fall at changing offsets in the text.
        const QString path = u"/p/😀%1.jpg"_s.arg(i);
        TDImage* image = AddImage(finder, group, path, 1.0f);
        image->FileTime = 0;
        xml += u"<I FS=\"1\" W=\"0\" H=\"0\" FN=\""_s + path +
               u"\" C=\"0\" S=\"100\" CFD64=\"0,0\" FD64=\"0,0\" AFD64=\"0,0\" />"_s;
    }
    xml += u"</G><Folders><Folder V=\"0\">/p/</Folder></Folders><SearchImages></SearchImages></Project>"_s;
    finder.Folders = {{u"/p/"_s, 0}};
    TProject project;
    QString error;
    int pumped = 0;
    ASSERT_TRUE(project.SaveAs(PathOf(u"big.pelrx"_s), finder, error, [&pumped] { ++pumped; }));
    // Two calls for 20001 images: the callback runs at intervals, not for each image.
    EXPECT_EQ(pumped, 2);
    // Compared with == inside EXPECT_TRUE, so a mismatch does not print both files in full.
    EXPECT_TRUE(ReadAll(PathOf(u"big.pelrx"_s)) == ExpectedFile(xml));

    TDFinder loaded;
    ASSERT_TRUE(project.Load(PathOf(u"big.pelrx"_s), loaded, ResampleSize, error));
    ASSERT_EQ(loaded.Images.size(), size_t(Count));
    EXPECT_EQ(loaded.Images.back()->FileName, u"😀%1.jpg"_s.arg(Count - 1));
}

TEST_F(ProjectTest, FilesThatAreNotProjectsAreRejectedAndChangeNothing)
{
    const QString good =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Project><CacheName>c</CacheName>"
        "<G ID=\"1\"><I FS=\"1\" W=\"2\" H=\"3\" FN=\"/a.jpg\" C=\"0\" S=\"100\" CFD64=\"0,0\" "
        "FD64=\"0,0\" AFD64=\"0,0\" /></G><Folders></Folders><SearchImages></SearchImages>"
        "</Project>"_s;
    const QByteArray goodFile = ExpectedFile(good);
    // Works on a copy and rebuilds the byte count, so the fault lies in the XML and not in the
    // frame around it. All occurrences are replaced: changing FD64="0,0" also changes CFD64 and
    // AFD64, which end in the same text.
    auto replaced = [&good](const QString& from, const QString& to) {
        QString xml = good;
        return ExpectedFile(xml.replace(from, to));
    };
    // The frame cases pass an explicit length, because their count contains zero bytes that would
    // otherwise end the string. The count 0x10 promises 16 bytes where 5 follow, and four bytes of
    // 0xFF are -1 as a signed number.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty file", QByteArray()},
        {"three bytes", QByteArray("\x05\x00\x00", 3)},
        {"length beyond the end", QByteArray("\x10\x00\x00\x00PLRXS", 9)},
        {"negative length", QByteArray("\xFF\xFF\xFF\xFFPLRXS", 9)},
        {"cut short", goodFile.left(goodFile.size() - 1)},
        {"no marker", QByteArray("\x05\x00\x00\x00PLRXT", 9)},
        {"marker only", QByteArray("\x05\x00\x00\x00PLRXS", 9)},
        {"not UTF-8", QByteArray("\x07\x00\x00\x00PLRXS\xC3\x28", 11)},
        {"unscrambled XML",
         [&good] {
             // The XML is plain ASCII, so scrambling does not alter its length and the count and
             // marker taken from the scrambled file still fit. The contents alone are wrong.
             QByteArray bytes = ExpectedFile(good);
             return bytes.left(9) + good.toUtf8().left(bytes.size() - 9);
         }()},
        {"unclosed project", replaced(u"</Project>"_s, QString())},
        {"other root element", replaced(u"Project>"_s, u"Projekt>"_s)},
        {"text after the project", replaced(u"</Project>"_s, u"</Project><Project/>"_s)},
        {"size not a number", replaced(u"FS=\"1\""_s, u"FS=\"x\""_s)},
        {"negative size", replaced(u"FS=\"1\""_s, u"FS=\"-1\""_s)},
        {"size missing", replaced(u"FS=\"1\" "_s, QString())},
        {"check state 3", replaced(u"C=\"0\""_s, u"C=\"3\""_s)},
        {"bad time", replaced(u"FD64=\"0,0\""_s, u"FD64=\"0\""_s)},
        {"bad similarity", replaced(u"S=\"100\""_s, u"S=\"nan\""_s)},
        {"similarity above 100", replaced(u"S=\"100\""_s, u"S=\"100.5\""_s)},
        {"negative similarity", replaced(u"S=\"100\""_s, u"S=\"-1\""_s)},
        {"empty folder", replaced(u"<Folders>"_s, u"<Folders><Folder V=\"0\"></Folder>"_s)},
        {"noncharacter in a path", replaced(u"/a.jpg"_s, u"/a\uFFFF.jpg"_s)},
        {"bad group number", replaced(u"ID=\"1\""_s, u"ID=\"one\""_s)},
        {"element inside the cache name", replaced(u"<CacheName>c"_s, u"<CacheName><x/>"_s)},
        {"bad folder flags", replaced(u"<Folders>"_s, u"<Folders><Folder V=\"-1\">/a/</Folder>"_s)},
    };

    // The finder holds results that a failed open must keep.
    TDImage* kept = AddImage(finder, finder.NewGroup(), u"/keep/me.jpg"_s, 1.0f);
    finder.Folders = {{u"/keep/"_s, 1}};
    for (const auto& c : cases) {
        const QString path = PathOf(u"bad.pelrx"_s);
        WriteAll(path, c.bytes);
        TProject project;
        project.CacheName = u"current"_s;
        project.FileName = u"current.pelrx"_s;
        QString error;
        EXPECT_FALSE(project.Load(path, finder, ResampleSize, error)) << c.name;
        EXPECT_TRUE(error.startsWith(u"Error while opening "_s + path + u"\r\n"_s)) << c.name;
        EXPECT_EQ(project.CacheName, u"current"_s) << c.name;
        EXPECT_EQ(project.FileName, u"current.pelrx"_s) << c.name;
        // Still true as in a new project, since a failed load must not mark it as unmodified.
        EXPECT_TRUE(project.Modified) << c.name;
        ASSERT_EQ(finder.Groups.size(), 1u) << c.name;
        EXPECT_EQ(finder.Groups[0]->First(), kept) << c.name;
        EXPECT_EQ(finder.Folders.size(), 1u) << c.name;
    }

    // The unaltered file loads into the same finder, so the rejections above come from the changes
    // made to it.
    WriteAll(PathOf(u"good.pelrx"_s), goodFile);
    TProject project;
    QString error;
    EXPECT_TRUE(project.Load(PathOf(u"good.pelrx"_s), finder, ResampleSize, error)) << error.toStdString();
    EXPECT_FALSE(project.Load(PathOf(u"absent.pelrx"_s), finder, ResampleSize, error));
    EXPECT_TRUE(error.startsWith(u"Error while opening "_s)) << error.toStdString();
}

// Left as written, a folder without its "/" would take in its namesakes and an empty group would be a
// group with no first member.
TEST_F(ProjectTest, LoadRepairsFoldersAndLeavesOutEmptyGroups)
{
    // Group 1 is empty and group 3 is a self-closing element; both have to go, while group 2 keeps
    // its number instead of moving up to 1.
    const QString xml =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Project><CacheName>c</CacheName><G ID=\"1\"></G>"
        "<G ID=\"2\"><I FS=\"1\" W=\"2\" H=\"3\" FN=\"/b/x.jpg\" C=\"0\" S=\"100\" CFD64=\"0,0\" "
        "FD64=\"0,0\" AFD64=\"0,0\" /></G><G ID=\"3\"/><Folders><Folder V=\"1\">/a/photos</Folder>"
        "<Folder V=\"2\">/b/</Folder></Folders><SearchImages></SearchImages></Project>"_s;
    WriteAll(PathOf(u"p.pelrx"_s), ExpectedFile(xml));
    TProject project;
    QString error;
    ASSERT_TRUE(project.Load(PathOf(u"p.pelrx"_s), finder, ResampleSize, error)) << error.toStdString();
    ASSERT_EQ(finder.Groups.size(), 1u);
    EXPECT_EQ(finder.Groups[0]->GroupNumber, 2);
    EXPECT_EQ(finder.Groups[0]->First()->FullName(), u"/b/x.jpg"_s);
    ASSERT_EQ(finder.Folders.size(), 2u);
    EXPECT_EQ(finder.Folders[0].Path, u"/a/photos/"_s);
    EXPECT_EQ(finder.Folders[0].Flags, 1u);
    EXPECT_EQ(finder.Folders[1].Path, u"/b/"_s);
}

namespace {

// The path is put in as it stands, so a caller has to escape it for XML. The extra text follows
// the usual attributes and has to be made up of complete ones.
QString ImageElement(const QString& path, const QString& extra = {})
{
    return u"<I FS=\"1\" W=\"2\" H=\"3\" FN=\""_s + path +
           u"\" C=\"0\" S=\"100\" CFD64=\"0,0\" FD64=\"0,0\" AFD64=\"0,0\" "_s + extra + u"/>"_s;
}

// The tail follows the folders and is where SearchImages and CatalogImages go. With the default it
// is empty, and a project without those elements can still be loaded.
QString ProjectXml(const QString& groups, const QString& folders, const QString& tail = {})
{
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Project><CacheName>c</CacheName>"_s + groups +
           u"<Folders>"_s + folders + u"</Folders>"_s + tail + u"</Project>"_s;
}

} // namespace

// A project from elsewhere names the files that actions will act on: only pictures inside what it says it
// scanned stay, under their canonical paths, and every other member is named with the reason.
TEST_F(ProjectTest, MembersOutsideTheProjectOrOfOtherTypesAreLeftOutAndNamed)
{
    // Paths are cleaned before they are judged: "//sub/./../b.JPG" ends up inside the photos
    // folder and stays, while "/../secret.jpg" climbs out of it and is dropped. "photos old"
    // merely begins with the folder's name and does not count as inside. The last two lie outside
    // the folder and stay because the project lists them as a sample and a catalog file.
    const struct
    {
        QString written;
        QString kept; // empty: left out
        QString reason;
    } members[] = {
        {u"/home/u/photos/a.jpg"_s, u"/home/u/photos/a.jpg"_s, {}},
        {u"/home/u/photos//sub/./../b.JPG"_s, u"/home/u/photos/b.JPG"_s, {}},
        {u"/home/u/photos/../secret.jpg"_s, {}, u"not under any of the project's folders"_s},
        {u"/home/u/photos old/c.jpg"_s, {}, u"not under any of the project's folders"_s},
        {u"/etc/passwd.png"_s, {}, u"not under any of the project's folders"_s},
        {u"/home/u/photos/letter.odt"_s, {}, u"not of a file type the program reads"_s},
        {u"/home/u/photos/README"_s, {}, u"not of a file type the program reads"_s},
        {u"photos/a.jpg"_s, {}, u"not an absolute path"_s},
        {u"/elsewhere/sample.png"_s, u"/elsewhere/sample.png"_s, {}},
        {u"/catalog/root/d.nef"_s, u"/catalog/root/d.nef"_s, {}},
    };
    QString groups;
    QStringList kept;
    QStringList dropped;
    int id = 0;
    for (const auto& member : members) {
        // Each member with a partner in its group, so that every group stays and the partner shows where it went.
        ++id;
        groups += u"<G ID=\"%1\">"_s.arg(id) + ImageElement(member.written) +
                  ImageElement(u"/home/u/photos/keep%1.jpg"_s.arg(id)) + u"</G>"_s;
        if (member.kept.isEmpty())
            dropped << QDir::cleanPath(member.written) + u": "_s + member.reason;
        else
            kept << member.kept;
    }
    // This member has no partner, so once it is dropped its group is empty and has to disappear
    // too.
    groups += u"<G ID=\"99\">"_s + ImageElement(u"/tmp/x.jpg"_s) + u"</G>"_s;
    dropped << u"/tmp/x.jpg: not under any of the project's folders"_s;
    // The folder and the sample file are written in a roundabout way as well, and have to be
    // cleaned before members can be matched against them.
    const QString xml = ProjectXml(groups, u"<Folder V=\"0\">/home/u/photos/sub/..</Folder>"_s,
                                   u"<SearchImages><SearchImage>/elsewhere/./sample.png</SearchImage></SearchImages>"
                                   "<CatalogImages><CatalogImage>/catalog/root/d.nef</CatalogImage></CatalogImages>"_s);
    WriteAll(PathOf(u"p.pelrx"_s), ExpectedFile(xml));
    TProject project;
    QString error;
    ASSERT_TRUE(project.Load(PathOf(u"p.pelrx"_s), finder, ResampleSize, error)) << error.toStdString();

    EXPECT_EQ(finder.Folders[0].Path, u"/home/u/photos/"_s);
    EXPECT_EQ(finder.SampleFiles, QStringList{u"/elsewhere/sample.png"_s});
    QStringList firsts;
    for (const auto& group : finder.Groups) {
        EXPECT_EQ(group->First()->Group.load(), group.get());
        // Two members mean that the tested one stayed, and as it was written first it is the
        // group's first. Where it was dropped, the partner is alone.
        if (group->Count() == 2)
            firsts << group->First()->FullName();
    }
    EXPECT_EQ(firsts, kept);
    EXPECT_EQ(finder.Groups.size(), std::size(members)); // the group of /tmp/x.jpg alone is gone
    // Ten groups of two and the single member of group 99 make 21 images; seven are dropped, which
    // leaves 14.
    EXPECT_EQ(finder.Images.size(), 2 * std::size(members) - dropped.size() + 1);
    // A relative path is left out as it is read, the others once the folders are known.
    QStringList reported = project.Dropped;
    reported.sort();
    dropped.sort();
    EXPECT_EQ(reported.join(u'\n').toStdString(), dropped.join(u'\n').toStdString());
    // Uses the order in which the members were dropped, not the sorted copy made for the
    // comparison above.
    EXPECT_TRUE(project.DroppedText().startsWith(u"These files were left out of the project:\r\n"_s +
                                                 project.Dropped[0]));
}

// What the format never holds is refused before it can cost minutes or gigabytes, with a message that says
// what; attributes a later version adds are read past.
TEST_F(ProjectTest, UnreasonableItemsAreRefusedWithTheReason)
{
    QString manyAttributes;
    // Running up to and including MaxAttributes gives one more than the limit, so even the unknown
    // element, which has no other attributes, is over it.
    for (int i = 0; i <= TProject::MaxAttributes; ++i)
        manyAttributes += u"X%1=\"1\" "_s.arg(i);
    // The file name alone uses up the limit; the folder in front and the suffix push the path over
    // it.
    const QString longPath = u"/home/u/photos/"_s + QString(TProject::MaxPathBytes, u'n') + u".jpg"_s;
    const QString folder = u"<Folder V=\"0\">/home/u/photos/</Folder>"_s;
    const struct
    {
        const char* name;
        QString xml;
        QString reason; // empty: loads
    } cases[] = {
        {"attributes of a later version", ProjectXml(u"<G ID=\"1\">"_s + ImageElement(u"/home/u/photos/a.jpg"_s,
                                                                                      u"Dev=\"1\" Ino=\"2\""_s) +
                                                         u"</G>"_s,
                                                     folder),
         {}},
        {"too many attributes",
         ProjectXml(u"<G ID=\"1\">"_s + ImageElement(u"/home/u/photos/a.jpg"_s, manyAttributes) + u"</G>"_s, folder),
         u"an element has more than 64 attributes"_s},
        {"too many attributes of an unknown element", ProjectXml(u"<Z "_s + manyAttributes + u"/>"_s, folder),
         u"an element has more than 64 attributes"_s},
        {"a member's path too long", ProjectXml(u"<G ID=\"1\">"_s + ImageElement(longPath) + u"</G>"_s, folder),
         u"a path is longer than the system limit of 4095 bytes"_s},
        {"a folder's path too long", ProjectXml({}, u"<Folder V=\"0\">"_s + longPath + u"</Folder>"_s),
         u"a path is longer than the system limit of 4095 bytes"_s},
        // Refused before the reader copies them: no escaping makes a path this long.
        {"a member's path far too long",
         ProjectXml(u"<G ID=\"1\">"_s + ImageElement(QString(30000, u'n')) + u"</G>"_s, folder),
         u"a path is longer than the system limit of 4095 bytes"_s},
        {"a folder's path far too long", ProjectXml({}, u"<Folder V=\"0\">"_s + QString(30000, u'n') + u"</Folder>"_s),
         u"a path is longer than the system limit of 4095 bytes"_s},
        {"a relative folder", ProjectXml({}, u"<Folder V=\"0\">photos</Folder>"_s), u"a folder path is not absolute"_s},
    };
    for (const auto& c : cases) {
        WriteAll(PathOf(u"p.pelrx"_s), ExpectedFile(c.xml));
        TProject project;
        QString error;
        const bool loaded = project.Load(PathOf(u"p.pelrx"_s), finder, ResampleSize, error);
        EXPECT_EQ(loaded, c.reason.isEmpty()) << c.name;
        // For the case that loads, the reason is empty and contains() is true for any text, so
        // that case rests on the check above.
        EXPECT_TRUE(error.contains(c.reason)) << c.name << ": " << error.toStdString();
    }
}

TEST_F(ProjectTest, LoadingReportsItsProgressAndCatalogMembersSurviveASecondSave)
{
    TDGroup* group = finder.NewGroup();
    // Enough images to pass the interval twice, which gives the two progress reports expected
    // below.
    for (int i = 0; i < 2 * TProject::PumpInterval + 1; ++i)
        AddImage(finder, group, u"/p/%1.jpg"_s.arg(i), 1.0f);
    finder.Folders = {{u"/p/"_s, 0}};
    TDGroup* listed = finder.NewGroup();
    AddImage(finder, listed, u"/lib/x.jpg"_s, 1.0f);
    AddImage(finder, listed, u"/lib/y.jpg"_s, 1.0f);
    // The two images lie outside /p/, so being named as catalog files is what keeps them when the
    // project is loaded.
    finder.AddCatalogFile(u"/lib/x.jpg"_s);
    finder.AddCatalogFile(u"/lib/y.jpg"_s);
    TProject project;
    QString error;
    ASSERT_TRUE(project.SaveAs(PathOf(u"p.pelrx"_s), finder, error));

    std::vector<int> reported;
    TDFinder loaded;
    ASSERT_TRUE(project.Load(PathOf(u"p.pelrx"_s), loaded, ResampleSize, error,
                             [&reported](int percent) { reported.push_back(percent); }));
    ASSERT_EQ(reported.size(), 2u);
    // Both reports lie strictly between 0 and 100 and rise; reaching 100 is not reported.
    EXPECT_GT(reported[0], 0);
    EXPECT_LT(reported[0], reported[1]);
    EXPECT_LT(reported[1], 100);
    EXPECT_EQ(loaded.Groups.size(), 2u);
    EXPECT_TRUE(project.Dropped.isEmpty());

    // Writes to the path the load took on. If loading did not hand the catalog files on to the
    // finder, this save would lose them and the next load would drop both members and their group.
    ASSERT_TRUE(project.Save(loaded, error));
    TDFinder again;
    ASSERT_TRUE(project.Load(PathOf(u"p.pelrx"_s), again, ResampleSize, error));
    ASSERT_EQ(again.Groups.size(), 2u);
    EXPECT_EQ(again.Groups[1]->Count(), 2);
}

// Protection goes into an attribute of its own, so that "V" keeps only the flags every loader knows; it comes
// back on loading. (A project without protected folders is written as before: see the byte-for-byte tests.)
TEST_F(ProjectTest, ProtectedFoldersAreAnAttributeOfTheirOwn)
{
    // ffProtected is a bit number, not a mask, so it has to be shifted before it is combined with
    // the other flags.
    finder.Folders = {{u"/ref/"_s, (1U << ffProtected) | 1U}, {u"/work/"_s, 2}};
    TProject project;
    QString error;
    ASSERT_TRUE(project.SaveAs(PathOf(u"protected.pelrx"_s), finder, error)) << error.toStdString();
    // V holds 1, the flags without the protection bit, and P="1" stands for that bit. The
    // unprotected folder gets no P at all.
    const QString xml = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Project><CacheName></CacheName>"
                        "<Folders><Folder V=\"1\" P=\"1\">/ref/</Folder><Folder V=\"2\">/work/</Folder></Folders>"
                        "<SearchImages></SearchImages></Project>"_s;
    EXPECT_EQ(ReadAll(PathOf(u"protected.pelrx"_s)), ExpectedFile(xml));

    const auto loaded = RoundTrip(finder, QString());
    ASSERT_EQ(loaded->Folders.size(), 2u);
    // Loading puts V and P together again into the one flags value.
    EXPECT_EQ(loaded->Folders[0].Flags, (1U << ffProtected) | 1U);
    EXPECT_EQ(loaded->Folders[1].Flags, 2U);
}
