// Auto-check after a scan of 100,000 duplicates in 20,000 groups of five, with an extension excluded and one
// folder of the list excluded from auto-check: the size-or-area rule and the date rule (the date rule turns
// every file time into local time).
#include "engine/autocheck.h"
#include "engine/dfinder.h"
#include "store/settings.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int ImageCount = 100000;
// Divides ImageCount evenly, so the last group is full too.
constexpr int GroupSize = 5;

// Groups take consecutive images: 0 to 4, 5 to 9 and so on. With i % 25, images 0 to 4 go to
// Holiday 2000 to 2004, so one group in five has a single image in the excluded folder.
void FillFinder(TDFinder& finder)
{
    finder.Folders.emplace_back(QStringLiteral("/home/ann/Pictures/"), 0u);
    finder.Folders.emplace_back(QStringLiteral("/home/ann/Pictures/Holiday 2003/"), 1u << ffExcludedFromAutoCheck);
    for (int i = 0; i < ImageCount; ++i) {
        if (i % GroupSize == 0)
            finder.NewGroup();
        const QString path = QStringLiteral("/home/ann/Pictures/Holiday %1/IMG_%2.%3")
                                 .arg(2000 + i % 25)
                                 .arg(i, 6, 10, QLatin1Char('0'))
                                 .arg(i % 7 == 0 ? QStringLiteral("PNG") : QStringLiteral("JPG"));
        // Sizes in a group differ by two bytes at most and repeat, while times rise with i and
        // never tie.
        auto image = std::make_shared<TDImage>(path, 64, 1000000 + i % 3, 133000000000000000 + i * 10000000LL);
        image->Width = i % 4 == 0 ? 3000 : 4000;
        image->Height = 3000;
        // Takes the raw pointer before the move below empties image; finder.Images keeps the
        // object alive.
        finder.Groups.back()->Append(image.get());
        finder.Images.push_back(std::move(image));
    }
}

struct TFixture
{
    TFixture()
    {
        // Must precede the TSettings construction, so that an XDG lookup made there finds the
        // temporary folder.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        settings = std::make_unique<TSettings>();
        settings->SetExcludeExt(QStringLiteral("*.png"));
        FillFinder(finder);
    }
    QTemporaryDir config;
    std::unique_ptr<TSettings> settings;
    TDFinder finder;
};

TFixture& Fixture()
{
    // Built on the first call, before the timed loop, then shared by both rules, so image state
    // left by one pass carries into the next.
    static TFixture fixture;
    return fixture;
}

void BM_AutoCheck(benchmark::State& state)
{
    TFixture& fixture = Fixture();
    const TAutoCheck autoCheck(int(state.range(0)), *fixture.settings, fixture.finder);
    for (auto _ : state)
        autoCheck.MarkGroups();
    state.counters["Images"] = ImageCount;
}

} // namespace

BENCHMARK(BM_AutoCheck)->Arg(acSmallerDimensionsOrSizes)->Arg(acOlderDates)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
