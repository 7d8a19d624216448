/*
 * Checks how a TSignature is built from a 24-bit bitmap, how its sums are kept and how it is
 * written to and read from a stream. Helpers make flat bitmaps and random signatures, and turn a
 * signature into bytes and back through a QBuffer. The tests compare cells and sums with values
 * worked out by hand. Loading is also tried with damaged records, which must be refused without
 * changing the target.
 */
#include "model/signature.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

// A 24-bit bitmap of side x side pixels whose rows carry three padding bytes of 0xFF.
struct TBitmap
{
    // A side of 48 gives a stride of 48 * 3 + 3 = 147 bytes and 48 * 147 = 7056 bytes in all. The
    // padding differs from most pixel data, so code that ignores the stride gets wrong cells.
    explicit TBitmap(int side) : Stride(side * 3 + 3), Pixels(side * Stride, 0xFF) {}
    uint8_t* Pixel(int row, int column) { return &Pixels[row * Stride + column * 3]; }

    // Must stay declared before Pixels: members are initialised in this order, and the size of
    // Pixels is computed from Stride.
    std::ptrdiff_t Stride;
    std::vector<uint8_t> Pixels;
};

TBitmap FlatBitmap(int side, uint8_t red, uint8_t green, uint8_t blue)
{
    TBitmap bitmap(side);
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            uint8_t* pixel = bitmap.Pixel(row, column);
            pixel[0] = red;
            pixel[1] = green;
            pixel[2] = blue;
        }
    return bitmap;
}

// The same size and seed give the same signature again, which lets a test rebuild an expected
// value instead of copying one.
TSignature RandomSignature(int resampleSize, unsigned seed)
{
    TSignature signature(resampleSize);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> value(0, TSignature::MaxCellValue);
    for (int i = 0; i < signature.Count(); ++i)
        signature.Values()[i] = static_cast<uint16_t>(value(random));
    // Writing through Values() leaves the sums as they were, so they have to be brought up to date
    // by hand.
    signature.UpdateSums();
    return signature;
}

QByteArray Stored(const TSignature& signature)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(signature.SaveToStream(&buffer));
    return bytes;
}

bool Load(TSignature& signature, const QByteArray& bytes)
{
    // QBuffer takes a pointer to a byte array it may change, so it gets a copy of the const
    // argument.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return signature.LoadFromStream(&buffer);
}

// Compares bit patterns instead of numbers, so even 0.0 and -0.0 would count as different. The
// ASSERT leaves only this helper, before memcmp could read past the shorter signature; the calling
// test goes on.
void ExpectSameBits(const TSignature& a, const TSignature& b)
{
    ASSERT_EQ(a.Count(), b.Count());
    EXPECT_EQ(std::memcmp(a.Values(), b.Values(), a.Count() * sizeof(uint16_t)), 0);
    EXPECT_EQ(std::bit_cast<uint32_t>(a.Sum()), std::bit_cast<uint32_t>(b.Sum()));
    EXPECT_EQ(std::bit_cast<uint64_t>(a.SumOfSquares()), std::bit_cast<uint64_t>(b.SumOfSquares()));
    EXPECT_EQ(std::bit_cast<uint64_t>(a.SquaredSumPerCount()),
              std::bit_cast<uint64_t>(b.SquaredSumPerCount()));
}

} // namespace

TEST(Signature, GridFollowsTheResampleSize)
{
    const struct
    {
        int ResampleSize, GridSize, Count;
    } cases[] = {{48, 12, 144}, {64, 16, 256}, {96, 24, 576}, {128, 32, 1024}};
    // The grid side is the resample size divided by 4, and Count is its square: 96 / 4 = 24 and 24
    // * 24 = 576.
    for (const auto& c : cases) {
        const TSignature signature(c.ResampleSize);
        EXPECT_EQ(signature.GridSize(), c.GridSize);
        EXPECT_EQ(signature.Count(), c.Count);
        // 32 bytes is the width of an AVX2 register, which aligned loads require.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(signature.Values()) % 32, 0u);
    }
}

// A signature holds an image only once it is built, loaded or given values; before that its cells are 0.
TEST(Signature, IsBuiltOnlyOnceFilledFromAnImageOrAStream)
{
    const TSignature fresh(64);
    EXPECT_FALSE(fresh.IsBuilt());
    EXPECT_TRUE(std::all_of(fresh.Values(), fresh.Values() + fresh.Count(), [](uint16_t v) { return v == 0; }));

    TSignature built(48);
    TBitmap bitmap = FlatBitmap(48, 1, 2, 3);
    built.BuildFromBitmap(bitmap.Pixels.data(), bitmap.Stride);
    EXPECT_TRUE(built.IsBuilt());

    TSignature loaded(64);
    // The four bytes are the little-endian count 256, right for this grid, but no values follow. A
    // failed load must not mark the signature as built.
    EXPECT_FALSE(Load(loaded, QByteArray("\x00\x01\x00\x00", 4)));
    EXPECT_FALSE(loaded.IsBuilt());
    EXPECT_TRUE(Load(loaded, Stored(RandomSignature(64, 7))));
    EXPECT_TRUE(loaded.IsBuilt());
}

TEST(Signature, CellsSumTheirBlocksRowByRow)
{
    // Pixel (r, c) has bytes (2r, c, 0), so cell (i, j) sums to 4 * 2 * (16i + 6) + 4 * (16j + 6) = 128i +
    // 64j + 72.
    TBitmap bitmap(48);
    // Cell (0, 0) covers rows and columns 0 to 3: the first byte adds 4 * 2 * (0 + 1 + 2 + 3) = 48
    // and the second 4 * 6 = 24, together 72.
    for (int row = 0; row < 48; ++row)
        for (int column = 0; column < 48; ++column) {
            uint8_t* pixel = bitmap.Pixel(row, column);
            pixel[0] = static_cast<uint8_t>(2 * row);
            pixel[1] = static_cast<uint8_t>(column);
            pixel[2] = 0;
        }
    TSignature signature(48);
    signature.BuildFromBitmap(bitmap.Pixels.data(), bitmap.Stride);
    double sum = 0;
    double sumOfSquares = 0;
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            const int expected = 128 * i + 64 * j + 72;
            ASSERT_EQ(signature.Values()[i * 12 + j], expected) << "cell " << i << ", " << j;
            sum += expected;
            sumOfSquares += double(expected) * expected;
        }
    // The total is a whole number below 2^24, so a float holds it exactly and equality is a fair
    // test.
    EXPECT_EQ(signature.Sum(), 162432.0f);
    EXPECT_EQ(signature.Sum(), float(sum));
    EXPECT_EQ(signature.SumOfSquares(), sumOfSquares);
    EXPECT_EQ(signature.SquaredSumPerCount(), 162432.0 * 162432.0 / 144);
}

TEST(Signature, FlatColourGivesEqualCellsWithoutSpread)
{
    for (const uint8_t level : {uint8_t(0), uint8_t(77), uint8_t(255)}) {
        const TBitmap bitmap = FlatBitmap(128, level, level, 255 - level);
        TSignature signature(128);
        signature.BuildFromBitmap(bitmap.Pixels.data(), bitmap.Stride);
        // A cell adds up three channels of 4 * 4 pixels. Level 77 gives 16 * (77 + 77 + 178) =
        // 5312.
        const uint16_t cell = static_cast<uint16_t>(16 * (2 * level + 255 - level));
        for (int i = 0; i < signature.Count(); ++i)
            ASSERT_EQ(signature.Values()[i], cell);
        // With n equal cells c, both sides are n * c * c. Dividing by 1024 is exact in binary, so
        // no rounding gets between them.
        EXPECT_EQ(signature.SumOfSquares(), signature.SquaredSumPerCount());
    }
}

TEST(Signature, WhiteCellsReachTheLargestValue)
{
    const TBitmap bitmap = FlatBitmap(64, 255, 255, 255);
    TSignature signature(64);
    signature.BuildFromBitmap(bitmap.Pixels.data(), bitmap.Stride);
    // 16 pixels times 3 channels times 255 is 12240, the upper limit that loading checks against.
    EXPECT_EQ(signature.Values()[255], TSignature::MaxCellValue);
    EXPECT_EQ(signature.Sum(), 256.0f * 12240);
}

TEST(Signature, StoredFormIsLittleEndianCountValuesSumAndSumOfSquares)
{
    // A resample size of 8 gives a 2 x 2 grid, small enough to write its whole record out below.
    TSignature signature(8);
    const uint16_t values[] = {1, 0x0203, 12240, 0};
    std::memcpy(signature.Values(), values, sizeof(values));
    signature.UpdateSums();
    const unsigned char expected[] = {
        0x04, 0x00, 0x00, 0x00,                         // Count 4
        0x01, 0x00, 0x03, 0x02, 0xD0, 0x2F, 0x00, 0x00, // values
        0x00, 0x50, 0x47, 0x46,                         // Sum 12756.0f
        0x00, 0x00, 0x00, 0x14, 0x2A, 0xE4, 0xA1, 0x41, // SumOfSquares 150082826.0
    };
    EXPECT_EQ(Stored(signature), QByteArray(reinterpret_cast<const char*>(expected), sizeof(expected)));
}

TEST(Signature, RoundTripIsBitForBit)
{
    for (const int size : {48, 64, 96, 128}) {
        const TSignature original = RandomSignature(size, size);
        const QByteArray bytes = Stored(original);
        // The 16 bytes around the values are 4 for the count, 4 for Sum and 8 for SumOfSquares.
        EXPECT_EQ(bytes.size(), 16 + 2 * original.Count());
        TSignature loaded(size);
        ASSERT_TRUE(Load(loaded, bytes));
        ExpectSameBits(loaded, original);
    }
}

TEST(Signature, DamagedOrForeignRecordsAreRefusedAndLeaveTheSignatureAlone)
{
    const TSignature original = RandomSignature(48, 1);
    const QByteArray bytes = Stored(original);
    QByteArray tooLarge = bytes;
    tooLarge[4 + 2 * 7] = char(0xD1); // value 7 becomes 0x2FD1 = 12241
    tooLarge[4 + 2 * 7 + 1] = char(0x2F);
    // A value beyond any cell with sums that agree with it: only the range check refuses it, also where
    // a 16-bit lane would read it as negative.
    const auto summedOver = [&bytes, &original](uint16_t value) {
        // Value i starts at byte 4 + 2 * i, after the count, with its low byte first.
        QByteArray copy = bytes;
        copy[4 + 2 * 9] = char(value & 0xFF);
        copy[4 + 2 * 9 + 1] = char(value >> 8);
        uint64_t total = 0;
        uint64_t squares = 0;
        for (int i = 0; i < original.Count(); ++i) {
            // The casts to uint8_t matter where char is signed: a byte such as 0xD0 would
            // otherwise turn into a huge number.
            const uint64_t v = uint8_t(copy[4 + 2 * i]) | uint64_t(uint8_t(copy[4 + 2 * i + 1])) << 8;
            total += v;
            squares += v * v;
        }
        const float sum = float(total);
        const double sumOfSquares = double(squares);
        // With 144 values, Sum lies at byte 292 and SumOfSquares at 296, so the record is 304
        // bytes long.
        std::memcpy(copy.data() + 4 + 2 * original.Count(), &sum, 4);
        std::memcpy(copy.data() + 8 + 2 * original.Count(), &sumOfSquares, 8);
        return copy;
    };
    // One flipped bit that leaves every value in range: in a value, in Sum, in SumOfSquares.
    const auto flipped = [&bytes](qsizetype at, int bit) {
        QByteArray copy = bytes;
        copy[at] = char(copy[at] ^ (1 << bit));
        return copy;
    };
    const qsizetype sums = 4 + 2 * qsizetype(original.Count());
    // The flip in value 11 shifts the total by 1. A total of at most 144 * 12240 = 1762560 is
    // exact as a float, so the stored Sum no longer agrees.
    const QByteArray damaged[] = {
        flipped(4 + 2 * 11, 0),
        flipped(sums + 1, 3),
        flipped(sums + 4 + 2, 5),
        QByteArray(),                   // nothing to read
        bytes.left(3),                  // count cut short
        bytes.left(bytes.size() - 1),   // SumOfSquares cut short
        bytes.left(4 + 2 * 100),        // values cut short
        Stored(RandomSignature(64, 2)), // another precision level
        tooLarge,
        summedOver(TSignature::MaxCellValue + 1),
        summedOver(0x8000),
        summedOver(0xFFFF),
    };
    for (const QByteArray& record : damaged) {
        // The target starts out filled, so a load that writes cells before it has checked the
        // record would show up.
        TSignature target = RandomSignature(48, 3);
        const TSignature before = RandomSignature(48, 3);
        EXPECT_FALSE(Load(target, record)) << record.size() << " bytes";
        ExpectSameBits(target, before);
    }
}

TEST(Signature, MissingDeviceDoesNothing)
{
    TSignature signature = RandomSignature(48, 4);
    EXPECT_FALSE(signature.SaveToStream(nullptr));
    EXPECT_FALSE(signature.LoadFromStream(nullptr));
    ExpectSameBits(signature, RandomSignature(48, 4));
}
