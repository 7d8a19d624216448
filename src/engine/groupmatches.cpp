#include "engine/groupmatches.h"

#include "engine/cachedsignatures.h"
#include "engine/dfinder.h"
#include "engine/dgroup.h"
#include "engine/dimage.h"
#include "engine/pairmatch.h"
#include "engine/shotseries.h"
#include "engine/variants.h"
#include "store/settings.h"
#include "store/storage.h"

#include <QFileInfo>

namespace GroupMatches {

void Learn(TDGroup& group, const TPairMatch& match)
{
    TShotSeries series;
    group.MatchesKnown = true;
    group.Matches.clear();
    const std::vector<TDImage*>& members = group.Members;
    for (size_t i = 0; i < members.size(); ++i) {
        for (size_t j = i + 1; j < members.size(); ++j) {
            if (!match.SamePicture(*members[i], *members[j]))
                continue;
            if (series.InSeries(*members[i], *members[j])) {
                members[i]->InSeries = members[j]->InSeries = true;
                continue;
            }
            group.Matches.emplace_back(members[i], members[j]);
        }
    }
}

void LearnFromCache(TDFinder& finder, TStorage& cache, int resampleSize, const std::vector<int>& variants,
                    const TPairMatch& match)
{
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
            Learn(*group, match);
    }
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
