#include "engine/groupmatches.h"

#include "engine/cachedsignatures.h"
#include "engine/dfinder.h"
#include "engine/dgroup.h"
#include "engine/dimage.h"
#include "engine/pairmatch.h"
#include "engine/pictureviews.h"
#include "engine/shotseries.h"
#include "engine/variants.h"
#include "store/settings.h"
#include "store/storage.h"

#include <QFileInfo>

namespace GroupMatches {

namespace {

void LearnGroup(TDGroup& group, const TPairMatch& match, TShotSeries& series)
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
            if (series.InSeries(*members[i], *members[j]))
                members[i]->InSeries = members[j]->InSeries = true;
            else if (match.SamePicture(views[i], views[j]))
                group.Matches.emplace_back(members[i], members[j]);
        }
    }
}

void LearnGroups(const std::vector<TDGroup*>& groups, const TPairMatch& match)
{
    TShotSeries series;
    std::vector<const TDImage*> grouped;
    for (const TDGroup* group : groups) {
        if (group->Count() > 1)
            grouped.insert(grouped.end(), group->Members.begin(), group->Members.end());
    }
    series.Read(grouped);
    for (TDGroup* group : groups)
        LearnGroup(*group, match, series);
}

} // namespace

void Learn(const std::vector<std::unique_ptr<TDGroup>>& groups, const TPairMatch& match)
{
    std::vector<TDGroup*> unknown;
    for (const std::unique_ptr<TDGroup>& group : groups) {
        if (!group->MatchesKnown)
            unknown.push_back(group.get());
    }
    LearnGroups(unknown, match);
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
            anyFound |= CachedSignatures::Load(cache, *image, resampleSize, variants);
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
