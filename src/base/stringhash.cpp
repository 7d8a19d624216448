/*
 * Stores entries in one array and chains them by index, with a second array holding the index of
 * each bucket's first entry. Add appends at Count and links the entry in, enlarging both arrays
 * first if it must; lookups hash the key and walk one chain. Index 0 ends a chain, so real entries
 * start at 1.
 */
#include "base/stringhash.h"

#include "base/superfasthash.h"

#include <array>

namespace {

constexpr int SmallestSizeExponent = 5;
constexpr uint64_t LargestSize = uint64_t(1) << 30;

// Row i holds the prime for tables of up to 2^(i + 5) items.
constexpr std::array<uint32_t, 26> GoodHashSizes = {
    53,       97,       193,      389,       769,       1543,      3079,      6151,      12289,
    24593,    49157,    98317,    196613,    393241,    786433,    1572869,   3145739,   6291469,
    12582917, 25165843, 50331653, 100663319, 201326611, 402653189, 805306457, 1610612741};

} // namespace

uint32_t GetGoodHashSize(uint64_t n)
{
    if (n > LargestSize)
        throw TStringHashError(QStringLiteral("GetGoodHashSize: Only data sizes up to %1 are supported")
                                   .arg(LargestSize)
                                   .toStdString());
    size_t row = 0;
    // Sizes 0 to 32 stay at row 0; n = 100 stops at row 2 (128) and gives 193. The limit check
    // above keeps row within the table.
    while ((uint64_t(1) << (row + SmallestSizeExponent)) < n)
        ++row;
    return GoodHashSizes[row];
}

TStringHash::TStringHash(uint32_t maxItems, bool canGrow)
    : NumBuckets(GetGoodHashSize(maxItems)), Capacity(maxItems), CanGrow(canGrow)
{
    Buckets.assign(NumBuckets, 0);
    Items.resize(size_t(maxItems) + 1);
}

uint32_t TStringHash::HashOf(const QString& key)
{
    return SuperFastHash(key.utf16(), size_t(key.size()) * sizeof(char16_t));
}

void TStringHash::Link(uint32_t index)
{
    uint32_t& head = Buckets[HashOf(Items[index].Key) % NumBuckets];
    // Linking at the head puts the newer of two equal keys first.
    Items[index].Next = head;
    head = index;
}

void TStringHash::Add(const QString& key, int64_t value)
{
    // Count includes the sentinel, so the table is full once Count exceeds Capacity.
    if (Capacity < Count) {
        if (!CanGrow)
            throw TStringHashError("TStringHash.Add: Maximum size reached");
        Grow();
    }
    Items[Count].Key = key;
    Items[Count].Value = value;
    Link(Count);
    ++Count;
}

void TStringHash::Grow()
{
    const uint64_t newLength = 2 * uint64_t(Items.size()) + 1;
    NumBuckets = GetGoodHashSize(newLength);
    Buckets.assign(NumBuckets, 0);
    Items.resize(newLength);
    // A new bucket count moves keys to other buckets, so each entry is linked again; ascending
    // order keeps newer duplicates in front.
    for (uint32_t index = 1; index < Count; ++index)
        Link(index);
    Capacity = uint32_t(newLength - 1);
}

uint32_t TStringHash::Find(const QString& key) const
{
    uint32_t index = Buckets[HashOf(key) % NumBuckets];
    while (index != 0 && Items[index].Key != key)
        index = Items[index].Next;
    return index;
}

bool TStringHash::Find(const QString& key, int64_t& value) const
{
    const uint32_t index = Find(key);
    // For an absent key this reads the sentinel, whose value stays -1 because Add never writes
    // index 0.
    value = Items[index].Value;
    return index != 0;
}

int64_t TStringHash::ValueOf(const QString& key) const
{
    const uint32_t index = Find(key);
    if (index == 0)
        throw TStringHashError(
            QStringLiteral("TStringHash.ValueOf: Key %1 does not exist").arg(key).toStdString());
    return Items[index].Value;
}
