/*
 * Measures the throughput of several CRC-32C routines, of MurmurHash3 and of both hashes taken in
 * one pass. Every benchmark reads the same 1 MiB of pseudo-random bytes from memory, so their
 * bytes-per-second figures compare directly.
 */
#include "base/crc32c.h"
#include "base/murmurcrc32c.h"
#include "base/murmurhash3.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr size_t BufferSize = 1 << 20;

const std::vector<uint8_t>& RandomBuffer()
{
    // Filled once, on the first call; callers fetch it before their timed loop, so the filling is
    // not measured.
    static const std::vector<uint8_t> buffer = [] {
        std::vector<uint8_t> bytes(BufferSize);
        // The fixed seed gives the same bytes in every run.
        std::mt19937 random(1);
        for (uint8_t& byte : bytes)
            byte = uint8_t(random());
        return bytes;
    }();
    return buffer;
}

template <uint32_t (*Crc)(uint32_t, const void*, size_t)> void BM_Crc32c(benchmark::State& state)
{
    const std::vector<uint8_t>& buffer = RandomBuffer();
    for (auto _ : state)
        benchmark::DoNotOptimize(Crc(0, buffer.data(), buffer.size()));
    // 1,000 iterations count as 1,048,576,000 bytes.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(buffer.size()));
}

void BM_Crc32cHardware(benchmark::State& state)
{
    // Tested before the first call, since an instruction the processor lacks would end the whole
    // process.
    if (!Crc32cHardwareAvailable()) {
        state.SkipWithError("no CRC-32C instruction on this processor");
        return;
    }
    BM_Crc32c<Crc32cHardware>(state);
}

void BM_MurmurHash3(benchmark::State& state)
{
    const std::vector<uint8_t>& buffer = RandomBuffer();
    for (auto _ : state)
        benchmark::DoNotOptimize(MurmurHash3(buffer.data(), buffer.size(), 0));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(buffer.size()));
}

// Both hashes of a chunk in one pass, as the identical-files compare takes them.
void BM_MurmurCrc32c(benchmark::State& state)
{
    const std::vector<uint8_t>& buffer = RandomBuffer();
    for (auto _ : state) {
        // A fresh object per iteration, so no state carries over from the previous pass.
        TMurmurCrc32c run(0, 0);
        run.Add(buffer.data(), buffer.size());
        benchmark::DoNotOptimize(run.Murmur());
        benchmark::DoNotOptimize(run.Crc());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(buffer.size()));
}

} // namespace

BENCHMARK(BM_Crc32cHardware);
BENCHMARK(BM_Crc32c<Crc32cSlicing8>)->Name("BM_Crc32cSlicing8");
BENCHMARK(BM_Crc32c<Crc32c>)->Name("BM_Crc32cChosen");
BENCHMARK(BM_MurmurHash3);
BENCHMARK(BM_MurmurCrc32c);

BENCHMARK_MAIN();
