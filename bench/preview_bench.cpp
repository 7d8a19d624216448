// Holding the Down arrow over 1,000 result rows (500 groups of two 12-megapixel JPEGs) with the previews
// following the grid: how long the window is busy with one key at most, and how many pictures are decoded
// while the key is held and after it is let go.
#include "engine/dfinder.h"
#include "store/settings.h"
#include "ui/main/bottompagecontrol.h"
#include "ui/main/gridrows.h"
#include "ui/main/resultsmodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>

namespace {

constexpr int RowCount = 1000;
constexpr int PhotoCount = 8;
// A typical keyboard repeats a held key 30 times a second.
constexpr int RepeatMilliseconds = 33;

// Eight hues, 0 to 280, and bands shifted down by 11 pixels per photo make the files differ. The
// last band starts at x = 59 * 67 = 3953 and is clipped at the right edge, 4000.
QStringList MakePhotos(const QTemporaryDir& folder)
{
    QStringList paths;
    QImage photo(4000, 3000, QImage::Format_RGB888);
    for (int i = 0; i < PhotoCount; ++i) {
        QPainter painter(&photo);
        painter.fillRect(photo.rect(), QColor::fromHsv(i * 40, 200, 200));
        for (int band = 0; band < 60; ++band)
            painter.fillRect(band * 67, (band * 37 + i * 11) % 3000, 50, 400, QColor::fromHsv(band * 6, 255, 120));
        // Painting ends before the save, so the file is written from finished pixels.
        painter.end();
        paths << folder.filePath(QStringLiteral("photo%1.jpg").arg(i));
        photo.save(paths.back(), "JPG", 90);
    }
    return paths;
}

// Even rows open a group and odd rows join it, while the photos repeat every eight rows: rows 10
// and 11 form one group showing photo2 and photo3.
void FillFinder(TDFinder& finder, const QStringList& photos)
{
    for (int i = 0; i < RowCount; ++i) {
        if (i % 2 == 0)
            finder.NewGroup();
        auto image = std::make_shared<TDImage>(photos[i % photos.size()], 64);
        image->Group.store(finder.Groups.back().get());
        finder.Groups.back()->Append(image.get());
        // Moved last, since the group is given the raw pointer and the move empties the local one;
        // the finder's list keeps the image alive.
        finder.Images.push_back(std::move(image));
    }
}

// Runs the event loop for a while and returns the longest single pass through it.
qint64 RunEvents(int milliseconds)
{
    qint64 longest = 0;
    QElapsedTimer total;
    total.start();
    while (total.elapsed() < milliseconds) {
        QElapsedTimer pass;
        pass.start();
        // The 5 ms limit is only checked between events, so a pass much longer than that means a
        // single handler held the thread.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        longest = std::max(longest, pass.elapsed());
    }
    return longest;
}

void BM_HoldDownArrowThroughRows(benchmark::State& state)
{
    // Declared first and so destroyed last: the photos stay on disk until the controls that show
    // them are gone.
    QTemporaryDir folder;
    const QStringList photos = MakePhotos(folder);
    TDFinder finder;
    FillFinder(finder, photos);
    TSettings settings;
    TResultsModel model;
    model.Rebuild(finder, 0, false);
    QTableView grid;
    grid.setModel(&model);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    TGridRows rows(grid, model);
    // Outlives the page control whose callback refers to it, and is atomic so that the callback
    // may count from any thread.
    std::atomic<int> decodes = 0;
    TBottomPageControl pages(settings, rows, nullptr, [&decodes](const TPictureRequest& request) {
        ++decodes;
        return DecodePicture(request);
    });
    grid.resize(900, 500);
    pages.resize(900, 300);
    grid.show();
    pages.show();
    grid.setFocus();

    for (auto _ : state) {
        // Two seconds of events let the window and the first previews settle before the counter is
        // cleared.
        rows.SelectRow(0);
        RunEvents(2000);
        decodes = 0;
        qint64 longestKey = 0;
        qint64 longestPass = 0;
        for (int row = 1; row < RowCount; ++row) {
            QElapsedTimer key;
            key.start();
            // The final true marks the press as an auto-repeat, as for a held key.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(&grid, &press);
            longestKey = std::max(longestKey, key.elapsed());
            longestPass = std::max(longestPass, RunEvents(RepeatMilliseconds));
        }
        // Taken before the three seconds of settling, so the later subtraction separates the two
        // phases: 40 at release and 42 at the end give 2 decodes after release.
        const int whileHeld = decodes;
        RunEvents(3000);
        state.counters["LastRow"] = rows.SelectedRow();
        state.counters["LongestKeyMs"] = double(longestKey);
        state.counters["LongestEventPassMs"] = double(longestPass);
        state.counters["DecodesWhileHeld"] = whileHeld;
        state.counters["DecodesAfterRelease"] = decodes - whileHeld;
    }
}
// One iteration is enough: 999 keys at 33 ms plus the two waits already take about 38 seconds.
BENCHMARK(BM_HoldDownArrowThroughRows)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before the application object exists, because Qt picks its platform plugin
    // there. A value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
