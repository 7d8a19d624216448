#include "base/textsimilarity.h"

#include <gtest/gtest.h>

namespace {

struct TSimilarityCase
{
    const char* a;
    const char* b;
    double expected;
};

class TextSimilarityTest : public ::testing::TestWithParam<TSimilarityCase>
{
};

} // namespace

TEST_P(TextSimilarityTest, MatchesEditDistanceWithSwaps)
{
    const TSimilarityCase& c = GetParam();
    const QString a = QString::fromUtf8(c.a);
    const QString b = QString::fromUtf8(c.b);
    EXPECT_DOUBLE_EQ(TextSimilarity(a, b), c.expected);
    EXPECT_DOUBLE_EQ(TextSimilarity(b, a), c.expected);
}

const TSimilarityCase SimilarityCases[] = {
    {"Canon EOS 5D", "canon eos 5d", 1.0}, // letter case only: equal
    {"", "", 1.0},
    {"ab", "ba", 0.5},     // one swap costs 1
    {"flaw", "lawn", 0.5}, // one deletion and one insertion
    {"abcd", "acbd", 0.75},
    {"abc", "", 0.0},
    {"abc", "abcdef", 0.5},
    {"kitten", "sitting", 1.0 - 3.0 / 7.0},
    {"Nikon", "nikon D70", 1.0 - 5.0 / 9.0}, // letter case counts once the texts differ
    {"abcdef", "badcfe", 0.5},               // three swaps
    {"ca", "abc", 0.0},                      // a swapped pair is not edited again
};

INSTANTIATE_TEST_SUITE_P(Cases, TextSimilarityTest, ::testing::ValuesIn(SimilarityCases));
