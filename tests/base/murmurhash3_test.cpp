/*
 * Checks the 32-bit MurmurHash3 against known results, then shows that the position of the data in
 * memory does not change the hash.
 */
#include "base/murmurhash3.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

TEST(MurmurHash3, MatchesPublishedVectors)
{
    // The lengths 0 to 4, 13 and 43 cover whole four-byte blocks as well as one, two or three
    // bytes left over.
    const struct
    {
        std::string_view text;
        uint32_t seed;
        uint32_t hash;
    } cases[] = {
        {"", 0, 0},
        {"", 1, 0x514E28B7},
        {"a", 0, 0x3C2569B2},
        {"ab", 0, 0x9BBFD75F},
        {"abc", 0, 0xB3DD93FA},
        {"aaaa", 0x9747B28C, 0x5A97808A},
        {"Hello, world!", 1234, 0xFAF6CDB3},
        {"The quick brown fox jumps over the lazy dog", 0, 0x2E4FF723},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MurmurHash3(c.text.data(), c.text.size(), c.seed), c.hash) << c.text << " seed " << c.seed;
}

TEST(MurmurHash3, DoesNotDependOnTheAlignmentOfTheData)
{
    const std::string text = "The quick brown fox jumps over the lazy dog";
    for (size_t offset = 1; offset < 8; ++offset) {
        // The dashes push the text 1 to 7 bytes along, and hashing starts just after them.
        const std::string shifted = std::string(offset, '-') + text;
        EXPECT_EQ(MurmurHash3(shifted.data() + offset, text.size(), 7),
                  MurmurHash3(text.data(), text.size(), 7));
    }
}
