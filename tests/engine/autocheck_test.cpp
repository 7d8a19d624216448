/*
 * Builds small groups of images from literal sizes, dimensions, times and paths, lets TAutoCheck
 * mark them, and compares the check states with those expected. The files named need not exist, as
 * the tests hand over each value the rules compare. The fixture's finder owns the images while
 * groups hold plain pointers to them, so a group and its copies show the same marks. The settings
 * and the finder's folders decide which images are exempt, and have to be in place before marking.
 * Further tests cover reading a rule from text, the exclusion queries, and the matches between
 * files that can overrule a rule.
 */
#include "engine/autocheck.h"
#include "engine/dfinder.h"
#include "store/settings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A fixed moment (2019) in file-time ticks, and one second.
constexpr int64_t T0 = 132000000000000000;
// A tick is 100 ns, so a millisecond is 10000 ticks and T0 + 1 lies in the same millisecond as T0.
constexpr int64_t Second = 10000000;

// One image as the rules see it: MakeGroup passes the path, size and time to the TDImage
// constructor and sets the dimensions afterwards.
struct TImageSpec
{
    const char* Path; // "*.png" files are excluded by the settings, files under /exempt/ by their folder
    int64_t Size;
    int Width;
    int Height;
    int64_t Time;
};

// One row of the rule table. Expected holds a check state for each image, in the order of Images:
// 0 for a file that stays, 1 for one auto-check marked.
struct TCase
{
    const char* Name;
    // The plain number of the rule, as RuleFromText accepts it: 4 is acSmallerSizes, 0 is acNone.
    // The table runs through 0 to 11.
    int Rule;
    std::vector<TImageSpec> Images;
    std::vector<int> Expected;
};

class AutoCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        // Set before TSettings is constructed, so that a settings location taken from this
        // variable falls in the temporary directory and not in the user's own configuration.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        settings = std::make_unique<TSettings>();
        settings->SetExcludeExt(u"*.png"_s);
        finder.Folders.emplace_back(u"/p/"_s, 0u);
        // Folder flags are a bit mask and the ff constants are bit positions, hence the shift. /p/
        // has no flag, so its files are exempt only through the *.png list.
        finder.Folders.emplace_back(u"/exempt/"_s, 1u << ffExcludedFromAutoCheck);
    }

    // Returns the group by value. Its members point to images owned by finder.Images, so they stay
    // valid as long as the finder keeps them, and a copy of the group refers to the same images.
    TDGroup MakeGroup(const std::vector<TImageSpec>& specs)
    {
        TDGroup group;
        for (const TImageSpec& spec : specs) {
            auto image = std::make_shared<TDImage>(QString::fromUtf8(spec.Path), 16, spec.Size, spec.Time);
            image->Width = spec.Width;
            image->Height = spec.Height;
            // Starts as checked by hand (2), a state the rules do not give. An expected 0 thus
            // proves that a mark was cleared, and a 1 that auto-check set it.
            image->CheckState = 2;
            group.Append(image.get());
            // The finder takes shared ownership here; without it the image would be destroyed at
            // the end of this pass and the group left with a dangling pointer.
            finder.Images.push_back(image);
        }
        return group;
    }

    QTemporaryDir config;
    // Held by pointer because it may be made only after SetUp has redirected the configuration
    // directory.
    std::unique_ptr<TSettings> settings;
    TDFinder finder;
};

// The check states in member order, ready to compare with an Expected list.
std::vector<int> States(const TDGroup& group)
{
    std::vector<int> states;
    for (const TDImage* image : group.Members)
        states.push_back(image->CheckState);
    return states;
}

} // namespace

TEST_F(AutoCheckTest, MarksByRuleAndExemptions)
{
    // Rows differ in ties and exemptions. For rule 3 area comes before bytes: d is the largest
    // file at 900000, but its 800 x 600 = 480000 pixels lose to 1000 x 800 = 800000, so it is
    // checked. Of the others a is smaller, and b and c tie at 500000, where the later one stays:
    // {1, 1, 0, 1}. An exempt file can be the one that stays: with a.png at 900, both b at 500 and
    // c at 300 are checked.
    const TCase cases[] = {
        {"smaller sizes: the last of the largest files stays",
         4,
         {{"/p/a.jpg", 300, 10, 10, T0}, {"/p/b.jpg", 500, 10, 10, T0}, {"/p/c.jpg", 500, 10, 10, T0}},
         {1, 1, 0}},
        {"smaller sizes: one exemption does not outnumber one tied best",
         4,
         {{"/p/a.png", 10, 10, 10, T0}, {"/p/b.jpg", 10, 10, 10, T0}, {"/p/c.jpg", 5, 10, 10, T0}},
         {0, 0, 1}},
        {"smaller sizes: the best size counts exempt images too",
         4,
         {{"/p/a.png", 900, 10, 10, T0}, {"/p/b.jpg", 500, 10, 10, T0}, {"/p/c.jpg", 300, 10, 10, T0}},
         {0, 1, 1}},
        {"smaller sizes: nothing when every image is exempt",
         4,
         {{"/p/a.png", 900, 10, 10, T0}, {"/exempt/b.jpg", 500, 10, 10, T0}},
         {0, 0}},
        {"larger sizes: the smallest file stays",
         5,
         {{"/p/a.jpg", 300, 10, 10, T0}, {"/p/b.jpg", 100, 10, 10, T0}, {"/p/c.jpg", 500, 10, 10, T0}},
         {1, 0, 1}},
        {"longer names: the exempt image stays, the shortest name is checked too",
         8,
         {{"/exempt/a.jpg", 5, 10, 10, T0}, {"/p/bb.jpg", 5, 10, 10, T0}, {"/p/c.jpg", 5, 10, 10, T0}},
         {0, 1, 1}},
        {"smaller dimensions or sizes: smaller area, smaller file, first of the largest files",
         3,
         {{"/p/a.jpg", 400000, 1000, 800, T0},
          {"/p/b.jpg", 500000, 1000, 800, T0},
          {"/p/c.jpg", 500000, 1000, 800, T0},
          {"/p/d.jpg", 900000, 800, 600, T0}},
         {1, 1, 0, 1}},
        {"smaller dimensions or sizes with equal dimensions: the size pass",
         3,
         {{"/p/a.jpg", 500, 10, 10, T0}, {"/p/b.jpg", 400, 10, 10, T0}},
         {0, 1}},
        {"smaller dimensions: nothing when the dimensions are equal",
         1,
         {{"/p/a.jpg", 300, 10, 10, T0}, {"/p/b.jpg", 500, 10, 10, T0}},
         {0, 0}},
        {"smaller dimensions: the largest area stays",
         1,
         {{"/p/a.jpg", 300, 10, 10, T0}, {"/p/b.jpg", 200, 20, 10, T0}, {"/p/c.jpg", 500, 5, 10, T0}},
         {1, 0, 1}},
        {"smaller sizes if dimensions equal: nothing when they differ",
         2,
         {{"/p/a.jpg", 300, 10, 10, T0}, {"/p/b.jpg", 500, 20, 10, T0}},
         {0, 0}},
        {"older dates: of equal times the last stays",
         6,
         {{"/p/a.jpg", 5, 10, 10, T0}, {"/p/b.jpg", 5, 10, 10, T0}},
         {1, 0}},
        {"older dates: times equal to the millisecond tie",
         6,
         {{"/p/a.jpg", 5, 10, 10, T0 + 1}, {"/p/b.jpg", 5, 10, 10, T0}},
         {1, 0}},
        {"older dates: with an exempt image the newest is checked too",
         6,
         {{"/exempt/a.jpg", 5, 10, 10, T0}, {"/p/b.jpg", 5, 10, 10, T0 + 3 * Second},
          {"/p/c.jpg", 5, 10, 10, T0 + Second}},
         {0, 1, 1}},
        {"newer dates: the oldest stays",
         7,
         {{"/p/a.jpg", 5, 10, 10, T0 + 2 * Second}, {"/p/b.jpg", 5, 10, 10, T0},
          {"/p/c.jpg", 5, 10, 10, T0 + 9 * Second}},
         {1, 0, 1}},
        {"shorter names: the longest name stays",
         9,
         {{"/p/a.jpg", 5, 10, 10, T0}, {"/p/ccc.jpg", 5, 10, 10, T0}, {"/p/bb.jpg", 5, 10, 10, T0}},
         {1, 0, 1}},
        {"shorter paths: the longest folder stays",
         10,
         {{"/p/a.jpg", 5, 10, 10, T0}, {"/p/long/b.jpg", 5, 10, 10, T0}, {"/p/x/c.jpg", 5, 10, 10, T0}},
         {1, 0, 1}},
        {"longer paths: the shortest folder stays",
         11,
         {{"/p/long/a.jpg", 5, 10, 10, T0}, {"/p/b.jpg", 5, 10, 10, T0}, {"/p/x/c.jpg", 5, 10, 10, T0}},
         {1, 0, 1}},
        {"no rule: every mark is cleared",
         0,
         {{"/p/a.jpg", 300, 10, 10, T0}, {"/p/b.jpg", 500, 10, 10, T0}},
         {0, 0}},
    };
    for (const TCase& c : cases) {
        TDGroup group = MakeGroup(c.Images);
        // The rule is fixed at construction, so each row needs its own TAutoCheck. Images of
        // earlier rows remain in the finder, but MarkGroup is given only this row's group.
        TAutoCheck(c.Rule, *settings, finder).MarkGroup(group);
        EXPECT_EQ(States(group), c.Expected) << c.Name;
        for (const TDImage* image : group.Members) {
            // Marking also records why an image is exempt, with the extension filter and the
            // folder kept apart. Comparing for equality checks as well that the flags are false on
            // ordinary images.
            EXPECT_EQ(image->ExcludedByFilter, image->Ext == u".png"_s) << c.Name;
            EXPECT_EQ(image->ExcludedByFolder, image->Path == u"/exempt/"_s) << c.Name;
        }
    }
}

TEST_F(AutoCheckTest, MarksEveryGroupOfTheFinder)
{
    const TDGroup first = MakeGroup({{"/p/a.jpg", 300, 10, 10, T0}, {"/p/b.jpg", 500, 10, 10, T0}});
    const TDGroup second = MakeGroup({{"/p/c.jpg", 700, 10, 10, T0}, {"/p/d.jpg", 600, 10, 10, T0}});
    // The finder gets copies, yet first and second can still be read below because their members
    // are the same images.
    finder.Groups.push_back(std::make_unique<TDGroup>(first));
    finder.Groups.push_back(std::make_unique<TDGroup>(second));
    // An empty group, with no file to keep or check, must not upset the pass over the others.
    finder.Groups.push_back(std::make_unique<TDGroup>());
    TAutoCheck(acSmallerSizes, *settings, finder).MarkGroups();
    EXPECT_EQ(States(first), (std::vector<int>{1, 0}));
    EXPECT_EQ(States(second), (std::vector<int>{0, 1}));
}

// A rule can be given by number or by text, and case does not matter in the text. Anything else
// gives -1: 13 is one past acKeepBest, and "newest" is no rule's name although dates have rules.
TEST(AutoCheckRules, RuleFromNumberOrText)
{
    EXPECT_EQ(TAutoCheck::RuleFromText(u"4"_s), acSmallerSizes);
    EXPECT_EQ(TAutoCheck::RuleFromText(u"0"_s), acNone);
    EXPECT_EQ(TAutoCheck::RuleFromText(u"older DATES"_s), acOlderDates);
    EXPECT_EQ(TAutoCheck::RuleFromText(u"Smaller dimensions or smaller file sizes if dimensions are equal"_s),
              acSmallerDimensionsOrSizes);
    EXPECT_EQ(TAutoCheck::RuleFromText(u"12"_s), acKeepBest);
    EXPECT_EQ(TAutoCheck::RuleFromText(u"best"_s), acKeepBest);
    EXPECT_EQ(TAutoCheck::RuleFromText(u"keep the best copy"_s), acKeepBest);
    EXPECT_EQ(TAutoCheck::RuleFromText(u"13"_s), -1);
    EXPECT_EQ(TAutoCheck::RuleFromText(u"-1"_s), -1);
    EXPECT_EQ(TAutoCheck::RuleFromText(u"newest"_s), -1);
}

TEST_F(AutoCheckTest, ExclusionIsActiveWhenASwitchIsOn)
{
    EXPECT_TRUE(TAutoCheck::ExclusionActive(*settings)); // the extension list of the fixture
    settings->SetExcludeExt(QString());
    EXPECT_FALSE(TAutoCheck::ExclusionActive(*settings));
    // Words alone exclude nothing; they count once DoNotMarkFileNames is on.
    settings->SetExcludeFileNameWords(u"dsc"_s);
    EXPECT_FALSE(TAutoCheck::ExclusionActive(*settings));
    settings->DoNotMarkFileNames = true;
    EXPECT_TRUE(TAutoCheck::ExclusionActive(*settings));
    // Off again, so that the next result can come only from the file size switch.
    settings->DoNotMarkFileNames = false;
    settings->DoNotMarkBiggerFileSize = true; // a size of 0 excludes nothing, yet the switch counts
    EXPECT_TRUE(TAutoCheck::ExclusionActive(*settings));
}

TEST_F(AutoCheckTest, AllFoldersExcludedCountsFoldersInsideExcludedOnes)
{
    EXPECT_FALSE(TAutoCheck::AllFoldersExcluded(finder));
    finder.Folders[0].Flags = 1u << ffExcludedFromAutoCheck;
    EXPECT_TRUE(TAutoCheck::AllFoldersExcluded(finder));
    // This folder has no flag of its own, but lies inside /p/, which is excluded by now.
    finder.Folders.emplace_back(u"/p/sub/"_s, 0u);
    EXPECT_TRUE(TAutoCheck::AllFoldersExcluded(finder));
    // Flagged, but with another bit: the test must look at the exclusion bit and not at whether
    // Flags is nonzero.
    finder.Folders.emplace_back(u"/q/"_s, 1u << ffSelfScanDisabled);
    EXPECT_FALSE(TAutoCheck::AllFoldersExcluded(finder));
    // With no folders the answer is false, not true for want of a counterexample.
    finder.Folders.clear();
    EXPECT_FALSE(TAutoCheck::AllFoldersExcluded(finder));
}

// The rule keeps b (the largest). A checked file that no file staying unchecked matches is kept as well,
// and a file kept only for that reason stands for no other: d, matching only c, stays too. Where the
// group's matches are unknown, the rule alone decides, as it always did.
TEST_F(AutoCheckTest, ACheckedFileNeedsAMatchThatStays)
{
    using TPairs = std::vector<std::pair<int, int>>;
    // Matches are pairs of member indices, 0 for a to 3 for d. In the second row the rule checks
    // a, c and d. a matches b, which stays, so a remains checked. c matches only a and d, both
    // checked, so it is kept; d matches only c, which does not count, so it is kept too: {1, 0, 0,
    // 0}. In the third row b is not marked as kept unmatched, because the rule itself keeps it.
    const struct {
        const char* name;
        bool known;
        TPairs matches;
        std::vector<int> states;
        std::vector<bool> keptUnmatched;
    } cases[] = {
        {"all match the kept file", true, {{0, 1}, {1, 2}, {1, 3}}, {1, 0, 1, 1}, {false, false, false, false}},
        {"c and d match only through a", true, {{0, 1}, {0, 2}, {2, 3}}, {1, 0, 0, 0}, {false, false, true, true}},
        {"nothing matches", true, {}, {0, 0, 0, 0}, {true, false, true, true}},
        {"matches unknown", false, {{0, 1}}, {1, 0, 1, 1}, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        // By size alone b stays with 500 and the others are checked, which gives {1, 0, 1, 1}; a
        // row that expects something else shows the effect of its matches.
        TDGroup group = MakeGroup({{"/p/a.jpg", 300, 10, 10, T0},
                                   {"/p/b.jpg", 500, 10, 10, T0},
                                   {"/p/c.jpg", 200, 10, 10, T0},
                                   {"/p/d.jpg", 100, 10, 10, T0}});
        group.MatchesKnown = c.known;
        for (const auto& [x, y] : c.matches)
            group.Matches.emplace_back(group.Members[size_t(x)], group.Members[size_t(y)]);
        const TAutoCheck check(acSmallerSizes, *settings, finder);
        check.MarkGroup(group);
        EXPECT_EQ(States(group), c.states) << c.name;
        std::vector<bool> kept;
        for (const TDImage* image : group.Members)
            kept.push_back(image->KeptUnmatched);
        EXPECT_EQ(kept, c.keptUnmatched) << c.name;

        // Marked again without known matches, the rule alone decides and nothing is kept unmatched.
        group.MatchesKnown = false;
        // The same images are marked a second time, so KeptUnmatched, left true by the second and
        // third rows, has to be reset. The pairs are still in the group; only MatchesKnown has
        // changed.
        check.MarkGroup(group);
        EXPECT_EQ(States(group), (std::vector<int>{1, 0, 1, 1})) << c.name;
        for (const TDImage* image : group.Members)
            EXPECT_FALSE(image->KeptUnmatched) << c.name;
    }
}

// Checked by hand (2) or by auto-check (1), a file counts when no unchecked file of its group matches it;
// groups whose matches are unknown count for nothing.
TEST_F(AutoCheckTest, CheckedWithoutMatchCountsFilesNoStayingFileMatches)
{
    TDGroup known = MakeGroup({{"/p/a.jpg", 1, 10, 10, T0},
                               {"/p/b.jpg", 1, 10, 10, T0},
                               {"/p/c.jpg", 1, 10, 10, T0},
                               {"/p/d.jpg", 1, 10, 10, T0},
                               {"/p/e.jpg", 1, 10, 10, T0}});
    // MakeGroup leaves every image at 2, so each state is set here by hand; no rule is run in this
    // test.
    const std::vector<TDImage*>& m = known.Members;
    m[0]->CheckState = 0;
    m[1]->CheckState = 2; // matches a, which stays
    m[2]->CheckState = 2; // matches only b, which goes
    m[3]->CheckState = 1; // matches nothing
    m[4]->CheckState = 0;
    known.MatchesKnown = true;
    known.Matches = {{m[0], m[1]}, {m[1], m[2]}};
    TDGroup unknown = MakeGroup({{"/p/f.jpg", 1, 10, 10, T0}, {"/p/g.jpg", 1, 10, 10, T0}});
    for (TDImage* image : unknown.Members)
        image->CheckState = 2;
    finder.Groups.push_back(std::make_unique<TDGroup>(known));
    finder.Groups.push_back(std::make_unique<TDGroup>(unknown));
    // Counts c and d. b has a, which stays, and e has no match either but is not checked.
    EXPECT_EQ(TAutoCheck::CheckedWithoutMatch(finder), 2);
    EXPECT_TRUE(TAutoCheck::HasMatchThatStays(known, *m[1]));
    EXPECT_FALSE(TAutoCheck::HasMatchThatStays(known, *m[2]));

    // Changed in the finder's copy, since the flag of the local group is separate from it. The
    // group has no pairs, so f and g, both checked, now count as well: 2 + 2 = 4.
    finder.Groups[1]->MatchesKnown = true;
    EXPECT_EQ(TAutoCheck::CheckedWithoutMatch(finder), 4);
}

// Auto-check never checks a file in a protected folder (flagged or named for the run). When the group's one
// protected file is not the one the rule keeps, its keep reason says so; when it is, nothing is said.
TEST_F(AutoCheckTest, ProtectedFilesAreNeverChecked)
{
    // The two ways to protect a folder: a flag on a scanned folder, and a name in
    // ProtectedFolders, which needs no entry in Folders.
    finder.Folders.emplace_back(u"/ref/"_s, 1u << ffProtected);
    finder.ProtectedFolders = {u"/named/"_s};
    struct
    {
        const char* Protected;
        int64_t Size;
        std::vector<int> Expected;
        // Whether KeepReason is expected to explain the protected file.
        bool Says;
    } cases[] = {
        {"/ref/small.jpg", 100, {0, 0, 1}, true}, // the rule keeps /p/big.jpg, which stays as well
        {"/named/small.jpg", 100, {0, 0, 1}, true},
        {"/ref/best.jpg", 900, {0, 1, 1}, false}, // the protected file is the rule's own choice
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Protected);
        // The protected file comes first and the rule compares it with 500 and 300. At 100 it
        // loses, so big stays by the rule and the protected file by its folder, leaving only mid
        // checked. At 900 it wins, and both others are checked.
        TDGroup group = MakeGroup(
            {{c.Protected, c.Size, 10, 10, T0}, {"/p/big.jpg", 500, 10, 10, T0}, {"/p/mid.jpg", 300, 10, 10, T0}});
        TAutoCheck(acSmallerSizes, *settings, finder).MarkGroup(group);
        EXPECT_EQ(States(group), c.Expected);
        // Protection shows through the same flag as a folder excluded from auto-check.
        EXPECT_TRUE(group.Members[0]->ExcludedByFolder);
        EXPECT_EQ(group.KeepReason,
                  c.Says ? u"The protected copy %1 is not the best by this rule, which keeps /p/big.jpg."_s.arg(
                               QString::fromLatin1(c.Protected))
                         : QString());
    }
}
