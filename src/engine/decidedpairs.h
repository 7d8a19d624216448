#pragma once

#include <QHashFunctions>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class TByteArrayPool;
class TDecisionStore;
class TDGroup;
class TDImage;

// The "not a duplicate" decisions as one scan uses them: read from the store once, matched to the scan's
// images by content key before the compare, and asked for every pair the compare reports. Only the files
// whose size some decided picture has are read for their key, so a scan of files no decision names reads
// nothing more; while no decision matches an image, asking costs one test.
class TDecidedPairs
{
public:
    // What a scan does once, before its compare: reads the decisions of the database file (none for an
    // empty name or a file that does not exist), finds the decided images among the scan's and notes the
    // paths they were seen at.
    void StartScan(const QString& databaseFile, const std::vector<std::shared_ptr<TDImage>>& images,
                   TByteArrayPool& pool, const std::atomic<bool>& abort);

    void Load(TDecisionStore& store);
    bool Empty() const { return decisionsOf.empty(); }

    // Finds the images that are decided pictures. Returns the key and path of each one found at a path
    // other than the one its decisions noted, for the store's paths last seen.
    std::vector<std::pair<QString, QString>> Prepare(const std::vector<std::shared_ptr<TDImage>>& images,
                                                     TByteArrayPool& pool, const std::atomic<bool>& abort);
    // Whether the user said that the two are not duplicates. Read-only, safe from every comparer. Two files
    // of the same bytes are one picture: a decision on two different pictures does not part a picture from
    // its own copy, only a decision made on two copies of the same bytes does.
    bool Decided(const TDImage& a, const TDImage& b) const;
    // Marks each group that holds two decided pictures, brought together again by a file that matches
    // both, so that the list says why it is back.
    void MarkReturnedGroups(const std::vector<std::unique_ptr<TDGroup>>& groups) const;

    // Records that no two of the pictures are duplicates of each other (a pair or a whole group), keyed
    // by their contents; false with a message when a file cannot be read or the store not written.
    static bool Record(TDecisionStore& store, const std::vector<TDImage*>& pictures, QString& error);

private:
    struct TDecided
    {
        const QString* Key;
        const std::vector<int64_t>* Decisions;
    };

    std::unordered_map<QString, std::vector<int64_t>> decisionsOf; // sorted decision ids per key
    std::unordered_set<int64_t> singleKeyDecisions;
    std::unordered_map<QString, std::unordered_set<QString>> pathsOf;
    std::unordered_set<int64_t> sizes;
    std::unordered_map<const TDImage*, TDecided> imageDecisions;
};
