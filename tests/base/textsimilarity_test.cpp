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

INSTANTIATE_TEST_SUITE_P(
    Cases, TextSimilarityTest,
    ::testing::Values(TSimilarityCase{"Canon EOS 5D", "canon eos 5d", 1.0}, // case only: equal
                      TSimilarityCase{"", "", 1.0},
                      TSimilarityCase{"ab", "ba", 0.5},                    // one swap costs 1
                      TSimilarityCase{"flaw", "lawn", 0.5},                // delete and insert
                      TSimilarityCase{"abcd", "acbd", 0.75},               // swap inside common ends
                      TSimilarityCase{"abc", "", 0.0},
                      TSimilarityCase{"abc", "abcdef", 0.5},               // pure suffix insertion
                      TSimilarityCase{"kitten", "sitting", 1.0 - 3.0 / 7.0},
                      TSimilarityCase{"Nikon", "nikon D70", 1.0 - 5.0 / 9.0}, // case counts inside
                      TSimilarityCase{"abcdef", "badcfe", 0.5},            // three swaps
                      TSimilarityCase{"ca", "abc", 0.0})); // a swapped pair is not edited again
