#include "engine/comparelist.h"
#include "engine/comparestage.h"
#include "engine/dfinder.h"
#include "model/dgroup.h"
#include "model/signature.h"
#include "engine/similarity.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <set>
#include <tuple>

namespace {

// A grid with a photo's 1/f amplitude spectrum: octaves of smooth noise, each as strong as it is wide.
std::vector<double> FractalField(std::mt19937& random, int n)
{
    std::uniform_real_distribution<double> unit(-1, 1);
    std::vector<double> field(size_t(n * n), 0.0);
    for (int cells = 2; cells <= n; cells *= 2) {
        const int side = cells + 1;
        std::vector<double> lattice(size_t(side * side));
        for (double& value : lattice)
            value = unit(random) / cells;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const double fy = double(y) * cells / n, fx = double(x) * cells / n;
                const int y0 = int(fy), x0 = int(fx);
                const double wy = fy - y0, wx = fx - x0;
                const double* row0 = &lattice[size_t(y0 * side + x0)];
                const double top = row0[0] + wx * (row0[1] - row0[0]);
                const double bottom = row0[side] + wx * (row0[side + 1] - row0[side]);
                field[size_t(y * n + x)] += top + wy * (bottom - top);
            }
    }
    return field;
}

// Noise in cells of 2 x 2, as a scaled-up picture of noise gives: too little of its spread lies in the lowest
// frequencies for a tree to prune, so the index scans flat.
std::vector<double> BlockyField(std::mt19937& random, int n)
{
    std::uniform_real_distribution<double> unit(-0.6, 0.6);
    std::vector<double> field(size_t(n * n));
    for (int y = 0; y < n; y += 2)
        for (int x = 0; x < n; x += 2) {
            const double value = unit(random);
            for (int k = 0; k < 4; ++k)
                field[size_t((y + k / 2) * n + x + k % 2)] = value;
        }
    return field;
}

std::unique_ptr<TSignature> SignatureOf(int resample, const std::vector<double>& field)
{
    auto signature = std::make_unique<TSignature>(resample);
    for (int i = 0; i < signature->Count(); ++i)
        signature->Values()[i] = static_cast<uint16_t>(
            std::clamp(std::lround(6000 + 9000 * field[size_t(i)]), 0L, long(TSignature::MaxCellValue)));
    signature->UpdateSums();
    return signature;
}

std::vector<double> FieldOf(const TSignature& signature)
{
    std::vector<double> field(size_t(signature.Count()));
    for (int i = 0; i < signature.Count(); ++i)
        field[size_t(i)] = (signature.Values()[i] - 6000) / 9000.0;
    return field;
}

// Waves of the lowest frequencies only: a grid that differs from another by them alone lies as far from it
// in the index as in full, right at the edge of the index's reach when the two correlate at the threshold.
std::vector<double> LowFrequencyField(std::mt19937& random, int n)
{
    std::uniform_real_distribution<double> unit(-1, 1);
    std::vector<double> field(size_t(n * n), 0.0);
    for (int p = 0; p <= 3; ++p)
        for (int q = 0; p + q <= 3; ++q) {
            const double weight = unit(random);
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    field[size_t(i * n + j)] += weight * std::cos(std::numbers::pi * (2 * i + 1) * p / (2.0 * n)) *
                                                std::cos(std::numbers::pi * (2 * j + 1) * q / (2.0 * n));
        }
    return field;
}

// `base` blended with other noise until the two correlate at `target`, as near as the grid's integers allow.
std::unique_ptr<TSignature> CorrelatedWith(const TSignature& base, double target, bool lowFrequency,
                                           std::mt19937& random)
{
    const int resample = base.GridSize() * 4;
    const std::vector<double> field = FieldOf(base);
    const std::vector<double> noise =
        lowFrequency ? LowFrequencyField(random, base.GridSize()) : FractalField(random, base.GridSize());
    const auto blend = [&](double weight) {
        std::vector<double> mixed(field.size());
        for (size_t i = 0; i < mixed.size(); ++i)
            mixed[i] = field[i] + weight * noise[i];
        return SignatureOf(resample, mixed);
    };
    double low = 0, high = 8;
    for (int step = 0; step < 40; ++step) {
        const double middle = (low + high) / 2;
        (double(blend(middle)->Correlate(base)) >= target ? low : high) = middle;
    }
    return blend(low);
}

std::unique_ptr<TSignature> Flat(int resample, uint16_t value)
{
    auto signature = std::make_unique<TSignature>(resample);
    std::fill_n(signature->Values(), signature->Count(), value);
    signature->UpdateSums();
    return signature;
}

// The same values in reverse order: equal sums of squares, so the grids count as identical.
std::unique_ptr<TSignature> Reversed(const TSignature& source)
{
    auto signature = std::make_unique<TSignature>(source.GridSize() * 4);
    std::reverse_copy(source.Values(), source.Values() + source.Count(), signature->Values());
    signature->UpdateSums();
    return signature;
}

// The same grid with the same Sum but a sum of squares that does not belong to it. The cache no longer
// hands out such a record, but the index must not rely on that: the sums are those of the grid with two
// cells moved apart by d, after which the cells are put back.
std::unique_ptr<TSignature> WithWrongSumOfSquares(const TSignature& source)
{
    auto signature = std::make_unique<TSignature>(source.GridSize() * 4);
    uint16_t* values = signature->Values();
    std::copy(source.Values(), source.Values() + source.Count(), values);
    const int high = int(std::max_element(values, values + source.Count()) - values);
    const int other = high == 0 ? 1 : 0;
    const uint16_t d = values[high] == values[other] + 10 ? 11 : 10;
    values[other] = uint16_t(values[other] + d);
    values[high] = uint16_t(values[high] - d);
    signature->UpdateSums();
    std::copy(source.Values(), source.Values() + source.Count(), values);
    EXPECT_EQ(signature->Sum(), source.Sum());
    EXPECT_NE(signature->SumOfSquares(), source.SumOfSquares());
    return signature;
}

// The grid turned a quarter `quarters` times, cell (i, j) taking the cell (j, n - 1 - i) at each quarter.
std::unique_ptr<TSignature> Turned(const TSignature& source, int quarters)
{
    const int n = source.GridSize();
    auto signature = std::make_unique<TSignature>(n * 4);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            int row = i;
            int column = j;
            for (int q = 0; q < quarters; ++q)
                std::tie(row, column) = std::pair(column, n - 1 - row);
            signature->Values()[i * n + j] = source.Values()[row * n + column];
        }
    signature->UpdateSums();
    return signature;
}

int QuartersOf(int slot)
{
    return slot == vtRotate90 ? 1 : slot == vtRotate180 ? 2 : slot == vtRotate270 ? 3 : 0;
}

struct TCase
{
    int Resample;
    float Percent;
    bool AllVariants; // the flips too
    bool Shared;      // sources against a separate target list, as an image search or a batch run
    bool Turned;      // every turned signature is the main one turned, as the signature job makes them
    bool Blocky = false; // noise in cells of 2 x 2 instead of photo-like grids
    bool TwoHashes = false; // each image one of two unlike quick hashes, so only half of the pairs pass
};

TCompareOptions OptionsOf(const TCase& c)
{
    TCompareOptions options;
    options.Threshold = SimilarityThreshold(c.Percent);
    options.FlipHorizontal = options.FlipVertical = c.AllVariants;
    return options;
}

constexpr int Slots[] = {vtMain, vtRotate90, vtRotate180, vtRotate270, vtFlipH, vtFlipV, vtAutoCrop};

// Natural-like images, with pairs placed just around the threshold in every try (on B's side and on A's),
// pairs of equal sums of squares, flat grids, and images without variants. Every quick hash is the same,
// so the correlation alone decides.
std::vector<std::shared_ptr<TDImage>> ImagesFor(const TCase& c)
{
    std::mt19937 random(static_cast<unsigned>(c.Resample * 1000 + c.Percent));
    std::vector<std::shared_ptr<TDImage>> images;
    // Sets the turned signatures from the main one when the case asks for it.
    const auto turn = [&](TDImage* image) {
        if (c.Turned)
            for (int slot : {vtRotate90, vtRotate180, vtRotate270})
                *image->SignatureSlot(slot) = Turned(*image->Signature, QuartersOf(slot));
        return image;
    };
    // Every third image with variants is a picture without a border that is its own mirror image: its
    // auto-crop and horizontal flip are copies of its main signature.
    std::set<const TDImage*> selfCopies;
    const auto copyMain = [&](TDImage* image) {
        if (selfCopies.count(image))
            for (int slot : {vtFlipH, vtAutoCrop})
                *image->SignatureSlot(slot) = Turned(*image->Signature, 0);
        return image;
    };
    const auto add = [&](bool variants) {
        auto image = std::make_shared<TDImage>(QStringLiteral("/p/%1.jpg").arg(images.size()), c.Resample, 10, 1);
        image->Width = image->Height = 100;
        for (int slot : Slots)
            if (slot == vtMain || variants)
                *image->SignatureSlot(slot) =
                    SignatureOf(c.Resample, c.Blocky ? BlockyField(random, c.Resample / 4)
                                                     : FractalField(random, c.Resample / 4));
        const TQuickHash hashes[] = {{0x0123456789abcdefull, 0x00fedcba98765432ull},
                                     {0xf0e1d2c3b4a59687ull, 0x00a5b4c3d2e1f0ffull}};
        image->QuickHash.fill(hashes[c.TwoHashes ? random() % 2 : 0]);
        if (variants && images.size() % 3 == 1)
            selfCopies.insert(image.get());
        images.push_back(image);
        return copyMain(turn(image.get()));
    };
    // Gives the image the signature in the slot; a turned slot of a turned case gets it through the main one.
    const auto place = [&](TDImage* image, int slot, std::unique_ptr<TSignature> signature) {
        if (c.Turned && QuartersOf(slot) > 0) {
            image->Signature = Turned(*signature, 4 - QuartersOf(slot));
            copyMain(turn(image));
        } else {
            *image->SignatureSlot(slot) = std::move(signature);
            if (slot == vtMain)
                copyMain(turn(image));
        }
    };
    const double t = SimilarityThreshold(c.Percent);
    for (const double offset : {-3e-3, -1e-4, -1e-5, 0.0, 1e-5, 1e-4, 3e-3})
        for (const bool lowFrequency : {false, true}) {
            const double target = std::min(1.0, t + offset);
            for (int slot : Slots) {
                TDImage* a = add(true);
                place(add(true), slot, CorrelatedWith(*a->Signature, target, lowFrequency, random));
                if (slot != vtMain)
                    place(add(true), vtMain, CorrelatedWith(*a->SignatureOf(slot), target, lowFrequency, random));
            }
        }
    for (int slot : Slots) {
        TDImage* a = add(true);
        place(add(true), slot, Reversed(*a->Signature));
        place(add(true), vtMain, Reversed(*a->SignatureOf(slot)));
    }
    place(add(false), vtMain, Flat(c.Resample, 5000));
    place(add(true), vtMain, Flat(c.Resample, 7000));
    place(add(false), vtMain, Flat(c.Resample, 5000));
    place(add(true), vtRotate90, Flat(c.Resample, 5000));
    for (int k = 0; k < 40; ++k)
        add(k % 3 != 0);
    // Mixed into the list, not in runs.
    std::shuffle(images.begin(), images.end(), random);
    return images;
}

struct TRun
{
    std::vector<std::vector<QString>> Groups;
    std::vector<float> Similarities;
    bool Indexed = false;
};

TRun Compare(const TCase& c, TCompareList::TRoad road)
{
    const std::vector<std::shared_ptr<TDImage>> images = ImagesFor(c);
    TDFinder finder;
    finder.Images = images;
    const size_t sources = c.Shared ? images.size() / 3 : 0;
    const std::vector<std::shared_ptr<TDImage>> targets(images.begin() + static_cast<std::ptrdiff_t>(sources),
                                                        images.end());
    auto list = std::make_shared<const TCompareList>(c.Shared ? targets : images, OptionsOf(c), road);
    TRun run;
    run.Indexed = list->Indexed();
    {
        TCompareStage stage(finder, list, c.Shared, 4, 3);
        if (c.Shared) {
            for (size_t s = 0; s < sources; ++s)
                stage.Queue(images[s], -1);
        } else {
            for (int i = 0; i + 1 < list->Count(); ++i)
                stage.Queue(images[static_cast<size_t>(i)], i);
        }
    }
    for (const auto& group : finder.Groups) {
        run.Groups.emplace_back();
        for (const TDImage* member : group->Members) {
            run.Groups.back().push_back(member->FileName);
            run.Similarities.push_back(member->Similarity);
        }
    }
    return run;
}

class CompareIndexTest : public ::testing::TestWithParam<TCase>
{
};

} // namespace

// The index may only leave out pairs that no try brings to the threshold: every pair a try whose quick test
// passes reaches it with is a candidate, and the groups are those of the pair-by-pair road.
TEST_P(CompareIndexTest, FindsEveryMatchingPairAndTheSameGroups)
{
    const TCase c = GetParam();
    const std::vector<std::shared_ptr<TDImage>> images = ImagesFor(c);
    const TCompareList list(images, OptionsOf(c), TCompareList::TRoad::Indexed);
    ASSERT_TRUE(list.Indexed());
    const float t = list.Options().Threshold;
    int matches = 0;
    int nearMisses = 0;
    std::vector<int32_t> candidates;
    for (int a = 0; a < list.Count(); ++a) {
        const int after = c.Shared ? -1 : a;
        list.IndexedCandidates(*list.At(a), after, candidates);
        ASSERT_TRUE(std::is_sorted(candidates.begin(), candidates.end()));
        ASSERT_EQ(std::adjacent_find(candidates.begin(), candidates.end()), candidates.end());
        for (int b = after + 1; b < list.Count(); ++b) {
            float best = -2;
            for (const TCompareList::TTry& attempt : list.Tries()) {
                const TSignature* x = list.At(a)->SignatureOf(attempt.SlotA);
                const TSignature* y = list.At(b)->SignatureOf(attempt.SlotB);
                const bool quickPasses =
                    !UsesQuickPrefilter(t) || PassesQuickTest(list.At(a)->QuickHash[size_t(attempt.SlotA)],
                                                              list.At(b)->QuickHash[size_t(attempt.SlotB)]);
                if (x && y && quickPasses)
                    best = std::max(best, x->Correlate(*y));
            }
            const bool isCandidate = std::binary_search(candidates.begin(), candidates.end(), b);
            if (ReachesThreshold(t, best)) {
                ++matches;
                EXPECT_TRUE(isCandidate) << "pair " << a << ", " << b << " at " << best;
            } else if (double(best) > double(t) - 3e-3) {
                ++nearMisses;
            }
        }
    }
    EXPECT_GE(matches, 50);
    if (c.Percent < 100) {
        EXPECT_GE(nearMisses, 20);
    }

    const TRun indexed = Compare(c, TCompareList::TRoad::Indexed);
    const TRun pairByPair = Compare(c, TCompareList::TRoad::PairByPair);
    EXPECT_TRUE(indexed.Indexed);
    EXPECT_FALSE(pairByPair.Indexed);
    EXPECT_FALSE(indexed.Groups.empty());
    EXPECT_EQ(indexed.Groups, pairByPair.Groups);
    EXPECT_EQ(indexed.Similarities, pairByPair.Similarities);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompareIndexTest,
    ::testing::Values(TCase{48, 95, false, false, false}, TCase{128, 95, true, true, false},
                      TCase{64, 90, true, false, false}, TCase{64, 100, false, false, false},
                      TCase{48, 50, true, false, false}, TCase{64, 95, false, true, false},
                      TCase{64, 95, true, false, true}, TCase{128, 90, false, true, true},
                      TCase{48, 100, false, false, true}, TCase{64, 95, false, false, true, true},
                      TCase{64, 90, true, true, false, true}, TCase{64, 95, true, false, true, true, true}));

// A search after `after` looks only at the end of the list that holds every image after it: at every `after`,
// on each side of where those ends begin, it finds what a search of the whole list finds after `after`.
TEST(CompareIndex, FindsTheSameAfterEveryPlaceInTheList)
{
    const std::vector<std::shared_ptr<TDImage>> images = ImagesFor({64, 90, false, false, true});
    const TCompareList list(images, OptionsOf({64, 90, false, false, true}), TCompareList::TRoad::Indexed);
    ASSERT_TRUE(list.Indexed());
    for (int a = 0; a < list.Count(); ++a) {
        std::vector<int32_t> whole;
        list.IndexedCandidates(*list.At(a), -1, whole);
        for (int after = 0; after < list.Count(); ++after) {
            std::vector<int32_t> expected;
            std::copy_if(whole.begin(), whole.end(), std::back_inserter(expected),
                         [after](int32_t k) { return k > after; });
            std::vector<int32_t> candidates;
            list.IndexedCandidates(*list.At(a), after, candidates);
            ASSERT_EQ(candidates, expected) << "image " << a << " after " << after;
        }
    }
}

// Thresholds that leave no radius to prune with, grids of two sizes, stored sums that do not belong to their
// grid and noise without low-frequency structure take the pair-by-pair road. An image outside the list whose
// sums do not belong to its grid may match anything.
TEST(CompareIndex, TakesThePairByPairRoadWhereItCannotPay)
{
    const std::vector<std::shared_ptr<TDImage>> images = ImagesFor({64, 95, false, false, false});
    TCompareOptions options;
    options.Threshold = 0;
    EXPECT_FALSE(TCompareList(images, options, TCompareList::TRoad::Indexed).Indexed());
    options.Threshold = SimilarityThreshold(95);
    EXPECT_TRUE(TCompareList(images, options).Indexed());

    std::vector<std::shared_ptr<TDImage>> mixed = images;
    mixed.push_back(ImagesFor({48, 95, false, false, false}).front());
    EXPECT_FALSE(TCompareList(mixed, options, TCompareList::TRoad::Indexed).Indexed());

    const TCompareList list(images, options, TCompareList::TRoad::Indexed);
    auto outsider = ImagesFor({64, 95, false, false, false}).front();
    outsider->Signature = WithWrongSumOfSquares(*outsider->Signature);
    std::vector<int32_t> candidates;
    list.IndexedCandidates(*outsider, 10, candidates);
    EXPECT_EQ(candidates.size(), images.size() - 11);
    std::vector<std::shared_ptr<TDImage>> damaged = images;
    damaged.push_back(outsider);
    EXPECT_FALSE(TCompareList(damaged, options, TCompareList::TRoad::Indexed).Indexed());

    std::mt19937 random(3);
    std::uniform_int_distribution<int> value(0, TSignature::MaxCellValue);
    for (const auto& image : images)
        for (int slot : Slots)
            if (TSignature* signature = image->SignatureSlot(slot)->get()) {
                for (int i = 0; i < signature->Count(); ++i)
                    signature->Values()[i] = static_cast<uint16_t>(value(random));
                signature->UpdateSums();
            }
    EXPECT_FALSE(TCompareList(images, options).Indexed());
}
