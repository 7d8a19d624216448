#include "engine/groupmatches.h"

#include "base/parallelfor.h"
#include "engine/cachedsignatures.h"
#include "engine/dfinder.h"
#include "engine/finelooks.h"
#include "model/dgroup.h"
#include "model/dimage.h"
#include "engine/pairmatch.h"
#include "engine/pictureviews.h"
#include "engine/shotseries.h"
#include "engine/variants.h"
#include "store/settings.h"
#include "store/storage.h"

#include <QFileInfo>

#include <unordered_set>

namespace GroupMatches {

namespace {

// The pairs of members that show the same picture by their signatures.
void FindSamePictures(TDGroup& group, const TPairMatch& match, const TFineLooks* looks)
{
    group.MatchesKnown = true;
    group.Matches.clear();
    const std::vector<TDImage*>& members = group.Members;
    std::vector<TPictureViews> views;
    views.reserve(members.size());
    for (const TDImage* member : members)
        views.emplace_back(*member);
    for (size_t i = 0; i < members.size(); ++i) {
        for (size_t j = i + 1; j < members.size(); ++j) {
            const bool same = looks ? looks->Alignment(match, views[i], views[j], TConfirmation::SamePicture).has_value()
                                    : match.Alignment(views[i], views[j], TConfirmation::SamePicture).has_value();
            if (same)
                group.Matches.emplace_back(members[i], members[j]);
        }
    }
}

// Then the shots of a series: every two members that are two shots of one series are labelled so, whether
// or not they are the same picture by their signatures (a burst shot that only matches joins the group all
// the same), and such a pair is never the same picture. The members of the groups are read for their EXIF
// all at once.
void MarkSeries(const std::vector<TDGroup*>& groups)
{
    std::vector<const TDImage*> members;
    for (const TDGroup* group : groups)
        members.insert(members.end(), group->Members.begin(), group->Members.end());
    TShotSeries series;
    series.Read(members);
    for (TDGroup* group : groups) {
        const std::vector<TDImage*>& shots = group->Members;
        for (size_t i = 0; i < shots.size(); ++i) {
            for (size_t j = i + 1; j < shots.size(); ++j) {
                if (!series.InSeries(*shots[i], *shots[j]))
                    continue;
                shots[i]->InSeries = true;
                shots[j]->InSeries = true;
            }
        }
        std::erase_if(group->Matches, [&](const std::pair<const TDImage*, const TDImage*>& pair) {
            return series.InSeries(*pair.first, *pair.second);
        });
    }
}

void LearnGroups(const std::vector<TDGroup*>& groups, const TPairMatch& match, const TFineLooks* looks = nullptr)
{
    ParallelFor(groups.size(), [&](size_t k) { FindSamePictures(*groups[k], match, looks); });
    MarkSeries(groups);
}

} // namespace

void Learn(const std::vector<std::unique_ptr<TDGroup>>& groups, const TPairMatch& match, const TFineLooks* looks)
{
    std::vector<TDGroup*> unknown;
    for (const std::unique_ptr<TDGroup>& group : groups) {
        if (!group->MatchesKnown)
            unknown.push_back(group.get());
    }
    LearnGroups(unknown, match, looks);
}

void LearnFromCache(TDFinder& finder, TStorage& cache, int resampleSize, const std::vector<int>& variants,
                    const TPairMatch& match)
{
    std::vector<TDGroup*> found;
    for (const std::unique_ptr<TDGroup>& group : finder.Groups) {
        bool anyFound = false;
        for (TDImage* image : group->Members) {
            // Loading sets the dimensions from the cache; the project's own stay what the rows show.
            const int width = image->Width;
            const int height = image->Height;
            // Any signature the cache holds tells a match here, whichever road made it.
            anyFound |= CachedSignatures::Load(cache, *image, resampleSize, variants, true);
            image->Width = width;
            image->Height = height;
        }
        if (anyFound)
            found.push_back(group.get());
    }
    LearnGroups(found, match);
}

void LearnFromNamedCache(TDFinder& finder, const TSettings& settings, const QString& cacheName)
{
    if (cacheName.isEmpty() || !TStorage::IsValidCacheName(cacheName))
        return;
    const TStorage::TFileNames files =
        TStorage::NamedCacheFiles(settings.CacheFolder, cacheName, settings.PrecisionLevel);
    if (!QFileInfo::exists(files.Index) || !QFileInfo::exists(files.Data))
        return;
    TStorage cache;
    if (!cache.Create(settings.CacheFolder, cacheName, settings.PrecisionLevel))
        return;
    LearnFromCache(finder, cache, settings.ResampleSize(), SwitchedOnVariants(settings),
                   TPairMatch(CompareOptionsOf(settings)));
}

} // namespace GroupMatches
