#include "base/murmurcrc32c.h"

#include "base/crc32c.h"
#include "base/murmurhash3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string NoiseBytes(size_t count)
{
    std::string bytes(count, '\0');
    uint32_t state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245 + 12345;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

} // namespace

// Both values must be exactly the two functions' over the whole run, whatever the length of the last
// piece, the alignment of the data and the CRC the run continues.
TEST(MurmurCrc32c, GivesTheValuesOfBothFunctionsOverTheWholeRun)
{
    const std::string bytes = NoiseBytes(70000);
    const struct
    {
        std::vector<size_t> pieces;
    } cases[] = {
        {{}},           {{0}},         {{1}},        {{3}},          {{4}},           {{5}},
        {{7}},          {{8}},         {{9}},        {{15}},         {{16}},          {{17}},
        {{8, 1}},       {{8, 3}},      {{8, 4}},     {{16, 8, 7}},   {{32768}},       {{65536, 3}},
        {{8, 0, 5}},    {{24, 24, 24, 24, 11}},      {{32768, 32768, 4433}},
    };
    for (const auto& c : cases)
        for (size_t offset = 0; offset < 8; offset += 3) {
            const char* data = bytes.data() + offset;
            TMurmurCrc32c run(32768, 0x1234abcd);
            size_t total = 0;
            for (const size_t piece : c.pieces) {
                run.Add(data + total, piece);
                total += piece;
            }
            EXPECT_EQ(run.Murmur(), MurmurHash3(data, total, 32768)) << total << " bytes at " << offset;
            EXPECT_EQ(run.Crc(), Crc32c(0x1234abcd, data, total)) << total << " bytes at " << offset;
        }
}
