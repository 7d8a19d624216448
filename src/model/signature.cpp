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
    const char* in = data + 4;
    uint64_t total = 0;
    uint64_t totalOfSquares = 0;
    bool inRange = true;
    for (int i = 0; i < count; ++i) {
        const uint64_t value = qFromLittleEndian<quint16>(in + 2 * i);
        inRange &= value <= MaxCellValue;
        total += value;
        totalOfSquares += value * value;
    }
    in += 2 * qint64(count);
    const float storedSum = std::bit_cast<float>(qFromLittleEndian<quint32>(in));
    const double storedSumOfSquares = std::bit_cast<double>(qFromLittleEndian<quint64>(in + 4));
    if (!inRange || storedSum != static_cast<float>(total) ||
        storedSumOfSquares != static_cast<double>(totalOfSquares))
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
