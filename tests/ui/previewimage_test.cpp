/*
 * Checks three layers of picture preview: the zoom arithmetic, the background loader with its
 * queue rules, and the pane that shows what the loader delivers. The loader and the pane take the
 * decoder as a callable, so the tests can pass in TSlowDecoder and hold the worker inside a decode
 * while they queue, drop or clear requests. The order is to request, wait for the start where the
 * running file matters, queue more, then release and poll for the signals. Decoder state is shared
 * between the test and the worker and is guarded by a mutex.
 */
#include "ui/dialogs/loadimagethread.h"
#include "ui/dialogs/previewimage.h"
#include "ui/dialogs/zoomsteps.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

QString Fixture(const char* name)
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/imaging/") + QLatin1String(name);
}

// Sets the path alone; the other fields keep their defaults.
TPictureRequest Request(const QString& path)
{
    TPictureRequest request;
    request.Path = path;
    return request;
}

// A decoder that records what it decodes and holds the first decode until released, as a large file would.
class TSlowDecoder
{
public:
    // Runs on the loader's worker. The path is recorded before the wait, so WaitUntilStarted() can
    // return while this call is still held. Waiting gives up the mutex, which lets Release() and
    // Decoded() take it meanwhile. Once released, holding stays false, so later decodes pass
    // straight through.
    TDecodedPicture Decode(const TPictureRequest& request)
    {
        std::unique_lock guard(lock);
        decoded << request.Path;
        // Sticky: one decode on the main thread is enough to leave it true.
        onMainThread = onMainThread || std::this_thread::get_id() == mainThread;
        started.notify_all();
        // The predicate is tested before sleeping, so a Release() that came before the decode is
        // not lost, and a spurious wake-up does not end the wait.
        released.wait(guard, [this]() { return !holding; });
        TDecodedPicture picture;
        picture.Ok = true;
        picture.Image = QImage(8, 8, QImage::Format_RGB888);
        picture.Image.fill(Qt::red);
        return picture;
    }
    void WaitUntilStarted()
    {
        std::unique_lock guard(lock);
        started.wait(guard, [this]() { return !decoded.isEmpty(); });
    }
    void Release()
    {
        {
            const std::lock_guard guard(lock);
            holding = false;
        }
        released.notify_all();
    }
    QStringList Decoded()
    {
        const std::lock_guard guard(lock);
        return decoded;
    }

    // Written under the lock; the test reads it once the loader is idle.
    bool onMainThread = false;

private:
    std::mutex lock;
    std::condition_variable started;
    std::condition_variable released;
    bool holding = true;
    QStringList decoded;
    // Taken when the decoder is built, so a decoder has to be created on the test's own thread.
    const std::thread::id mainThread = std::this_thread::get_id();
};

// Stops at the first differing pixel. An image without pixels passes.
bool AllPixelsAre(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != colour)
                return false;
        }
    }
    return true;
}

} // namespace

class PreviewImageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this with ZoomSteps() by the _data suffix and runs that once per row; the
    // column names must match its QFETCH names.
    void ZoomSteps_data()
    {
        QTest::addColumn<bool>("zoomIn");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("expected");
        // A value between steps moves to the neighbouring one: 40 goes in to 50 and out to 33. A
        // rounded step counts as the step itself, so 33.3 goes out to 25, not 33. Above 100 the
        // steps are 100 wide, so 150 goes out to 50. The ends are 5 and 2050, and 2 is lifted to 5
        // even when zooming out.
        const struct
        {
            bool in;
            double from, expected;
        } cases[] = {
            {true, 33, 50},    {true, 40, 50},    {true, 33.3, 50}, {true, 66.7, 75},  {true, 2, 5},
            {true, 75, 100},   {true, 100, 200},  {true, 1950, 2050}, {true, 2050, 2050}, {false, 5, 5},
            {false, 2, 5},     {false, 40, 33},   {false, 33.3, 25}, {false, 100, 75}, {false, 150, 50},
            {false, 2000, 1900},
        };
        for (const auto& c : cases)
            QTest::addRow("%s %g", c.in ? "in" : "out", c.from) << c.in << c.from << c.expected;
    }
    void ZoomSteps()
    {
        QFETCH(bool, zoomIn);
        QFETCH(double, from);
        QFETCH(double, expected);
        QCOMPARE(zoomIn ? TZoomSteps::ZoomIn(from) : TZoomSteps::ZoomOut(from), expected);
    }

    void FitZoomShrinksLargeAndStretchesSmallOnlyWhenAsked()
    {
        const QSize area(200, 100);
        // The last two arguments allow shrinking and stretching. The tighter side decides: 400x100
        // in 200x100 allows 50% by width and 100% by height, giving 50; 50x50 allows 400% and
        // 200%, giving 200. When the needed direction is not allowed the result is 100.
        QCOMPARE(TZoomSteps::FitZoom({400, 100}, area, true, false), 50.0);
        QCOMPARE(TZoomSteps::FitZoom({400, 100}, area, false, true), 100.0);
        QCOMPARE(TZoomSteps::FitZoom({50, 50}, area, false, true), 200.0);
        QCOMPARE(TZoomSteps::FitZoom({50, 50}, area, true, false), 100.0);
    }

    // A, B and C queued while A decodes: after A only C is decoded, and never on the window's thread.
    void LoaderDecodesOnlyTheNewestOfTheQueuedRequests()
    {
        // Declared before the loader so that it is destroyed after it; the worker calls it through
        // a reference.
        TSlowDecoder decoder;
        TLoadImageThread loader(TLoadImageThread::TQueueRule::NewestOnly,
                                [&decoder](const TPictureRequest& request) { return decoder.Decode(request); });
        QSignalSpy loaded(&loader, &TLoadImageThread::Loaded);
        loader.Request(Request("A"));
        // Without this wait A could still be queued and be replaced by a newer request instead of
        // being the one that runs.
        decoder.WaitUntilStarted();
        QVERIFY(!loader.IsIdle());
        loader.Request(Request("B"));
        loader.Request(Request("C"));
        loader.Request(Request("D"));
        // Empties the queue of D but leaves the running A alone; the B and C that follow show that
        // the loader still accepts requests afterwards.
        loader.DropPending();
        loader.Request(Request("B"));
        loader.Request(Request("C"));
        decoder.Release();
        QTRY_COMPARE(loaded.count(), 2);
        // The signal count can reach 2 before the loader reports itself idle, so this is polled as
        // well.
        QTRY_VERIFY(loader.IsIdle());
        QCOMPARE(decoder.Decoded(), (QStringList{"A", "C"}));
        QVERIFY(!decoder.onMainThread);
        QCOMPARE(loaded.at(1).at(0).value<TPictureRequest>().Path, QStringLiteral("C"));
    }

    void ThumbnailLoaderDecodesEveryRequestInOrder()
    {
        TSlowDecoder decoder;
        TLoadImageThread loader(TLoadImageThread::TQueueRule::Every,
                                [&decoder](const TPictureRequest& request) { return decoder.Decode(request); });
        QSignalSpy loaded(&loader, &TLoadImageThread::Loaded);
        for (const char* path : {"A", "B", "C"})
            loader.Request(Request(path));
        // The worker may or may not have begun A by now; either way all three requests must be
        // kept.
        decoder.Release();
        QTRY_COMPARE(loaded.count(), 3);
        QCOMPARE(decoder.Decoded(), (QStringList{"A", "B", "C"}));
    }

    // The window closes only while its loaders are idle; a request that arrives after they stopped must not
    // keep it open.
    void AStoppedLoaderStaysIdle()
    {
        TLoadImageThread loader(TLoadImageThread::TQueueRule::NewestOnly,
                                [](const TPictureRequest&) { return TDecodedPicture{}; });
        loader.StopLoading();
        loader.Request(Request("late"));
        // Checked at once rather than polled: the late request must be refused, not merely
        // finished quickly.
        QVERIFY(loader.IsIdle());
    }

    // A missing or broken file after a good one leaves a plain area, not the previous picture.
    void FailureLeavesAnEmptyArea()
    {
        QTemporaryDir folder;
        // This file exists but cannot be decoded, whereas missing.png is never created, so the
        // loop covers both kinds of failure.
        const QString broken = folder.filePath(QStringLiteral("broken.jpg"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\xff\xd8\xff\xe0 not really a jpeg"));
        // Closing flushes the bytes to disk before the pane reads the file.
        file.close();

        TPreviewImage pane;
        pane.resize(120, 80);
        pane.show();
        QSignalSpy shown(&pane, &TPreviewImage::ImageShown);
        pane.Load(Fixture("quad.png"));
        QTRY_COMPARE(shown.count(), 1);
        QVERIFY(!pane.Picture().isNull());

        for (const QString& path : {broken, folder.filePath(QStringLiteral("missing.png"))}) {
            // The good picture is on show already, so wait for this load's own signal.
            const int loaded = shown.count();
            pane.Load(Fixture("quad.png"));
            QTRY_COMPARE(shown.count(), loaded + 1);
            QVERIFY(!pane.Picture().isNull());
            // Counted before Load() so that the signal cannot be missed. A failed load signals
            // too, which is how the test knows that it has ended.
            const int before = shown.count();
            pane.Load(path);
            QTRY_COMPARE(shown.count(), before + 1);
            QVERIFY(pane.Picture().isNull());
            // The failed path is still reported as the one shown, although there is no picture.
            QCOMPARE(pane.ShownPath(), path);
            QVERIFY(AllPixelsAre(pane.grab().toImage(), pane.palette().button().color()));
        }
    }

    // Clear with blanking empties the pane and drops the queue; the decode already running still shows.
    void ClearDropsQueuedFilesButLetsTheRunningOneShow()
    {
        TSlowDecoder decoder;
        TPreviewImage pane(nullptr, [&decoder](const TPictureRequest& request) { return decoder.Decode(request); });
        pane.resize(50, 50);
        QSignalSpy shown(&pane, &TPreviewImage::ImageShown);
        pane.Load(QStringLiteral("running"));
        // Makes sure that the first file is being decoded, as Clear() would otherwise drop it
        // along with the queued one.
        decoder.WaitUntilStarted();
        pane.Load(QStringLiteral("queued"));
        pane.Clear(true);
        QVERIFY(pane.Picture().isNull());
        QVERIFY(pane.Tag == nullptr);
        decoder.Release();
        QTRY_COMPARE(shown.count(), 1);
        // Waits for the queue to run dry, so that a wrongly kept second file would have been
        // recorded by the check below.
        QTRY_VERIFY(pane.IsIdle());
        QCOMPARE(decoder.Decoded(), QStringList{QStringLiteral("running")});
        QCOMPARE(pane.ShownPath(), QStringLiteral("running"));
        QVERIFY(!pane.Picture().isNull());
    }
};

QTEST_MAIN(PreviewImageTest)
#include "previewimage_test.moc"
