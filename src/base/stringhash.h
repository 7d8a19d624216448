#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

// Raised for a table that cannot take more items or a key that is not there.
class TStringHashError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// The bucket count for a table of up to n items: a prime near 1.5 times the next power of two.
uint32_t GetGoodHashSize(uint64_t n);

// A string-keyed table of 64-bit values with chained buckets. Keys compare exactly (letter case
// counts); adding a key twice keeps both entries and the newer one is found first.
// Not thread-safe: one thread writes a table at a time.
class TStringHash
{
  public:
    struct TItem
    {
        uint32_t Next = 0;
        QString Key;
        int64_t Value = -1;
    };

    // Room for maxItems items; when the table is full, Add enlarges it if canGrow, else raises.
    TStringHash(uint32_t maxItems, bool canGrow);

    void Add(const QString& key, int64_t value);
    // The item index of the newest entry with the key; 0 when absent.
    uint32_t Find(const QString& key) const;
    // Whether the key is present; value is its value, or -1 when absent.
    bool Find(const QString& key, int64_t& value) const;
    // The value of the key; raises when absent.
    int64_t ValueOf(const QString& key) const;

    // The entries in the order they were added.
    std::span<const TItem> Entries() const { return std::span(Items).subspan(1, Count - 1); }

  private:
    static uint32_t HashOf(const QString& key);
    void Link(uint32_t index);
    void Grow();

    std::vector<uint32_t> Buckets;
    // Item 0 is a sentinel that ends every chain.
    std::vector<TItem> Items;
    uint32_t NumBuckets = 0;
    uint32_t Capacity = 0;
    uint32_t Count = 1;
    bool CanGrow = false;
};
