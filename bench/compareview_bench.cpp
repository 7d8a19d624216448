// The compare view on 24-megapixel JPEGs: a picture decoded fitted to a 1280x800 pane and in full (the
// decoder worker's road, as the view takes it), one frame of a pane panned at 200 %, and a pair opened in
// the window until both pictures are on screen. Pin it to one core with taskset: the worker inherits it.
#include "model/dimage.h"
#include "engine/syncedzoom.h"
#include "ui/dialogs/comparehost.h"
#include "ui/dialogs/compareform.h"
#include "ui/dialogs/comparepane.h"
#include "ui/dialogs/decodepicture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

// Two 6000x4000 photos-like JPEGs at quality 90 (bands of colour over a gradient, not one flat colour).
const QStringList& Photos()
{
    static QStringList paths;
    if (!paths.isEmpty())
        return paths;
    for (int i = 0; i < 2; ++i) {
        QImage photo(6000, 4000, QImage::Format_RGB888);
        QPainter painter(&photo);
        QLinearGradient gradient(0, 0, 6000, 4000);
        gradient.setColorAt(0, QColor::fromHsv(i * 60, 180, 220));
        gradient.setColorAt(1, QColor::fromHsv(200, 160, 60));
        painter.fillRect(photo.rect(), gradient);
        for (int band = 0; band < 120; ++band)
            painter.fillRect(band * 50, (band * 97 + i * 13) % 4000, 35, 600, QColor::fromHsv(band * 3, 255, 140));
        painter.end();
        paths << Folder().filePath(QStringLiteral("photo%1.jpg").arg(i));
        photo.save(paths.back(), "JPG", 90);
    }
    return paths;
}

void DecodeAt(benchmark::State& state, QSize fit)
{
    TPictureRequest request;
    request.Path = Photos()[0];
    request.FitSize = fit;
    for (auto _ : state) {
        const TDecodedPicture picture = DecodePicture(request);
        benchmark::DoNotOptimize(picture.Image.bits());
        state.counters["Width"] = picture.Image.width();
    }
}

void BM_DecodeFittedToPane(benchmark::State& state)
{
    DecodeAt(state, QSize(1280, 800));
}
BENCHMARK(BM_DecodeFittedToPane)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DecodeFull(benchmark::State& state)
{
    DecodeAt(state, {});
}
BENCHMARK(BM_DecodeFull)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// One frame of a 1280x800 pane showing the full 24-megapixel picture at 200 %, scrolled a little each frame.
void BM_PaneFrameAt200Percent(benchmark::State& state)
{
    TPictureRequest request;
    request.Path = Photos()[0];
    const QImage picture = DecodePicture(request).Image;
    TSyncedZoom zoom;
    TComparePane pane(zoom, 0);
    pane.resize(1280, 800);
    pane.SetPicture(picture);
    zoom.SetPane(0, QSizeF(picture.size()), QSizeF(pane.size()));
    zoom.SetPane(1, QSizeF(picture.size()), QSizeF(pane.size()));
    zoom.SetZoom(200);
    QImage frame(pane.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        zoom.PanBy(0, QPointF(-7, -3));
        pane.render(&frame);
        benchmark::DoNotOptimize(frame.bits());
    }
}
BENCHMARK(BM_PaneFrameAt200Percent)->Unit(benchmark::kMillisecond);

class TBenchHost : public TCompareHost
{
public:
    std::vector<std::vector<TDImage*>> Groups() const override { return {}; }
    void CheckChanged(TDImage*) override {}
    void KeptBoth(TDImage*, TDImage*) override {}
};

// A pair opened in a 1280x800 window: from the call until both fitted pictures and their facts are shown.
// The two swap places every time, so that neither side keeps its picture.
void BM_OpenPairUntilShown(benchmark::State& state)
{
    TBenchHost host;
    TDImage left(Photos()[0], 8), right(Photos()[1], 8);
    TCompareForm form(host);
    form.resize(1280, 800);
    form.show();
    bool swapped = false;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        form.ShowPair(swapped ? &right : &left, swapped ? &left : &right);
        swapped = !swapped;
        while (!form.BothLoaded())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_OpenPairUntilShown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
