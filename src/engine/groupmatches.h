#pragma once

#include <memory>
#include <vector>

class TDFinder;
class TDGroup;
class TFineLooks;
class TPairMatch;
class TSettings;
class TStorage;
class QString;

// Which members of each group show the same picture (TDGroup::Matches), what auto-check relies on to never
// mark a file whose picture no kept file holds. Two shots of one series are never the same picture.
namespace GroupMatches {

// Learns the matches of the groups whose matches are not known yet from their members' signatures, and where
// looks are given, from the second looks of the pairs they judge as well.
void Learn(const std::vector<std::unique_ptr<TDGroup>>& groups, const TPairMatch& match,
           const TFineLooks* looks = nullptr);

// For a project just opened, whose images carry no signatures: the members' signatures from the cache the
// project names, where it still holds them for the same file, and the matches of every group of which any
// member was found. A member the cache lacks matches nothing, so auto-check only ever keeps it; a group none
// of whose members the cache holds (a project of a non-visual compare) stays without known matches.
void LearnFromCache(TDFinder& finder, TStorage& cache, int resampleSize, const std::vector<int>& variants,
                    const TPairMatch& match);
// The same with the named cache of the settings' cache folder and precision, when both its files exist and
// no scan holds it; else nothing is learnt.
void LearnFromNamedCache(TDFinder& finder, const TSettings& settings, const QString& cacheName);

} // namespace GroupMatches
