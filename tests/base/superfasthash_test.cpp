#include "base/superfasthash.h"

#include <QString>
#include <gtest/gtest.h>

#include <string_view>

// Expected values were worked out step by step from the algorithm's published description, independently
// of this implementation; together they cover every remainder length (0 to 3 bytes after the blocks).
TEST(SuperFastHash, MatchesValuesWorkedOutFromTheAlgorithm)
{
    const struct
    {
        std::string_view text;
        uint32_t hash;
    } cases[] = {
        {"a", 0x115EA782},    {"ab", 0x516B8B44},      {"abc", 0xD2BE198A},
        {"abcd", 0xDAD8B8DB}, {"abcdefg", 0xF071C3ED}, {"Hello, world!", 0x5FF295A7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SuperFastHash(c.text.data(), c.text.size()), c.hash) << c.text;
}

TEST(SuperFastHash, NoBytesHashToZero)
{
    EXPECT_EQ(SuperFastHash("x", 0), 0u);
}

TEST(SuperFastHash, TextIsHashedAsItsUtf16CodeUnits)
{
    const QString key = QStringLiteral("ab");
    EXPECT_EQ(SuperFastHash(key.utf16(), 2 * size_t(key.size())), 0x3D5CD72Eu);
}
