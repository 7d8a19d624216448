/*
 * Loads the stored decisions into lookup tables, tells whether a decision parts two images, and
 * records new decisions. StartScan fills the tables, Decided is asked during the compare, and
 * EndScan flags the groups and writes the moved paths back. The file size is tested first because
 * that needs no read; only then is a key made, under keyLock, and the result remembered by image
 * address. Those results point into decisionsOf, which must not change while they are held.
 */
#include "engine/decidedpairs.h"

#include "base/bytearraypool.h"
#include "engine/chunkhash.h"
#include "engine/contentkey.h"
#include "model/dgroup.h"
#include "model/dimage.h"
#include "store/decisionstore.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

TDecidedPairs::TDecidedPairs() = default;

TDecidedPairs::~TDecidedPairs() = default;

void TDecidedPairs::Clear()
{
    databaseFile.clear();
    decisionsOf.clear();
    singleKeyDecisions.clear();
    pathsOf.clear();
    sizes.clear();
    imageDecisions.clear();
    moved.clear();
    pool.reset();
}

void TDecidedPairs::StartScan(const QString& file)
{
    Clear();
    if (file.isEmpty())
        return;
    TDecisionStore store(file);
    Load(store);
    // Set only now, since Load clears it along with the tables.
    databaseFile = file;
}

void TDecidedPairs::EndScan(const std::vector<std::unique_ptr<TDGroup>>& groups)
{
    for (const auto& group : groups) {
        // Only the members that are decided pictures can make a decided pair: a big group has few of them.
        std::vector<TDImage*> decided;
        for (TDImage* member : group->Members) {
            if (sizes.count(member->FileSize) == 0)
                continue;
            // Held for one lookup only: Decided below takes the same mutex, which a thread must
            // not lock twice.
            const std::lock_guard<std::mutex> lock(keyLock);
            if (DecidedOf(*member))
                decided.push_back(member);
        }
        for (size_t i = 0; i < decided.size() && !group->Returned; ++i) {
            for (size_t j = i + 1; j < decided.size() && !group->Returned; ++j)
                group->Returned = Decided(*decided[i], *decided[j]);
        }
    }
    if (!databaseFile.isEmpty())
        TDecisionStore(databaseFile).NotePaths(MovedPictures());
    // The scan frees the images that are in no group: nothing may look them up by their address again.
    const std::lock_guard<std::mutex> lock(keyLock);
    imageDecisions.clear();
}

void TDecidedPairs::Load(TDecisionStore& store)
{
    const std::lock_guard<std::mutex> lock(keyLock);
    Clear();
    for (const TDecision& decision : store.List()) {
        if (decision.Pictures.size() == 1)
            singleKeyDecisions.insert(decision.Id);
        for (const TDecidedPicture& picture : decision.Pictures) {
            std::vector<int64_t>& ids = decisionsOf[picture.Key];
            // Pictures of one decision can share a key; its id is then listed once.
            if (ids.empty() || ids.back() != decision.Id)
                ids.push_back(decision.Id);
            pathsOf[picture.Key].insert(picture.Path);
            sizes.insert(TContentKey::SizeOf(picture.Key));
        }
    }
    // Decided walks two of these lists in step, which works only on ascending ids.
    for (auto& [key, ids] : decisionsOf)
        std::sort(ids.begin(), ids.end());
    if (!Empty())
        pool = std::make_unique<TByteArrayPool>(1, size_t(ChunkSize));
}

// The caller holds keyLock and has found the file's size in sizes, which also means that decisions
// are loaded and pool exists.
std::optional<TDecidedPairs::TDecided> TDecidedPairs::DecidedOf(TDImage& image)
{
    const auto known = imageDecisions.find(&image);
    if (known != imageDecisions.end())
        return known->second;
    std::optional<TDecided> decided;
    const auto found = decisionsOf.find(TContentKey::Of(image, *pool));
    if (found != decisionsOf.end()) {
        decided = TDecided{&found->first, &found->second};
        if (pathsOf[found->first].count(image.FullName()) == 0)
            moved.emplace_back(found->first, image.FullName());
    }
    // A file with no decision, or one that could not be read, is remembered too, so it is not read
    // again.
    imageDecisions[&image] = decided;
    return decided;
}

bool TDecidedPairs::Decided(TDImage& a, TDImage& b)
{
    if (sizes.count(a.FileSize) == 0 || sizes.count(b.FileSize) == 0)
        return false;
    const std::lock_guard<std::mutex> lock(keyLock);
    const std::optional<TDecided> decidedA = DecidedOf(a);
    const std::optional<TDecided> decidedB = decidedA ? DecidedOf(b) : std::nullopt;
    if (!decidedB)
        return false;
    const bool samePicture = decidedA->Key == decidedB->Key;
    const std::vector<int64_t>& idsA = *decidedA->Decisions;
    const std::vector<int64_t>& idsB = *decidedB->Decisions;
    auto i = idsA.begin();
    auto j = idsB.begin();
    // Finds an id present in both sorted lists by moving past the smaller one: {2, 5} and {3, 5}
    // pass 2, then 3, and meet at 5. Two copies of one picture have the same list, so there a
    // shared id counts only when its decision names a single picture.
    while (i != idsA.end() && j != idsB.end()) {
        if (*i < *j) {
            ++i;
        } else if (*j < *i) {
            ++j;
        } else {
            if (!samePicture || singleKeyDecisions.count(*i) != 0)
                return true;
            ++i;
            ++j;
        }
    }
    return false;
}

std::vector<std::pair<QString, QString>> TDecidedPairs::MovedPictures()
{
    const std::lock_guard<std::mutex> lock(keyLock);
    return moved;
}

bool TDecidedPairs::Record(TDecisionStore& store, const std::vector<TDImage*>& pictures, QString& error)
{
    TByteArrayPool keyPool(1, size_t(ChunkSize));
    std::vector<TDecidedPicture> decided;
    for (TDImage* image : pictures) {
        const QString key = TContentKey::Of(*image, keyPool);
        if (key.isEmpty()) {
            error = QCoreApplication::translate("TDecidedPairs", "Cannot read %1").arg(image->FullName());
            return false;
        }
        decided.push_back({key, image->Width, image->Height, image->FullName()});
    }
    // Reached only after every key was read, so one unreadable file leaves the store untouched.
    if (store.Add(decided, QDateTime::currentMSecsSinceEpoch()))
        return true;
    error = QCoreApplication::translate("TDecidedPairs", "Cannot keep the decision in %1: %2")
                .arg(store.Path(), store.Error());
    return false;
}
