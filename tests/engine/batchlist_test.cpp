/*
 * List files in several encodings are written to disk and must all be read back as the same list
 * of paths, and single lines are put through the quote removal. The result tests need no image
 * files: they register images under made-up paths, join them with pairs as a comparison would, and
 * check the exact text built from the groups.
 */
#include "engine/batchlist.h"
#include "engine/batchresult.h"
#include "engine/dfinder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The file is closed, and so flushed, when it goes out of scope at the return, before the caller
// reads the path. The name is fixed, so a second call on the same folder would overwrite the first
// list.
QString WriteFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

} // namespace

TEST(BatchList, EncodingsAndLineEnds)
{
    // The blank line in the middle stays as an empty entry, while a line end after the last path
    // adds none.
    const QStringList expected = {QStringLiteral("/p/Å.jpg"), QString(), QStringLiteral("/q/b.png")};
    const struct {
        const char* name;
        // The UTF-16 bytes contain zeros, which would cut off a plain literal, so that case gives
        // its length: 2 for the mark, 16 + 8 + 16 for the text, 42 in all.
        QByteArray bytes;
    } cases[] = {
        {"utf8 lf", QByteArray("/p/\xc3\x85.jpg\n\n/q/b.png\n")},
        {"utf8 crlf no final end", QByteArray("/p/\xc3\x85.jpg\r\n\r\n/q/b.png")},
        {"utf8 bom", QByteArray("\xef\xbb\xbf/p/\xc3\x85.jpg\r\n\r\n/q/b.png\r\n")},
        {"utf16le bom", QByteArray("\xff\xfe/\0p\0/\0\xc5\0.\0j\0p\0g\0\r\0\n\0\r\0\n\0/\0q\0/\0b\0.\0p\0n\0g\0", 42)},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        EXPECT_EQ(BatchList::Read(WriteFile(dir, c.bytes)), expected) << c.name;
    }
    EXPECT_TRUE(BatchList::Read(QStringLiteral("/nonexistent/list.txt")).isEmpty());
}

TEST(BatchList, Quotes)
{
    const struct {
        const char* line;
        const char* path;
    } cases[] = {{"\"/p/a b.jpg\"", "/p/a b.jpg"},
                 {"\"/p/say \"\"hi\"\".jpg\"", "/p/say \"hi\".jpg"},
                 {"\"", "\""},
                 {"\"\"", ""},
                 {"/p/plain.jpg", "/p/plain.jpg"},
                 {"\"/p/open.jpg", "\"/p/open.jpg"}};
    // Only a line with both an opening and a closing quote is changed: the outer pair goes and
    // each doubled quote inside becomes one. A lone quote is not a pair and stays.
    for (const auto& c : cases)
        EXPECT_EQ(BatchList::Unquote(QString::fromUtf8(c.line)), QString::fromUtf8(c.path)) << c.line;
}

TEST(BatchResult, GroupsInCreationOrderWithTwoDecimals)
{
    TDFinder finder;
    for (const char* path : {"/s/a.jpg", "/t/b.jpg", "/t/c.jpg", "/s/d.jpg", "/t/e.jpg"})
        finder.Images.push_back(std::make_shared<TDImage>(QString::fromLatin1(path), 64, 1, 1));
    auto image = [&](int i) { return finder.Images[static_cast<size_t>(i)].get(); };
    // The second pair shares image 0 with the first and so joins its group, while the third opens
    // a new one. The values 0.956 and 0.954 lie either side of a rounding step, giving 0.96 and
    // 0.95.
    finder.AddPair(0.956f, image(0), image(1), true);
    finder.AddPair(1.0f, image(0), image(2), true);
    finder.AddPair(0.954f, image(3), image(4), true);
    EXPECT_EQ(BatchResultText(finder),
              QByteArray("* DUPLICATES OF SOURCE IMAGE * : /s/a.jpg\r\n"
                         "*** DUPLICATE 1 (SIMILARITY 0.96) *** : /t/b.jpg\r\n"
                         "*** DUPLICATE 2 (SIMILARITY 1.00) *** : /t/c.jpg\r\n"
                         "* DUPLICATES OF SOURCE IMAGE * : /s/d.jpg\r\n"
                         "*** DUPLICATE 1 (SIMILARITY 0.95) *** : /t/e.jpg\r\n"));
    // Two different non-zero states, one on a duplicate and one on a source, must both show as
    // [x].
    image(1)->CheckState = 1;
    image(3)->CheckState = 2;
    EXPECT_EQ(BatchResultLines(finder, true),
              QStringList({"[ ] * DUPLICATES OF SOURCE IMAGE * : /s/a.jpg",
                           "[x] *** DUPLICATE 1 (SIMILARITY 0.96) *** : /t/b.jpg",
                           "[ ] *** DUPLICATE 2 (SIMILARITY 1.00) *** : /t/c.jpg",
                           "[x] * DUPLICATES OF SOURCE IMAGE * : /s/d.jpg",
                           "[ ] *** DUPLICATE 1 (SIMILARITY 0.95) *** : /t/e.jpg"}));
    finder.Groups.clear();
    EXPECT_TRUE(BatchResultText(finder).isEmpty());
}
