/*
 * Checks the comparison modes that don't look at pictures: identical files, equal sizes, close
 * EXIF dates and similar tag values. The main test runs TNonVisualCompare and a plain loop over
 * all pairs on equal random lists, and demands the same groups, numbers, member order and
 * similarities. The other tests pin single rules, such as how seconds are counted, when the text
 * must match exactly, and how little of a file is read. Pair order matters throughout, because a
 * pair already in one group is skipped.
 */
#include "base/bytearraypool.h"
#include "base/textsimilarity.h"
#include "engine/chunkhash.h"
#include "engine/dfinder.h"
#include "engine/nonvisualcompare.h"
#include "engine/scanstate.h"
#include "store/settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

class NonVisualCompareTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", sandbox.filePath("config").toUtf8());
        settings = std::make_unique<TSettings>();
        ScanState().Aborted = false;
    }

    // Adds an image without creating a file. The returned reference stays good when more are
    // added, because the list holds shared pointers and growing it does not move the images
    // themselves.
    TDImage& Add(TDFinder& finder, const QString& name, int64_t size = 1)
    {
        finder.Images.push_back(std::make_shared<TDImage>(sandbox.filePath(name), 48, size, 1));
        return *finder.Images.back();
    }

    // Writes a real file for the tests that hash content. It is closed before the image is added,
    // so the bytes are on disk at the size the image records.
    TDImage& AddFile(TDFinder& finder, const QString& name, const QByteArray& bytes)
    {
        QFile file(sandbox.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        return Add(finder, name, bytes.size());
    }

    QTemporaryDir sandbox;
    std::unique_ptr<TSettings> settings;
    TByteArrayPool pool{1, size_t(ChunkSize)};
};

// One random image list; the same seed gives the same list in another finder.
void FillRandom(TDFinder& finder, std::mt19937& random, int findMode)
{
    // Between 2 and 61 images with very few distinct sizes, hashes and tag values, so that
    // matches, chains of matches and near misses all turn up often.
    const int count = 2 + int(random() % 60);
    // Chosen to differ by case only, by one more letter, or to be empty, which must never match.
    const char* const values[] = {"Cam A", "cam a", "Cam B", "Cam", "Cam AB", ""};
    for (int i = 0; i < count; ++i) {
        auto image = std::make_shared<TDImage>(QStringLiteral("/none/%1.jpg").arg(i), 48, 1 + random() % 6, 1);
        image->CheckState = uint8_t(random() % 3 == 0);
        image->FolderIndex = int(random() % 2);
        image->IsSample = random() % 4 == 0;
        // Every chunk known up front, so the identical-files test reads nothing.
        image->ChunkMurmur = {uint32_t(random() % 2)};
        image->ChunkCrc = {uint32_t(random() % 2)};
        image->ExifValue = QString::fromLatin1(values[random() % 6]);
        // Only the date mode draws a number here. Two lists stay equal only if both are filled for
        // the same mode, since a draw more or less shifts all the values after it.
        image->FileTime = findMode == 3 && random() % 8 == 0 ? 0 : 1;
        // Dates count in days: noon plus 0 to 7 whole seconds plus 0 to 999 ms, so gaps fall on
        // both sides of a full second.
        image->ExifDate = 44000.5 + double(random() % 8) / 86400.0 + double(random() % 1000) / 86400000.0;
        finder.Images.push_back(image);
    }
}

// The plain rule every pair must follow, written out without any index.
bool ReferenceMatch(const TDImage& a, const TDImage& b, const TSettings& settings, float& s)
{
    s = 1;
    switch (settings.FindMode) {
    case 1: return a.FileSize == b.FileSize && a.ChunkMurmur == b.ChunkMurmur && a.ChunkCrc == b.ChunkCrc;
    case 2: return a.FileSize == b.FileSize;
    case 3: {
        if (a.ExifValue.isEmpty() || b.ExifValue.isEmpty() || a.FileTime == 0 || b.FileTime == 0)
            return false;
        // Each date is rounded to whole milliseconds before subtracting, so that the rounding
        // error of a fraction of a day can't tip a gap over a second's edge.
        const int64_t ms = std::llabs(std::llround(a.ExifDate * 86400000.0) - std::llround(b.ExifDate * 86400000.0));
        // The division drops the part second: a gap of 999 ms counts as 0 and matches at duration
        // 0, while 1000 ms counts as 1 and does not. At duration 2, gaps up to 2999 ms match.
        return ms / 1000 <= settings.Duration;
    }
    default: {
        // Two missing values are not a match, or the files without the tag would all form one
        // group.
        if (a.ExifValue.isEmpty() || b.ExifValue.isEmpty())
            return false;
        // At exactly 100 the texts must be equal, case included; below that the similarity measure
        // decides.
        const double t = settings.Similarity == 100 ? (a.ExifValue == b.ExifValue ? 1.0 : 0.0)
                                                     : TextSimilarity(a.ExifValue, b.ExifValue);
        s = float(t);
        // Compared in double precision; the float in s is only what gets reported.
        return t >= settings.Similarity / 100;
    }
    }
}

// Walks the pairs in list order and adds each match at once. AddPair changes the groups that later
// pairs are tested against, so another order could give other results.
void ReferenceCompare(TDFinder& finder, const TSettings& settings, bool samplesOnly)
{
    const auto& images = finder.Images;
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list.
    for (size_t i = 0; i + 1 < images.size(); ++i) {
        TDImage& a = *images[i];
        // In the image search only a sample may lead a pair, and it meets just the images after it
        // in the list.
        if (samplesOnly && !a.IsSample)
            continue;
        for (size_t j = i + 1; j < images.size(); ++j) {
            TDImage& b = *images[j];
            // Outside the image search, two images that are both checked and share a folder index
            // are never paired.
            if (!samplesOnly && a.CheckState == 1 && b.CheckState == 1 && a.FolderIndex == b.FolderIndex)
                continue;
            // The null test comes first: two images without a group hold equal null pointers but
            // must still be compared.
            if (a.Group.load() && a.Group.load() == b.Group.load())
                continue;
            float s = 0;
            if (ReferenceMatch(a, b, settings, s))
                finder.AddPair(s, &a, &b, false);
        }
    }
}

// Groups in order with their members' names and similarities.
QStringList Outcome(const TDFinder& finder)
{
    QStringList lines;
    for (const auto& group : finder.Groups) {
        // A line reads like "2: s1_0@1 s1_2@1": group number, then each member with its
        // similarity. Comparing text makes a failure show both outcomes in full.
        QString line = QString::number(group->GroupNumber) + ":";
        for (const TDImage* member : group->Members)
            line += " " + member->FileName + "@" + QString::number(double(member->Similarity));
        lines << line;
    }
    return lines;
}

} // namespace

TEST_F(NonVisualCompareTest, BucketedOrderGroupsLikeEveryPair)
{
    // The date mode runs with and without an allowed gap, and the tag mode both as an exact and as
    // a graded comparison, since these take different rules.
    const struct
    {
        int findMode;
        int duration;
        double similarity;
    } modes[] = {{1, 0, 95}, {2, 0, 95}, {3, 0, 95}, {3, 2, 95}, {4, 0, 100}, {4, 0, 70}};
    for (const auto& mode : modes) {
        settings->FindMode = mode.findMode;
        settings->Duration = mode.duration;
        settings->Similarity = mode.similarity;
        for (unsigned seed = 1; seed <= 150; ++seed) {
            for (const bool samplesOnly : {false, true}) {
                SCOPED_TRACE(testing::Message() << "mode " << mode.findMode << " duration " << mode.duration
                                                << " similarity " << mode.similarity << " seed " << seed
                                                << (samplesOnly ? " search" : ""));
                TDFinder indexed, reference;
                // Filling a list uses up the generator, so each finder needs its own, started from
                // the same seed, to get an equal list.
                std::mt19937 first(seed), second(seed);
                FillRandom(indexed, first, mode.findMode);
                FillRandom(reference, second, mode.findMode);
                TNonVisualCompare compare(indexed, *settings, pool);
                // The callback is asked whether to go on; true lets the comparison run to its end.
                EXPECT_TRUE(compare.ComparePairs(samplesOnly, [] { return true; }));
                ReferenceCompare(reference, *settings, samplesOnly);
                EXPECT_EQ(Outcome(indexed), Outcome(reference));
            }
        }
    }
}

TEST_F(NonVisualCompareTest, DurationCountsWholeSeconds)
{
    TDFinder finder;
    TDImage& a = Add(finder, "a");
    TDImage& same = Add(finder, "same");
    TDImage& later = Add(finder, "later");
    const double noon = 44000.5;
    const double second = 1.0 / 86400.0;
    for (TDImage* image : {&a, &same, &later})
        image->ExifValue = "x";
    a.ExifDate = noon;
    same.ExifDate = noon + 0.999 * second;
    // Exactly 1000 ms after a, which already counts as one whole second; "same" is 999 ms after it
    // and counts as none.
    later.ExifDate = noon + 1 * second;
    settings->FindMode = 3;
    settings->Duration = 0;
    TNonVisualCompare compare(finder, *settings, pool);
    // Tested before the matching pair, so that the null group proves the refusal.
    compare.PairTest(a, later);
    EXPECT_EQ(a.Group.load(), nullptr);
    compare.PairTest(a, same);
    ASSERT_NE(a.Group.load(), nullptr);
    EXPECT_EQ(a.Group.load(), same.Group.load());

    settings->Duration = 1;
    TNonVisualCompare withOneSecond(finder, *settings, pool);
    withOneSecond.PairTest(a, later);
    EXPECT_EQ(later.Group.load(), a.Group.load());
    // Candidates come as indexes into the finder's list in rising order: "same" is 1 and "later"
    // is 2. They are listed even though both already share a's group.
    EXPECT_EQ(withOneSecond.Candidates(0), (std::vector<int>{1, 2}));
}

// The two values differ only in case. At 100 they must be equal letter for letter and don't match;
// at 99.9 the similarity measure, which ignores case, gives 1.0 and they do.
TEST_F(NonVisualCompareTest, TagValuesAtAndBelowOneHundredPercent)
{
    const struct
    {
        double similarity;
        bool matches;
    } cases[] = {{100, false}, {99.9, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.similarity);
        TDFinder finder;
        TDImage& a = Add(finder, "a");
        TDImage& b = Add(finder, "b");
        a.ExifValue = "Pelo Cam";
        b.ExifValue = "pelo cam";
        settings->FindMode = 4;
        settings->Similarity = c.similarity;
        TNonVisualCompare compare(finder, *settings, pool);
        EXPECT_TRUE(compare.ComparePairs(false, [] { return true; }));
        EXPECT_EQ(finder.Groups.size(), c.matches ? 1u : 0u);
        if (c.matches) {
            EXPECT_EQ(b.Similarity, 1.0f);
        }
    }
}

TEST_F(NonVisualCompareTest, PairInOneGroupIsNotReadAgain)
{
    TDFinder finder;
    const QByteArray bytes(100, 'x');
    TDImage& a = AddFile(finder, "a", bytes);
    TDImage& b = AddFile(finder, "b", bytes);
    TDImage& c = AddFile(finder, "c", bytes);
    settings->FindMode = 1;
    TNonVisualCompare compare(finder, *settings, pool);
    // Both b and c join a's group without being compared with each other.
    finder.AddPair(1, &a, &b, false);
    finder.AddPair(1, &a, &c, false);
    compare.PairTest(b, c);
    // The files are real and equal, so a comparison would have had to hash them; empty hash lists
    // show that the shared group was noticed before any read.
    EXPECT_TRUE(b.ChunkMurmur.empty());
    EXPECT_TRUE(c.ChunkMurmur.empty());
}

TEST_F(NonVisualCompareTest, SelfScanRuleKeepsFilesOfOneFolderApart)
{
    TDFinder finder;
    // Equal sizes would match in mode 2, so only the rule on checked files of one folder can keep
    // these two apart.
    TDImage& a = Add(finder, "a", 5);
    TDImage& b = Add(finder, "b", 5);
    a.CheckState = b.CheckState = 1;
    a.FolderIndex = b.FolderIndex = 0;
    settings->FindMode = 2;
    TNonVisualCompare compare(finder, *settings, pool);
    EXPECT_TRUE(compare.ComparePairs(false, [] { return true; }));
    EXPECT_TRUE(finder.Groups.empty());
    // The image search compares a sample with every file, whatever its folder.
    a.IsSample = true;
    EXPECT_TRUE(compare.ComparePairs(true, [] { return true; }));
    EXPECT_EQ(finder.Groups.size(), 1u);
    // A callback that says stop makes the comparison return false, which tells a broken-off run
    // from a finished one.
    EXPECT_FALSE(compare.ComparePairs(false, [] { return false; }));
}

// Files of many sizes, hashed several buckets at once before the pairs are tested in order: each group holds
// exactly the copies of its size, in the order the pairs meet them, and every file was read only as far
// as its bucket needed.
TEST_F(NonVisualCompareTest, IdenticalFilesOfManySizesGroupInPairOrder)
{
    TDFinder finder;
    std::mt19937 random(5);
    QStringList expected;
    for (int s = 0; s < 12; ++s) {
        // Each size is one byte longer than the one before, so the three files of a round form a
        // size bucket of their own.
        QByteArray bytes(int(ChunkOffset(2)) + s, '\0');
        for (char& c : bytes)
            c = char(random());
        QString members;
        for (int m = 0; m < 3; ++m) {
            QByteArray copy = bytes;
            if (s % 3 == 1 && m == 1)
                copy[copy.size() - 1] = char(copy.back() ^ 1); // read to its end to find it differs
            if (s % 3 == 2 && m == 0)
                copy[0] = char(copy[0] ^ 1); // differs in the first chunk: never read further
            const QString name = QStringLiteral("s%1_%2").arg(s).arg(m);
            AddFile(finder, name, copy);
            // The altered file is left out of the expected group. Two equal copies always remain,
            // so every size yields a group and the group number is s + 1; for s = 2 the line is
            // "3: s2_1@1 s2_2@1".
            if (!(s % 3 == 1 && m == 1) && !(s % 3 == 2 && m == 0))
                members += " " + name + "@1";
        }
        expected << QString::number(s + 1) + ":" + members;
    }
    // Gives each image its first chunk's hashes in advance, so the count checked at the end starts
    // from 1.
    for (const auto& image : finder.Images)
        ASSERT_TRUE(EnsureChunk(*image, pool, 0));
    settings->FindMode = 1;
    TNonVisualCompare compare(finder, *settings, pool);
    EXPECT_TRUE(compare.ComparePairs(false, [] { return true; }));
    EXPECT_EQ(Outcome(finder), expected);
    // Sizes 2, 5, 8 and 11 have the altered first byte in copy 0, which is image 3 * s in the
    // list. Its first hash already rules it out, so no second one may have been added.
    for (int s = 2; s < 12; s += 3)
        EXPECT_EQ(finder.Images[size_t(3 * s)]->ChunkMurmur.size(), 1u);
}
