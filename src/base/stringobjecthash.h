#pragma once

#include "base/stringhash.h"

#include <QString>

#include <cstddef>
#include <vector>

// A string hash whose values are objects. When it owns its objects, destroying the table frees them.
// Not thread-safe: one thread writes a table at a time.
template <class T> class TStringObjectHash
{
  public:
    TStringObjectHash(uint32_t maxItems, bool ownsObjects, bool canGrow)
        : Hash(maxItems, canGrow), OwnsObjects(ownsObjects)
    {
    }
    ~TStringObjectHash()
    {
        if (OwnsObjects)
            for (T* object : Objects)
                delete object;
    }
    TStringObjectHash(const TStringObjectHash&) = delete;
    TStringObjectHash& operator=(const TStringObjectHash&) = delete;

    // Kept in the object list first, so that an owned object is freed with the table even when Add raises.
    void Add(const QString& key, T* object)
    {
        Objects.push_back(object);
        Hash.Add(key, int64_t(Objects.size() - 1));
    }

    // Whether the key is present; object is the newest one added with it, or nullptr.
    bool Find(const QString& key, T*& object) const
    {
        int64_t index;
        const bool found = Hash.Find(key, index);
        object = found ? Objects[size_t(index)] : nullptr;
        return found;
    }

    // Calls callback(key, object) for every entry in the order they were added.
    template <class TCallback> void ForEach(TCallback&& callback) const
    {
        for (const TStringHash::TItem& item : Hash.Entries())
            callback(item.Key, Objects[size_t(item.Value)]);
    }

  private:
    TStringHash Hash;
    // The objects in the order they were added; the hash holds each one's index.
    std::vector<T*> Objects;
    bool OwnsObjects;
};
