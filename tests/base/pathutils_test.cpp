/*
 * Checks the path helpers, those that ask the file system in a sandbox of real links and the
 * others on plain strings. The fixture makes its folder, file and links anew for each test that
 * uses it, and root ends in a slash so that names can be appended directly. Folder results end in
 * a slash as well, while failures show as an empty string or a size of 0.
 */
#include "base/pathutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A sandbox folder with an ordinary folder, a file and links of every kind ResolveLink meets.
class ResolveLinkTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        // The temporary folder may itself lie behind a link. Without the canonical path, resolved
        // results would then differ from the expected text.
        root = QFileInfo(sandbox.path()).canonicalFilePath() + QLatin1Char('/');
        ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("photos/2020")));
        QFile file(root + QStringLiteral("photos/a.jpg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("12345");
        file.close();
        Link(root + QStringLiteral("photos/2020"), QStringLiteral("year"));
        // A link to a link, so resolving has to go on past the first step.
        Link(root + QStringLiteral("year"), QStringLiteral("chain"));
        // The target is stored as written and counts from the folder that holds the link, not from
        // the current one.
        Link(QStringLiteral("photos"), QStringLiteral("relative"));
        Link(root + QStringLiteral("gone"), QStringLiteral("dangling"));
        // These two point at each other and never reach a folder. The first can be made before the
        // second exists because symlink does not check its target.
        Link(root + QStringLiteral("loopB"), QStringLiteral("loopA"));
        Link(root + QStringLiteral("loopA"), QStringLiteral("loopB"));
    }

    void Link(const QString& target, const QString& name)
    {
        ASSERT_EQ(
            ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(root + name).constData()), 0);
    }

    QTemporaryDir sandbox;
    QString root;
};

} // namespace

// A path that is no link keeps its exact form; a slash at the end is neither added nor removed.
TEST_F(ResolveLinkTest, OrdinaryPathsComeBackUnchanged)
{
    for (const QString& path : {root + QStringLiteral("photos"), root + QStringLiteral("photos/"),
                                root + QStringLiteral("photos/a.jpg"), QStringLiteral("/")})
        EXPECT_EQ(ResolveLink(path), path);
}

// A resolved folder ends in a slash whether or not the link was given with one.
TEST_F(ResolveLinkTest, LinksResolveToTheirFinalFolder)
{
    const QString year = root + QStringLiteral("photos/2020/");
    EXPECT_EQ(ResolveLink(root + QStringLiteral("year")), year);
    EXPECT_EQ(ResolveLink(root + QStringLiteral("year/")), year);
    EXPECT_EQ(ResolveLink(root + QStringLiteral("chain/")), year);
    EXPECT_EQ(ResolveLink(root + QStringLiteral("relative")), root + QStringLiteral("photos/"));
}

TEST_F(ResolveLinkTest, FailuresGiveEmpty)
{
    for (const QString& name :
         {QStringLiteral("dangling"), QStringLiteral("loopA/"), QStringLiteral("missing")})
        EXPECT_TRUE(ResolveLink(root + name).isEmpty()) << qPrintable(name);
    // 5000 letters are more than a file name may have, so the lookup fails even though nothing is
    // wrong with the folder.
    EXPECT_TRUE(ResolveLink(root + QString(5000, QLatin1Char('x'))).isEmpty());
}

// A result of 0 does not tell an empty file from a folder, a missing file or a broken link.
TEST_F(ResolveLinkTest, FileSize64CountsRegularFilesOnly)
{
    EXPECT_EQ(FileSize64(root + QStringLiteral("photos/a.jpg")), 5);
    EXPECT_EQ(FileSize64(root + QStringLiteral("photos")), 0);
    EXPECT_EQ(FileSize64(root + QStringLiteral("missing.jpg")), 0);
    EXPECT_EQ(FileSize64(root + QStringLiteral("dangling")), 0);
}

// The path is tidied before its last part is dropped: "/a/./b/../c" becomes "/a/c" and gives
// "/a/". A name that merely begins with two dots, such as "..b", is kept, and the root is its own
// parent.
TEST(PathUtils, ParentFolder)
{
    const struct
    {
        const char* path;
        const char* expected;
    } cases[] = {{"/a/b/c", "/a/b/"}, {"/a/b/c/", "/a/b/"},   {"/a", "/"},
                 {"/", "/"},          {"/a/./b/../c", "/a/"}, {"/a/..b/c", "/a/..b/"}};
    for (const auto& c : cases)
        EXPECT_EQ(ParentFolder(QString::fromUtf8(c.path)), QString::fromUtf8(c.expected)) << c.path;
    // A relative path is first completed from the current folder.
    EXPECT_EQ(ParentFolder(QStringLiteral("x/y")), QDir::currentPath() + QStringLiteral("/x/"));
}

TEST(PathUtils, TrailingDelimiter)
{
    EXPECT_EQ(WithTrailingDelimiter(QStringLiteral("/a")), QStringLiteral("/a/"));
    EXPECT_EQ(WithTrailingDelimiter(QStringLiteral("/a/")), QStringLiteral("/a/"));
    // An empty path stays empty; adding the slash would turn it into the root.
    EXPECT_EQ(WithTrailingDelimiter(QString()), QString());
}

TEST(PathUtils, PathsCompareWithLetterCase)
{
    EXPECT_EQ(PathCaseSensitivity(), Qt::CaseSensitive);
    EXPECT_TRUE(PathsEqual(QStringLiteral("/Photos/"), QStringLiteral("/Photos/")));
    EXPECT_FALSE(PathsEqual(QStringLiteral("/Photos/"), QStringLiteral("/photos/")));
    EXPECT_TRUE(PathStartsWith(QStringLiteral("/Photos/2020/"), QStringLiteral("/Photos/")));
    EXPECT_FALSE(PathStartsWith(QStringLiteral("/Photos/2020/"), QStringLiteral("/photos/")));
    // An empty prefix matches nothing, unlike QString::startsWith, which would accept it.
    EXPECT_FALSE(PathStartsWith(QStringLiteral("/Photos/"), QString()));
}

TEST(PathUtils, IsValidFileName)
{
    EXPECT_TRUE(IsValidFileName(QStringLiteral("Holiday 2020 (1).pelrx")));
    EXPECT_FALSE(IsValidFileName(QString()));
    // Puts each refused character in the middle of an otherwise good name, so that character alone
    // can cause the refusal.
    for (const QChar c : QStringLiteral("\"*/:<>?\\|"))
        EXPECT_FALSE(IsValidFileName(QStringLiteral("a") + c + QStringLiteral("b"))) << c.toLatin1();
}

// File names on disk are bytes and need not be valid UTF-8. If a name is not, its bad bytes are
// shown as \x and two hex digits while its valid characters stay readable, so FF C3 A9 becomes
// "\xFF" and an é. Backslashes already in such a name are doubled.
TEST(PathUtils, NamesThatAreNoTextAreShownEscaped)
{
    const struct
    {
        QByteArray name;
        bool text;
        QString shown;
    } cases[] = {
        {"photo.jpg", true, QStringLiteral("photo.jpg")},
        {"caf\xC3\xA9.jpg", true, QStringLiteral("caf\u00E9.jpg")},
        {"caf\xE9.jpg", false, QStringLiteral("caf\\xE9.jpg")},              // Latin-1
        {"\xC3", false, QStringLiteral("\\xC3")},                            // cut short
        {"\xC0\xAF", false, QStringLiteral("\\xC0\\xAF")},                   // overlong "/"
        {"\xED\xA0\x80", false, QStringLiteral("\\xED\\xA0\\x80")},          // a surrogate
        {"\xF4\x90\x80\x80", false, QStringLiteral("\\xF4\\x90\\x80\\x80")}, // past U+10FFFF
        {"\xFF\xC3\xA9", false, QStringLiteral("\\xFF\u00E9")},
        {"a\\x\xFF", false, QStringLiteral("a\\\\x\\xFF")}, // a backslash never reads as an escape
    };
    for (const auto& c : cases) {
        // Names the failing case by its bytes in hex, since some of these names cannot be printed
        // as text.
        SCOPED_TRACE(c.name.toHex().toStdString());
        EXPECT_EQ(IsTextName(c.name), c.text);
        EXPECT_EQ(EscapedName(c.name), c.shown);
    }
}
