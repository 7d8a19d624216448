#pragma once

#include "store/keepbestlist.h"

#include <QString>
#include <QStringList>

#include <memory>

class TDFinder;
class TDGroup;
class TDImage;
class TKeepBest;
class TSettings;

// The auto-check rules, by their place in the rule list.
enum TAutoCheckRule : int {
    acNone = 0,
    acSmallerDimensions = 1,
    acSmallerSizesIfSameDimensions = 2,
    acSmallerDimensionsOrSizes = 3,
    acSmallerSizes = 4,
    acLargerSizes = 5,
    acOlderDates = 6,
    acNewerDates = 7,
    acLongerNames = 8,
    acShorterNames = 9,
    acShorterPaths = 10,
    acLongerPaths = 11,
    acKeepBest = 12,
};

// Marks in every duplicate group the images a file action is to act on (check state 1), by one rule,
// keeping one image per group unmarked. Images that the exclusion settings protect (rule-exempt) or that
// lie in a folder excluded from auto-check or protected (folder-exempt) are never marked; both findings are
// stored in the image records. A group whose one protected file is not the one the rule would keep says so
// in its keep reason.
class TAutoCheck
{
public:
    // keepList is what "Keep the best copy" keeps by; the other rules ignore it.
    TAutoCheck(int rule, const TSettings& settings, const TDFinder& finder, TKeepBestList keepList = {});
    ~TAutoCheck();

    // The rule list's item texts, by rule.
    static const QStringList& RuleTexts();
    // The rule a text names: its number ("0" to "12"), its item text (ignoring case) or "best" for "Keep the
    // best copy"; -1 for none.
    static int RuleFromText(const QString& text);
    // Whether a rule can be used when the scan compared file contents only.
    static bool AllowedForIdenticalFiles(int rule);
    // Whether the exclusion settings are switched on (whether or not they can exclude anything).
    static bool ExclusionActive(const TSettings& settings);
    // Whether the folder list is not empty and every folder in it is excluded from auto-check or protected,
    // itself or through a listed folder that contains it.
    static bool AllFoldersExcluded(const TDFinder& finder);

    // Clears and recomputes the marks of one group, and its keep reason.
    void MarkGroup(TDGroup& group) const;
    // Marks every non-empty group of the finder.
    void MarkGroups() const;

    // Whether a file of the group that stays unchecked shows the same picture as `image` (in a group whose
    // matches are known).
    static bool HasMatchThatStays(const TDGroup& group, const TDImage& image);
    // The checked files, by hand or by auto-check, that no file staying unchecked in their group matches.
    static int CheckedWithoutMatch(const TDFinder& finder);

private:
    const TDImage* OnlyProtectedCopy(const TDGroup& group) const;
    // Clears and recomputes the marks; files in protected folders count as folder-exempt when honoured.
    void MarkByRule(TDGroup& group, bool honourProtection) const;
    static void KeepUnmatched(const TDGroup& group);
    void KeepBestPass(TDGroup& group) const;

    int rule;
    std::unique_ptr<TKeepBest> keepBest; // with the rule "Keep the best copy"
    const TSettings& settings;
    const TDFinder& finder;
};
