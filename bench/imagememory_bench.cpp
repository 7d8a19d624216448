// Memory per image after a visual scan: the finder's records as a cached scan with the default variants
// (90, 180, 270, auto-crop) at precision 1 leaves them. Each record is made by the walk's constructor from a
// folder shared by 500 files, and gets the five signatures and quick hashes the cache road loads. Reports
// the resident growth and the heap bytes in use per image with every record alive (the most a scan holds,
// and what stays resident after it, as the allocator keeps freed blocks for reuse). Run each count in a
// process of its own (--benchmark_filter=/500000/) for the resident figure: a later run reuses the blocks an
// earlier one freed.
#include "base/direntry.h"
#include "engine/dfinder.h"
#include "model/signature.h"
#include "procstatus.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <random>

namespace {

constexpr int Resample = 64;
constexpr int FilesPerFolder = 500;
constexpr int Slots[] = {vtMain, vtRotate90, vtRotate180, vtRotate270, vtAutoCrop};

double HeapBytesInUse()
{
    return double(mallinfo2().uordblks);
}

void FillLikeACachedScan(TDFinder& finder, int count)
{
    std::mt19937 random(1);
    std::uniform_int_distribution<int> value(0, TSignature::MaxCellValue);
    QString folder;
    for (int i = 0; i < count; ++i) {
        if (i % FilesPerFolder == 0)
            folder = QStringLiteral("/home/someone/Pictures/%1/%2/").arg(2000 + i / 100000).arg(i / FilesPerFolder);
        TDirEntry entry;
        entry.Name = QStringLiteral("IMG_%1.JPG").arg(i % 100000, 5, 10, QLatin1Char('0'));
        entry.Size = 3000000 + i;
        entry.WriteTime = entry.CreationTime = entry.AccessTime = 132000000000000000 + i;
        auto image = std::make_shared<TDImage>(folder, entry, Resample);
        image->Width = 4000;
        image->Height = 3000;
        for (const int slot : Slots) {
            std::unique_ptr<TSignature>& signature = *image->SignatureSlot(slot);
            if (!signature)
                signature = std::make_unique<TSignature>(Resample);
            for (int cell = 0; cell < signature->Count(); ++cell)
                signature->Values()[cell] = static_cast<uint16_t>(value(random));
            signature->UpdateSums();
            image->QuickHash[static_cast<size_t>(slot)] = {random(), random()};
        }
        finder.Images.push_back(std::move(image));
    }
}

void BM_MemoryPerImage(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TDFinder finder;
        const double residentBefore = StatusKilobytes("VmRSS");
        const double heapBefore = HeapBytesInUse();
        FillLikeACachedScan(finder, count);
        state.counters["residentKiB/image"] = (StatusKilobytes("VmRSS") - residentBefore) / count;
        state.counters["heapBytes/image"] = (HeapBytesInUse() - heapBefore) / count;
    }
}

} // namespace

BENCHMARK(BM_MemoryPerImage)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
