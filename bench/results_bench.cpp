// The results grid after a scan of 100,000 duplicates in 50,000 groups of two: rebuilding the rows and
// painting the first screen of the window's grid, sorting by file name with and without keeping the groups,
// and, for scale, the texts of every cell.
#include "engine/dfinder.h"
#include "store/settings.h"
#include "ui/main/resultsgrid.h"
#include "ui/main/resultsmodel.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

constexpr int ImageCount = 100000;
constexpr int GroupSize = 2;

void FillFinder(TDFinder& finder)
{
    for (int i = 0; i < ImageCount; ++i) {
        if (i % GroupSize == 0)
            finder.NewGroup();
        const QString path = QStringLiteral("/home/ann/Pictures/Holiday %1/IMG_%2.JPG")
                                 .arg(2000 + i % 25)
                                 .arg(i, 6, 10, QLatin1Char('0'));
        auto image = std::make_shared<TDImage>(path, 64, 1000000 + i, 133000000000000000 + i * 10000000LL);
        image->Width = 4000;
        image->Height = 3000;
        image->Similarity = i % GroupSize == 0 ? 1.0f : 0.97f;
        image->Group.store(finder.Groups.back().get());
        finder.Groups.back()->Append(image.get());
        finder.Images.push_back(std::move(image));
    }
}

TDFinder& Finder()
{
    static TDFinder finder;
    if (finder.Images.empty())
        FillFinder(finder);
    return finder;
}

void BM_RowsAppear(benchmark::State& state)
{
    TResultsModel model;
    const TSettings settings;
    TResultsGrid view(&model, Finder(), settings);
    view.verticalHeader()->hide();
    // As in the window: the file names size their column.
    view.ApplyColumnSettings();
    view.resize(1200, 800);
    view.show();
    for (auto _ : state) {
        model.Rebuild(Finder(), 0, false);
        benchmark::DoNotOptimize(view.grab());
        state.PauseTiming();
        state.counters["Rows"] = model.rowCount();
        model.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RowsAppear)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SortRowsByName(benchmark::State& state)
{
    TResultRows rows;
    for (auto _ : state) {
        state.PauseTiming();
        rows.Build(Finder(), 0);
        state.ResumeTiming();
        rows.Sort(TResultRows::colFileName, true);
    }
}
BENCHMARK(BM_SortRowsByName)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keeping the groups: each group's members, then the groups by their first member, then new rows.
void BM_SortGroupsByName(benchmark::State& state)
{
    TResultRows rows;
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        Finder().SortGroups(skFileName, descending);
        rows.Build(Finder(), 0);
    }
}
BENCHMARK(BM_SortGroupsByName)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EveryCellText(benchmark::State& state)
{
    TResultRows rows;
    rows.Build(Finder(), 0);
    for (auto _ : state) {
        qsizetype length = 0;
        for (int row = 0; row < rows.Count(); ++row) {
            for (int column = 1; column < TResultRows::ColumnCount; ++column)
                length += rows.Text(row, column).size();
        }
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_EveryCellText)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
