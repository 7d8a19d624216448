/*
 * Tests a hash table from texts to object pointers, above all who frees the objects. The
 * constructor takes the room, whether the table owns its objects, and whether it may grow. Objects
 * that count themselves show whether each one is freed once, and inner scopes end the table's life
 * before the count is checked.
 */
#include "base/stringobjecthash.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts how many of its kind are alive, to see which table frees what.
struct TCounted
{
    // The counter is held by reference, so it must outlive the objects; the tests declare it
    // before the table, which is then destroyed first.
    explicit TCounted(int value, int& alive) : Value(value), Alive(alive) { ++Alive; }
    ~TCounted() { --Alive; }
    int Value;
    int& Alive;
};

} // namespace

TEST(StringObjectHash, OwningTableFreesEveryObjectItHeld)
{
    int alive = 0;
    {
        TStringObjectHash<TCounted> hash(1000, true, true);
        for (int i = 0; i < 1500; ++i)
            hash.Add(QString::number(i), new TCounted(i, alive));
        // A repeated key replaces nothing: the older object stays alive, making 1500 + 1 = 1501,
        // and both must be freed at the end.
        hash.Add(QStringLiteral("7"), new TCounted(-7, alive));
        EXPECT_EQ(alive, 1501);

        TCounted* found = nullptr;
        ASSERT_TRUE(hash.Find(QStringLiteral("1234"), found));
        EXPECT_EQ(found->Value, 1234);
        ASSERT_TRUE(hash.Find(QStringLiteral("7"), found));
        EXPECT_EQ(found->Value, -7);
    }
    EXPECT_EQ(alive, 0);
}

TEST(StringObjectHash, FixedOwningTableFreesTheObjectItCouldNotTake)
{
    int alive = 0;
    {
        TStringObjectHash<TCounted> hash(1, true, false);
        hash.Add(QStringLiteral("a"), new TCounted(1, alive));
        // The table takes ownership even when the add fails. Otherwise the second object would
        // leak and the final count would be 1.
        EXPECT_THROW(hash.Add(QStringLiteral("b"), new TCounted(2, alive)), TStringHashError);
        TCounted* found = nullptr;
        EXPECT_FALSE(hash.Find(QStringLiteral("b"), found));
    }
    EXPECT_EQ(alive, 0);
}

TEST(StringObjectHash, TableThatDoesNotOwnLeavesObjectsAlone)
{
    int alive = 0;
    // This object lives on the stack, so a table that freed it would break the program.
    TCounted kept(5, alive);
    {
        TStringObjectHash<TCounted> hash(10, false, false);
        hash.Add(QStringLiteral("kept"), &kept);
    }
    EXPECT_EQ(alive, 1);
}

TEST(StringObjectHash, FindsNothingForAnAbsentKey)
{
    int alive = 0;
    TStringObjectHash<TCounted> hash(10, true, false);
    hash.Add(QStringLiteral("Key"), new TCounted(1, alive));
    TCounted* found = nullptr;
    ASSERT_TRUE(hash.Find(QStringLiteral("Key"), found));
    EXPECT_FALSE(hash.Find(QStringLiteral("key"), found));
    // The failed search must clear the pointer left by the successful one before it.
    EXPECT_EQ(found, nullptr);
}

TEST(StringObjectHash, ForEachVisitsEntriesInTheOrderAdded)
{
    int alive = 0;
    TStringObjectHash<TCounted> hash(2, true, true);
    // Five entries exceed the room for two, so the order must survive growth; the repeated key is
    // visited twice.
    const std::vector<QString> keys = {QStringLiteral("300"), QStringLiteral("20"), QStringLiteral("1"),
                                       QStringLiteral("20"), QStringLiteral("4000")};
    for (int i = 0; i < int(keys.size()); ++i)
        hash.Add(keys[size_t(i)], new TCounted(i, alive));

    std::vector<QString> seenKeys;
    std::vector<int> seenValues;
    hash.ForEach([&](const QString& key, TCounted* object) {
        seenKeys.push_back(key);
        seenValues.push_back(object->Value);
    });
    EXPECT_EQ(seenKeys, keys);
    EXPECT_EQ(seenValues, (std::vector<int>{0, 1, 2, 3, 4}));
}
