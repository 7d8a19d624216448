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

void TDecidedPairs::StartScan(const QString& databaseFile, const std::vector<std::shared_ptr<TDImage>>& images,
                              TByteArrayPool& pool, const std::atomic<bool>& abort)
{
    *this = TDecidedPairs();
    if (databaseFile.isEmpty())
        return;
    TDecisionStore store(databaseFile);
    Load(store);
    store.NotePaths(Prepare(images, pool, abort));
}

void TDecidedPairs::Load(TDecisionStore& store)
{
    decisionsOf.clear();
    singleKeyDecisions.clear();
    pathsOf.clear();
    sizes.clear();
    imageDecisions.clear();
    for (const TDecision& decision : store.List()) {
        if (decision.Pictures.size() == 1)
            singleKeyDecisions.insert(decision.Id);
        for (const TDecidedPicture& picture : decision.Pictures) {
            std::vector<int64_t>& ids = decisionsOf[picture.Key];
            if (ids.empty() || ids.back() != decision.Id)
                ids.push_back(decision.Id);
            pathsOf[picture.Key].insert(picture.Path);
            sizes.insert(TContentKey::SizeOf(picture.Key));
        }
    }
    for (auto& [key, ids] : decisionsOf)
        std::sort(ids.begin(), ids.end());
}

std::vector<std::pair<QString, QString>> TDecidedPairs::Prepare(const std::vector<std::shared_ptr<TDImage>>& images,
                                                                TByteArrayPool& pool, const std::atomic<bool>& abort)
{
    std::vector<std::pair<QString, QString>> moved;
    imageDecisions.clear();
    if (Empty())
        return moved;
    for (const auto& image : images) {
        if (abort)
            break;
        if (sizes.count(image->FileSize) == 0)
            continue;
        const QString key = TContentKey::Of(*image, pool);
        const auto found = decisionsOf.find(key);
        if (key.isEmpty() || found == decisionsOf.end())
            continue;
        imageDecisions[image.get()] = {&found->first, &found->second};
        const QString path = image->FullName();
        if (pathsOf[key].count(path) == 0)
            moved.emplace_back(key, path);
    }
    return moved;
}

bool TDecidedPairs::Decided(const TDImage& a, const TDImage& b) const
{
    if (imageDecisions.empty())
        return false;
    const auto foundA = imageDecisions.find(&a);
    if (foundA == imageDecisions.end())
        return false;
    const auto foundB = imageDecisions.find(&b);
    if (foundB == imageDecisions.end())
        return false;
    const bool samePicture = foundA->second.Key == foundB->second.Key;
    const std::vector<int64_t>& idsA = *foundA->second.Decisions;
    const std::vector<int64_t>& idsB = *foundB->second.Decisions;
    auto i = idsA.begin();
    auto j = idsB.begin();
    while (i != idsA.end() && j != idsB.end()) {
        if (*i == *j && (!samePicture || singleKeyDecisions.count(*i) != 0))
            return true;
        if (*i == *j) {
            ++i;
            ++j;
            continue;
        }
        if (*i < *j)
            ++i;
        else
            ++j;
    }
    return false;
}

void TDecidedPairs::MarkReturnedGroups(const std::vector<std::unique_ptr<TDGroup>>& groups) const
{
    for (const auto& group : groups) {
        std::vector<const TDImage*> decided;
        for (const TDImage* member : group->Members) {
            if (imageDecisions.count(member) != 0)
                decided.push_back(member);
        }
        for (size_t i = 0; i < decided.size() && !group->Returned; ++i) {
            for (size_t j = i + 1; j < decided.size() && !group->Returned; ++j)
                group->Returned = Decided(*decided[i], *decided[j]);
        }
    }
}

bool TDecidedPairs::Record(TDecisionStore& store, const std::vector<TDImage*>& pictures, QString& error)
{
    TByteArrayPool pool(1, size_t(ChunkSize));
    std::vector<TDecidedPicture> decided;
    for (TDImage* image : pictures) {
        const QString key = TContentKey::Of(*image, pool);
        if (key.isEmpty()) {
            error = QCoreApplication::translate("TDecidedPairs", "Cannot read %1").arg(image->FullName());
            return false;
        }
        decided.push_back({key, image->Width, image->Height, image->FullName()});
    }
    if (store.Add(decided, QDateTime::currentMSecsSinceEpoch()))
        return true;
    error = QCoreApplication::translate("TDecidedPairs", "Cannot keep the decision in %1: %2").arg(store.Path(), store.Error());
    return false;
}
