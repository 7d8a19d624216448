#pragma once

#include "engine/decidedpairs.h"
#include "engine/pairmatch.h"
#include "engine/pictureviews.h"
#include "model/finderdata.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

enum TSortKey : int {
    skFileName = 1,
    skFolder = 2,
    skPixels = 3,
    skFileSize = 4,
    skFileTime = 5,
    skSimilarity = 6,
    skCreation = 7,
};

// The state of one scan: its data, and how pairs join groups and groups are sorted.
class TDFinder : public TFinderData
{
public:
    TDFinder();
    ~TDFinder() override;

    std::mutex PairLock;

    // The user's database whose "not a duplicate" decisions scans honour; empty: none (every pair found is
    // reported).
    QString DecisionsFile;
    // Those decisions as the running or last scan uses them; AddPair drops a decided pair (before it takes
    // the pair lock: telling may read the two files).
    TDecidedPairs Decided;

    // Also clears the scan's error lists.
    void Clear() override;

    // Records that B matches A. Pairs reported for a compare stage that has ended are ignored,
    // so a late task can never write into another scan's groups.
    void AddPair(float similarity, TDImage* a, TDImage* b, bool shared);
    void AddPair(float similarity, TDImage* a, TDImage* b, bool shared, uint64_t stage);
    uint64_t CompareStage() const { return compareStage.load(); }
    // From here until the stage ends, an image joins a group only when it also matches the group's first
    // member, with the match's confirmation: a chain of pairs, each alike, must not gather unrelated pictures.
    void ConfirmJoins(const TPairMatch& match);
    void EndCompareStage();

    void SortGroups(int key, bool descending);

private:
    void AddPairLocked(float similarity, TDImage* a, TDImage* b, bool shared);

    bool MayJoin(const TDGroup& group, const TDImage& image);

    std::atomic<uint64_t> compareStage{1};
    // Under the pair lock. A group's first member meets many candidates: its turned views are made once.
    std::optional<TPairMatch> joinMatch;
    std::unordered_map<const TDImage*, std::unique_ptr<TPictureViews>> firstViews;
};
