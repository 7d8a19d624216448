#pragma once

#include <QHashFunctions>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class TByteArrayPool;
class TDecisionStore;
class TDGroup;
class TDImage;

// The "not a duplicate" decisions as one scan uses them: read from the store once, as the scan starts,
// and asked for every pair the compare reports. A file's content key is read only when the file is in a
// reported pair and its size is that of some decided picture, once per file, so a scan of files no decision
// names reads nothing more, and the compare of unmatched files never waits for a read.
class TDecidedPairs
{
public:
    TDecidedPairs();
    ~TDecidedPairs();
    TDecidedPairs(const TDecidedPairs&) = delete;
    TDecidedPairs& operator=(const TDecidedPairs&) = delete;

    // Reads the decisions of the database file: none for an empty name or a file that does not exist.
    void StartScan(const QString& databaseFile);
    // Marks the groups that hold two decided pictures, and notes the paths the decided files were met at.
    void EndScan(const std::vector<std::unique_ptr<TDGroup>>& groups);

    void Load(TDecisionStore& store);
    bool Empty() const { return decisionsOf.empty(); }

    // Whether the user said that the two are not duplicates; safe from every comparer at once. Two files of
    // the same bytes are one picture: a decision on two different pictures does not part a picture from its
    // own copy, only a decision made on two copies of the same bytes does.
    bool Decided(TDImage& a, TDImage& b);
    // The key and path of each decided file met at a path other than the one its decisions noted, as the
    // compare read them.
    std::vector<std::pair<QString, QString>> MovedPictures();

    // Records that no two of the pictures are duplicates of each other (a pair or a whole group), keyed
    // by their contents; false with a message when a file cannot be read or the store not written.
    static bool Record(TDecisionStore& store, const std::vector<TDImage*>& pictures, QString& error);

private:
    struct TDecided
    {
        const QString* Key;
        const std::vector<int64_t>* Decisions;
    };

    void Clear();
    // The decisions a file takes part in, its key read on first asking; none for a file no decision names.
    std::optional<TDecided> DecidedOf(TDImage& image);

    QString databaseFile;
    std::unordered_map<QString, std::vector<int64_t>> decisionsOf; // sorted decision ids per key
    std::unordered_set<int64_t> singleKeyDecisions;
    std::unordered_map<QString, std::unordered_set<QString>> pathsOf;
    std::unordered_set<int64_t> sizes;
    std::mutex keyLock;
    std::unique_ptr<TByteArrayPool> pool;
    // Under keyLock: every file whose key was read, with its decisions (none when it is in none).
    std::unordered_map<const TDImage*, std::optional<TDecided>> imageDecisions;
    std::vector<std::pair<QString, QString>> moved;
};
