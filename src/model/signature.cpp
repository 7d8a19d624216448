#include "model/signature.h"

#include "model/dotproduct.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int BlockSide = 4;
constexpr int BytesPerPixel = 3;
constexpr std::size_t ValuesAlignment = 32;

// Bytes of the stored form after the count: the values, then Sum and SumOfSquares.
qint64 StoredBodySize(int count)
{
    return qint64(count) * 2 + 4 + 8;
}

double SquaredSumPerCountOf(float sum, int count)
{
    return count > 0 ? double(sum) * double(sum) / count : 0.0;
}

// Aligned by hand inside a plain allocation, the address of which is kept just before the values:
// std::aligned_alloc costs several times a plain one, and a re-scan makes five signatures a file.
constexpr std::size_t AlignmentSlack = ValuesAlignment + sizeof(void*);

uint16_t* AllocateValues(int count)
{
    const std::size_t bytes = std::max<std::size_t>(std::size_t(count) * sizeof(uint16_t), 1);
    const std::size_t rounded = (bytes + ValuesAlignment - 1) / ValuesAlignment * ValuesAlignment;
    void* block = std::malloc(rounded + AlignmentSlack);
    if (!block)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(block) + sizeof(void*);
    auto* values = reinterpret_cast<uint16_t*>((start + ValuesAlignment - 1) / ValuesAlignment * ValuesAlignment);
    std::memcpy(reinterpret_cast<char*>(values) - sizeof(void*), &block, sizeof block);
    std::fill_n(values, rounded / sizeof(uint16_t), uint16_t(0));
    return values;
}

struct TStoredSums
{
    uint64_t Total = 0;
    uint64_t Squares = 0;
    uint32_t Largest = 0;
};

// Sums of the stored values, and whether one exceeds the largest a cell can hold. The values are
// little-endian, as is every x86-64 processor: eight at a time in vector registers, where each product
// and each pair's sum fits a 32-bit lane while no value exceeds MaxCellValue (a larger one rejects the
// record whatever the sums).
TStoredSums SumsOfStoredValues(const char* in, int count)
{
    TStoredSums sums;
    int i = 0;
#if defined(__SSE2__)
    const __m128i limit = _mm_set1_epi16(short(TSignature::MaxCellValue));
    const __m128i ones = _mm_set1_epi16(1);
    const __m128i zero = _mm_setzero_si128();
    __m128i over = zero;
    __m128i totals = zero;
    __m128i squares = zero;
    for (; i + 8 <= count; i += 8) {
        const __m128i values = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 2 * i));
        over = _mm_or_si128(over, _mm_subs_epu16(values, limit));
        totals = _mm_add_epi32(totals, _mm_madd_epi16(values, ones));
        const __m128i pairSquares = _mm_madd_epi16(values, values);
        squares = _mm_add_epi64(squares, _mm_unpacklo_epi32(pairSquares, zero));
        squares = _mm_add_epi64(squares, _mm_unpackhi_epi32(pairSquares, zero));
    }
    alignas(16) uint32_t totalLanes[4];
    alignas(16) uint64_t squareLanes[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(totalLanes), totals);
    _mm_store_si128(reinterpret_cast<__m128i*>(squareLanes), squares);
    sums.Total = uint64_t(totalLanes[0]) + totalLanes[1] + totalLanes[2] + totalLanes[3];
    sums.Squares = squareLanes[0] + squareLanes[1];
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(over, zero)) != 0xFFFF)
        sums.Largest = uint32_t(TSignature::MaxCellValue) + 1;
#endif
    for (; i < count; ++i) {
        const uint64_t value = qFromLittleEndian<quint16>(in + 2 * i);
        sums.Largest = std::max(sums.Largest, uint32_t(value));
        sums.Total += value;
        sums.Squares += value * value;
    }
    return sums;
}

uint16_t BlockSum(const uint8_t* pixels, std::ptrdiff_t stride, int cellRow, int cellColumn)
{
    int total = 0;
    for (int row = 0; row < BlockSide; ++row) {
        const uint8_t* pixel =
            pixels + (cellRow * BlockSide + row) * stride + cellColumn * BlockSide * BytesPerPixel;
        for (int byte = 0; byte < BlockSide * BytesPerPixel; ++byte)
            total += pixel[byte];
    }
    return static_cast<uint16_t>(total);
}

} // namespace

void TSignature::TAlignedFree::operator()(uint16_t* pointer) const
{
    void* block = nullptr;
    std::memcpy(&block, reinterpret_cast<const char*>(pointer) - sizeof(void*), sizeof block);
    std::free(block);
}

TSignature::TSignature(int resampleSize)
    : gridSize(std::max(resampleSize / BlockSide, 0)), count(gridSize * gridSize),
      values(AllocateValues(count))
{
}

void TSignature::BuildFromBitmap(const uint8_t* pixels, std::ptrdiff_t stride)
{
    for (int i = 0; i < gridSize; ++i)
        for (int j = 0; j < gridSize; ++j)
            values[i * gridSize + j] = BlockSum(pixels, stride, i, j);
    UpdateSums();
}

void TSignature::UpdateSums()
{
    // Integer totals are exact (the sum stays below 2^24, the squares' sum below 2^53), so converting
    // them equals accumulating step by step in single and double precision.
    uint64_t total = 0;
    uint64_t totalOfSquares = 0;
    for (int i = 0; i < count; ++i) {
        total += values[i];
        totalOfSquares += uint64_t(values[i]) * values[i];
    }
    sum = static_cast<float>(total);
    sumOfSquares = static_cast<double>(totalOfSquares);
    squaredSumPerCount = SquaredSumPerCountOf(sum, count);
    built = true;
}

bool TSignature::SaveToStream(QIODevice* device) const
{
    if (!device)
        return false;
    QByteArray bytes(4 + StoredBodySize(count), Qt::Uninitialized);
    char* out = bytes.data();
    qToLittleEndian<qint32>(count, out);
    qToLittleEndian<quint16>(values.get(), count, out + 4);
    out += 4 + 2 * qint64(count);
    qToLittleEndian<quint32>(std::bit_cast<quint32>(sum), out);
    qToLittleEndian<quint64>(std::bit_cast<quint64>(sumOfSquares), out + 4);
    return device->write(bytes) == bytes.size();
}

bool TSignature::LoadFromStream(QIODevice* device)
{
    if (!device)
        return false;
    const QByteArray bytes = device->read(StoredSize());
    return LoadFromBytes(bytes.constData(), bytes.size());
}

int64_t TSignature::StoredSize() const
{
    return 4 + StoredBodySize(count);
}

bool TSignature::LoadFromBytes(const char* data, int64_t size)
{
    if (size != StoredSize() || qFromLittleEndian<qint32>(data) != count)
        return false;
    // A record proves itself: every value in range, and the stored sums those of its values (a flipped bit in
    // a value or a sum would otherwise pair this picture with unrelated ones).
    const TStoredSums sums = SumsOfStoredValues(data + 4, count);
    const char* in = data + 4 + 2 * qint64(count);
    const float storedSum = std::bit_cast<float>(qFromLittleEndian<quint32>(in));
    const double storedSumOfSquares = std::bit_cast<double>(qFromLittleEndian<quint64>(in + 4));
    if (sums.Largest > MaxCellValue || storedSum != static_cast<float>(sums.Total) ||
        storedSumOfSquares != static_cast<double>(sums.Squares))
        return false;
    qFromLittleEndian<quint16>(data + 4, count, values.get());
    sum = storedSum;
    sumOfSquares = storedSumOfSquares;
    squaredSumPerCount = SquaredSumPerCountOf(sum, count);
    built = true;
    return true;
}

float TSignature::Correlate(const TSignature& other) const
{
    if (sumOfSquares == other.sumOfSquares)
        return 1.0f;
    if (count != other.count)
        return 0.0f;
    const double crossSum = static_cast<double>(DotProduct(values.get(), other.values.get(), count));
    const double numerator = crossSum - double(sum) * double(other.sum) / count;
    const double denominator =
        std::sqrt((sumOfSquares - squaredSumPerCount) * (other.sumOfSquares - other.squaredSumPerCount));
    if (denominator == 0.0)
        return 0.0f;
    return static_cast<float>(numerator / denominator);
}
