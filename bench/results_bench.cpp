// The main window after a scan that found 1,000,000 duplicates in 200,000 groups of five: how long until the
// rows are painted, the longest event-loop pass while paging down and dragging the scroll bar to the end,
// and sorting by every column with and without keeping the groups together. For scale, the texts of every
// cell. The finder is filled synthetically; settings and caches live in a temporary folder.
#include "base/registry.h"
#include "engine/dfinder.h"
#include "store/settings.h"
#include "ui/main/mainform.h"
#include "ui/main/resultsgrid.h"
#include "ui/main/resultsmodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLocale>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

constexpr int GroupCount = 200000;
constexpr int GroupSize = 5;
constexpr int PageDowns = 300;
constexpr int DragSteps = 100;

// A fixed pseudo-random sequence, so every run sorts the same data.
uint32_t Mix(uint32_t value)
{
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

// Photo-archive paths about 80 characters long: a dated event folder per group and the copies of one picture
// in backup, edit and export folders beside the original.
QString PathOf(int group, int member)
{
    static const std::array<const char*, 8> Events = {
        "Lake Garda trip",      "Birthday Anna",    "Christmas", "Garden",
        "Wedding Tom and Lisa", "Hiking Dolomites", "Misc",      "School concert"};
    static const std::array<const char*, GroupSize> Copies = {"", "Backup/", "Edited/", "Export/Web/",
                                                              "Old phone/"};
    static const std::array<const char*, GroupSize> Suffixes = {"", " (1)", "-edited", "_web", "-2"};
    const uint32_t seed = Mix(uint32_t(group));
    const int year = 2004 + int(seed % 21);
    const QString folder = QStringLiteral("/home/ann/Pictures/Archive/%1/%1-%2-%3 %4/%5")
                               .arg(year)
                               .arg(1 + (seed >> 5) % 12, 2, 10, QLatin1Char('0'))
                               .arg(1 + (seed >> 9) % 28, 2, 10, QLatin1Char('0'))
                               .arg(QLatin1String(Events[(seed >> 14) % Events.size()]))
                               .arg(QLatin1String(Copies[size_t(member)]));
    const bool camera = (seed >> 20) % 3 == 0;
    const QString stem = camera ? QStringLiteral("DSC_%1").arg(Mix(seed) % 100000, 5, 10, QLatin1Char('0'))
                                : QStringLiteral("IMG_%1").arg(Mix(seed) % 100000, 5, 10, QLatin1Char('0'));
    const QString ext =
        member == 3 ? QStringLiteral(".jpg") : (camera ? QStringLiteral(".NEF") : QStringLiteral(".JPG"));
    return folder + stem + QLatin1String(Suffixes[size_t(member)]) + ext;
}

void FillFinder(TDFinder& finder)
{
    static const std::array<std::array<int, 2>, 4> Sizes = {
        {{6000, 4000}, {4000, 3000}, {1920, 1080}, {4032, 3024}}};
    // 2004-01-01 to about 2025 in file-time ticks.
    constexpr int64_t FirstTime = 127174176000000000;
    constexpr int64_t TimeSpan = 6600000000000000;
    for (int group = 0; group < GroupCount; ++group) {
        finder.NewGroup();
        for (int member = 0; member < GroupSize; ++member) {
            const uint32_t seed = Mix(uint32_t(group * GroupSize + member) ^ 0x9e3779b9U);
            auto image =
                std::make_shared<TDImage>(PathOf(group, member), 64, 500000 + int64_t(seed % 30000000),
                                          FirstTime + int64_t(uint64_t(Mix(seed)) * 1000003 % TimeSpan));
            const auto& size = Sizes[seed % Sizes.size()];
            image->Width = size[0];
            image->Height = size[1];
            image->Similarity = member == 0 ? 1.0f : 0.9f + float(seed % 1000) / 10000.0f;
            image->Group.store(finder.Groups.back().get());
            finder.Groups.back()->Append(image.get());
            finder.Images.push_back(std::move(image));
        }
    }
    finder.Total = int(finder.Images.size());
}

struct TWindow
{
    TMainForm Form;
    TResultsGrid* Grid = nullptr;
    TResultsModel* Model = nullptr;

    // The bench plays the scan thread: it fills the window's finder before the window takes the results.
    TDFinder& Finder() { return const_cast<TDFinder&>(Form.Finder()); }
    TSettings& Settings() { return const_cast<TSettings&>(Form.Settings()); }

    void Paint() const { benchmark::DoNotOptimize(Grid->grab()); }
};

QTemporaryDir& Sandbox()
{
    static QTemporaryDir folder;
    return folder;
}

// Made on first use, gone before the application object.
std::unique_ptr<TWindow> window;

TWindow& Window()
{
    if (!window) {
        window = std::make_unique<TWindow>();
        window->Grid = window->Form.findChild<TResultsGrid*>(QStringLiteral("DupGrid"));
        window->Model = window->Grid->ResultsModel();
        FillFinder(window->Finder());
        window->Form.resize(1280, 900);
        window->Form.show();
        QCoreApplication::processEvents();
    }
    return *window;
}

// The groups back in the order the scan made them, nothing checked, no sorted column: as a scan leaves them.
void ResetToScanOrder(TWindow& window)
{
    window.Model->Clear();
    window.Finder().SortGroups(skCreation, false);
    for (const auto& image : window.Finder().Images)
        image->CheckState = 0;
    window.Grid->SetSort(-1, false);
}

void ShowScanResults(TWindow& window)
{
    window.Form.ScanFinished(false);
    window.Form.DoAutoSelect2(TMainForm::TCheckSender::Scan);
    window.Paint();
}

// Sorting the window's results (ScanFinished's ResortResults) and the rows rebuilt from the groups, as the
// auto-check after a scan rebuilds them again: the time until the first screen of rows is painted.
void BM_ScanResultsAppear(benchmark::State& state)
{
    TWindow& window = Window();
    for (auto _ : state) {
        state.PauseTiming();
        ResetToScanOrder(window);
        state.ResumeTiming();
        ShowScanResults(window);
    }
    state.counters["Rows"] = window.Model->rowCount();
}
BENCHMARK(BM_ScanResultsAppear)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Handles what is pending and returns how long that took.
qint64 EventPass()
{
    QElapsedTimer pass;
    pass.start();
    QCoreApplication::processEvents();
    return pass.elapsed();
}

void BM_ScrollPageDownAndDrag(benchmark::State& state)
{
    TWindow& window = Window();
    if (window.Model->rowCount() == 0)
        ShowScanResults(window);
    TResultsGrid& grid = *window.Grid;
    for (auto _ : state) {
        grid.scrollToTop();
        grid.selectRow(0);
        grid.setFocus();
        EventPass();
        qint64 longestPage = 0;
        for (int page = 0; page < PageDowns; ++page) {
            QElapsedTimer pass;
            pass.start();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
            QCoreApplication::sendEvent(&grid, &press);
            EventPass();
            longestPage = std::max(longestPage, pass.elapsed());
        }
        QScrollBar& bar = *grid.verticalScrollBar();
        qint64 longestDrag = 0;
        bar.setSliderDown(true);
        for (int step = 1; step <= DragSteps; ++step) {
            QElapsedTimer pass;
            pass.start();
            bar.setSliderPosition(int(int64_t(bar.maximum()) * step / DragSteps));
            EventPass();
            longestDrag = std::max(longestDrag, pass.elapsed());
        }
        bar.setSliderDown(false);
        longestDrag = std::max(longestDrag, EventPass());
        state.counters["LongestPageDownMs"] = double(longestPage);
        state.counters["LongestDragStepMs"] = double(longestDrag);
        state.counters["AtEnd"] = bar.value() == bar.maximum();
    }
}
BENCHMARK(BM_ScrollPageDownAndDrag)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A click on a column header (args: column, keep the groups): from the scan's order until the sorted rows
// are painted, with the first row selected and reselected afterwards as the window does.
void BM_SortByColumn(benchmark::State& state)
{
    TWindow& window = Window();
    const int column = int(state.range(0));
    const bool keepGroups = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.Settings().PreserveGroupOrder = true;
        window.Grid->SetSort(TResultRows::colGroup, false);
        window.Form.ResortResults();
        window.Grid->selectRow(0);
        window.Settings().PreserveGroupOrder = keepGroups;
        state.ResumeTiming();
        window.Grid->SetSort(column, false);
        window.Form.ResortResults();
        window.Paint();
    }
    window.Settings().PreserveGroupOrder = true;
}
BENCHMARK(BM_SortByColumn)
    ->ArgNames({"column", "keepGroups"})
    ->ArgsProduct({{TResultRows::colFileName, TResultRows::colFolder, TResultRows::colDimensions,
                    TResultRows::colFileSize, TResultRows::colDateTime, TResultRows::colSimilarity,
                    TResultRows::colGroup},
                   {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_EveryCellText(benchmark::State& state)
{
    TWindow& window = Window();
    if (window.Model->rowCount() == 0)
        ShowScanResults(window);
    const TResultRows& rows = window.Model->Rows();
    for (auto _ : state) {
        qsizetype length = 0;
        for (int row = 0; row < rows.Count(); ++row) {
            for (int column = 1; column < TResultRows::ColumnCount; ++column)
                length += rows.Text(row, column).size();
        }
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_EveryCellText)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", Sandbox().filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CACHE_HOME", Sandbox().filePath(QStringLiteral("cache")).toUtf8());
    qputenv("HOME", Sandbox().path().toUtf8());
    QApplication app(argc, argv);
    // Names sort in the user's language: a real locale, not the machine's C locale, which compares plainly.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    {
        TRegistry registry;
        registry.WriteInteger(TSettings::SettingsKey(), QStringLiteral("LoadLastProject"), 0);
        registry.Save();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    return 0;
}
