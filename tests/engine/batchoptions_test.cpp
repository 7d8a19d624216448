/*
 * Feeds fixed argument lists to TBatchOptions::Parse and checks the exit code and values it
 * returns, without running a batch. The first argument holds the place of the program name, and
 * option names match in either case.
 */
#include "engine/batchoptions.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(BatchOptions, ExitCodesInCheckOrder)
{
    QTemporaryDir dir;
    // The list is created but left empty: Parse still gives 0, so these cases need the file to
    // exist, not to have content.
    const QString list = dir.filePath(QStringLiteral("src.txt"));
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A blank -log value and a -log with nothing after it both give 3, while an empty -db value
    // passes.
    const struct {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{"pelorix", "a", "b"}, 4},
        {{"pelorix", "-src_list", list, "-log", "r.txt", "-db", "c.db"}, 0},
        {{"pelorix", "-SRC_LIST", list, "-Log", "r.txt", "-DB", ""}, 0},
        {{"pelorix", "-src_list", list, "-log", "  ", "-db", "c.db"}, 3},
        {{"pelorix", "-src_list", list, "-db", "c.db", "-log"}, 3},
        {{"pelorix", "-src_list", dir.filePath("missing.txt"), "-log", "r.txt", "-db", "c"}, 1},
        {{"pelorix", "-src_list", dir.path(), "-log", "r.txt"}, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TBatchOptions::Parse(c.arguments).ExitCode, c.exitCode) << c.arguments.join(' ').toStdString();
}

TEST(BatchOptions, SimilarityOnlyFromDigits)
{
    // A value that is missing or not digits alone leaves 95: 90.5 gives 95, not 90.
    const struct {
        QStringList arguments;
        float similarity;
    } cases[] = {{{"p", "-s", "90"}, 90},   {{"p", "-s", "100"}, 100}, {{"p", "-s", "90.5"}, 95},
                 {{"p", "-s", "-5"}, 95},   {{"p", "-s", "abc"}, 95},  {{"p", "-s"}, 95},
                 {{"p", "-S", "80"}, 80}};
    for (const auto& c : cases)
        EXPECT_EQ(TBatchOptions::Parse(c.arguments).Similarity, c.similarity) << c.arguments.join(' ').toStdString();
}

TEST(BatchOptions, ValuesAndSwitch)
{
    // If -p took a value it would swallow -src_list, and SrcListFile would not be /s.txt.
    const TBatchOptions options = TBatchOptions::Parse(
        {"p", "-target_list", "/t.txt", "-p", "-src_list", "/s.txt", "-log", "/r.txt", "-db", "/x/photos.db"});
    EXPECT_EQ(options.SrcListFile, QStringLiteral("/s.txt"));
    EXPECT_EQ(options.TargetListFile, QStringLiteral("/t.txt"));
    EXPECT_EQ(options.ResultFile, QStringLiteral("/r.txt"));
    EXPECT_EQ(options.CachePath, QStringLiteral("/x/photos.db"));
    EXPECT_TRUE(options.PSwitch);
}
