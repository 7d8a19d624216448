/*
 * Tests a hash table from texts to 64-bit numbers that keeps its entries in the order added. Find
 * returns an entry's one-based position, with 0 for an absent key, while ValueOf raises an error
 * instead. A table is created for a given room and either grows beyond it or refuses the next add.
 */
#include "base/stringhash.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QString KeyOf(int i)
{
    return QStringLiteral("key %1").arg(i);
}

std::vector<std::pair<QString, int64_t>> EntriesOf(const TStringHash& hash)
{
    std::vector<std::pair<QString, int64_t>> entries;
    for (const TStringHash::TItem& item : hash.Entries())
        entries.emplace_back(item.Key, item.Value);
    return entries;
}

} // namespace

TEST(StringHash, GoodHashSizeIsThePrimeOfTheNextPowerOfTwo)
{
    // The count is rounded up to a power of two, which selects the prime: 1000 and 1024 both lead
    // to 1543, while 1025 rounds to 2048 and gives 3079. Counts up to 32 share the smallest size,
    // 53.
    const struct
    {
        uint64_t n;
        uint32_t size;
    } cases[] = {{0, 53},
                 {1, 53},
                 {32, 53},
                 {33, 97},
                 {44, 97},
                 {1000, 1543},
                 {1024, 1543},
                 {1025, 3079},
                 {2003, 3079},
                 {65537, 196613},
                 {uint64_t(1) << 30, 1610612741}};
    for (const auto& c : cases)
        EXPECT_EQ(GetGoodHashSize(c.n), c.size) << c.n;
}

TEST(StringHash, GoodHashSizeRefusesMoreThanTwoToTheThirty)
{
    try {
        GetGoodHashSize((uint64_t(1) << 30) + 1);
        FAIL() << "no error raised";
    } catch (const TStringHashError& error) {
        EXPECT_STREQ(error.what(), "GetGoodHashSize: Only data sizes up to 1073741824 are supported");
    }
    // The constructor refuses such a room as well.
    EXPECT_THROW(TStringHash(0xFFFFFFFF, false), TStringHashError);
}

TEST(StringHash, FixedTableAcceptsItsRoomAndRaisesOnTheNextAdd)
{
    TStringHash hash(44, false);
    for (int i = 0; i < 44; ++i)
        hash.Add(KeyOf(i), i);
    try {
        hash.Add(QStringLiteral("one too many"), 44);
        FAIL() << "no error raised";
    } catch (const TStringHashError& error) {
        EXPECT_STREQ(error.what(), "TStringHash.Add: Maximum size reached");
    }
    // The refused add must leave the 44 earlier entries intact and its own key absent.
    for (int i = 0; i < 44; ++i)
        EXPECT_EQ(hash.ValueOf(KeyOf(i)), i);
    EXPECT_EQ(hash.Find(QStringLiteral("one too many")), 0u);
}

// Room for 1000 makes the table grow at the 1001st key and again at the 3004th.
TEST(StringHash, GrowingTableKeepsFindingEveryKey)
{
    TStringHash hash(1000, true);
    std::vector<std::pair<QString, int64_t>> added;
    for (int i = 0; i < 5000; ++i) {
        // The last value, 4999 * 1000003 = 4999014997, does not fit in 32 bits, so a shortened
        // value would show.
        hash.Add(KeyOf(i), int64_t(i) * 1000003);
        added.emplace_back(KeyOf(i), int64_t(i) * 1000003);
        // This is the 1001st add, so every key is looked up right after the first growth; key j
        // must still be at position j + 1.
        if (i == 1000) {
            for (int j = 0; j <= 1000; ++j)
                ASSERT_EQ(hash.Find(KeyOf(j)), uint32_t(j + 1)) << j;
        }
    }
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(hash.ValueOf(KeyOf(i)), int64_t(i) * 1000003) << i;
    EXPECT_EQ(EntriesOf(hash), added);
}

TEST(StringHash, KeysCompareExactly)
{
    TStringHash hash(10, false);
    hash.Add(QStringLiteral("alpha"), 1);
    // An empty text is a key like any other.
    hash.Add(QString(), 2);
    hash.Add(QStringLiteral("\u00E9t\u00E9"), 3);

    int64_t value = 0;
    EXPECT_FALSE(hash.Find(QStringLiteral("Alpha"), value));
    // A miss overwrites the caller's variable with -1.
    EXPECT_EQ(value, -1);
    EXPECT_EQ(hash.Find(QStringLiteral("alpha ")), 0u);
    EXPECT_TRUE(hash.Find(QStringLiteral("alpha"), value));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(hash.ValueOf(QString()), 2);
    EXPECT_EQ(hash.ValueOf(QStringLiteral("\u00E9t\u00E9")), 3);
    try {
        hash.ValueOf(QStringLiteral("Alpha"));
        FAIL() << "no error raised";
    } catch (const TStringHashError& error) {
        EXPECT_STREQ(error.what(), "TStringHash.ValueOf: Key Alpha does not exist");
    }
}

TEST(StringHash, KeyAddedTwiceKeepsBothAndFindsTheNewer)
{
    TStringHash hash(4, true);
    hash.Add(QStringLiteral("a"), 1);
    hash.Add(QStringLiteral("b"), 2);
    hash.Add(QStringLiteral("a"), 3);
    // The newer entry is the third one added, hence position 3; the older one stays reachable
    // through Entries.
    EXPECT_EQ(hash.Find(QStringLiteral("a")), 3u);
    EXPECT_EQ(hash.ValueOf(QStringLiteral("a")), 3);
    const std::vector<std::pair<QString, int64_t>> expected = {
        {QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("a"), 3}};
    EXPECT_EQ(EntriesOf(hash), expected);
}

TEST(StringHash, EmptyTableHasNoEntries)
{
    // Room for nothing is allowed; only the first add fails.
    TStringHash hash(0, false);
    EXPECT_TRUE(hash.Entries().empty());
    EXPECT_EQ(hash.Find(QString()), 0u);
    EXPECT_THROW(hash.Add(QStringLiteral("x"), 1), TStringHashError);
}
