// Saving and loading a project of 100,000 images in 20,000 groups of five. Besides the time, each benchmark
// reports the peak resident memory of the process (VmHWM) and how far the operation raised it above the
// memory held before it ran.
#include "engine/dfinder.h"
#include "store/project.h"

#include "procstatus.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// 100,000 divides evenly by 5, so the fill below makes 20,000 full groups; another count could
// leave the last group short.
constexpr int ImageCount = 100000;
constexpr int GroupSize = 5;
constexpr int Resample = 64;

// Lowers the peak to the current resident size, so that VmHWM afterwards is the peak of what follows.
void ResetPeakMemory()
{
    // On Linux, writing 5 here resets VmHWM. The stream is a temporary, so it is flushed and
    // closed at the end of this statement, and the reset is done before the caller starts its
    // loop.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Call it after the timed loop, with a VmRSS figure in kilobytes read just before ResetPeakMemory.
// A peak of 512000 over 204800 before gives 500 and a rise of 300.
void ReportMemory(benchmark::State& state, double residentBefore)
{
    const double peak = StatusKilobytes("VmHWM");
    state.counters["VmHWM_MB"] = peak / 1024;
    state.counters["PeakRise_MB"] = (peak - residentBefore) / 1024;
}

// Expects an empty finder. The finder's Images hold the shared pointers, while each group is
// handed a plain pointer to the same image.
void FillFinder(TDFinder& finder)
{
    for (int i = 0; i < ImageCount; ++i) {
        // True at 0, 5, 10 and so on, so the first pass already opens a group and Groups.back()
        // below is valid.
        if (i % GroupSize == 0)
            finder.NewGroup();
        // Image 7 becomes "Holiday 2007/Camera & Phone/IMG_000007.JPG". The number keeps every
        // path distinct, and the ampersand is a character that XML text has to escape.
        const QString path = QStringLiteral("/home/ann/Pictures/Holiday %1/Camera & Phone/IMG_%2.JPG")
                                 .arg(2000 + i % 25)
                                 .arg(i, 6, 10, QLatin1Char('0'));
        auto image = std::make_shared<TDImage>(path, Resample, 1000000 + i, 133000000000000000 + i);
        image->Width = 4000;
        image->Height = 3000;
        image->CheckState = i % 3;
        // The first of each group gets 1.0, the others 0.951 to 0.999: image 7 gets 0.95 + 7/1000
        // = 0.957.
        image->Similarity = i % GroupSize == 0 ? 1.0f : 0.95f + float(i % 50) / 1000;
        image->CreationTime = 132000000000000000 + i;
        image->AccessTime = 134000000000000000 + i;
        image->Group.store(finder.Groups.back().get());
        // Must come before the move below, which leaves the local pointer empty.
        finder.Groups.back()->Append(image.get());
        finder.Images.push_back(std::move(image));
    }
    finder.Folders = {{QStringLiteral("/home/ann/Pictures/"), 0}};
}

QTemporaryDir& Folder()
{
    // Made on the first call and removed with its files at program exit, so the benchmarks share
    // one folder and each picks its own file name, except that saving and loading both use
    // ProjectPath().
    static QTemporaryDir folder;
    return folder;
}

QString ProjectPath()
{
    return Folder().filePath(QStringLiteral("bench.pelrx"));
}

void BM_SaveProject(benchmark::State& state)
{
    TDFinder finder;
    FillFinder(finder);
    TProject project;
    project.FileName = ProjectPath();
    // Read once the finder is filled, so the reported rise leaves out the images themselves and
    // shows what saving adds.
    const double before = StatusKilobytes("VmRSS");
    ResetPeakMemory();
    for (auto _ : state) {
        QString error;
        if (!project.Save(finder, error))
            state.SkipWithError(error.toStdString().c_str());
    }
    ReportMemory(state, before);
    state.counters["FileSize_MB"] = double(QFile(ProjectPath()).size()) / (1024 * 1024);
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadProject(benchmark::State& state)
{
    {
        // The inner block destroys this source finder before the baseline is read; otherwise its
        // images would still be held while the loads are measured.
        TDFinder finder;
        FillFinder(finder);
        TProject project;
        QString error;
        if (!project.SaveAs(ProjectPath(), finder, error))
            state.SkipWithError(error.toStdString().c_str());
    }
    const double before = StatusKilobytes("VmRSS");
    ResetPeakMemory();
    for (auto _ : state) {
        // On the heap so that it can be destroyed at a chosen point: the reset below runs with the
        // timer paused, keeping the freeing of 100,000 images out of the load time.
        auto finder = std::make_unique<TDFinder>();
        TProject project;
        QString error;
        if (!project.Load(ProjectPath(), *finder, Resample, error))
            state.SkipWithError(error.toStdString().c_str());
        benchmark::DoNotOptimize(finder->Images.size());
        state.PauseTiming();
        finder.reset();
        state.ResumeTiming();
    }
    ReportMemory(state, before);
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- Hostile projects: each must be refused or loaded in time that grows with the file's size ----

// The project file of an XML text, scrambled as the format says.
void WriteProjectXml(const QString& path, QString text)
{
    // The key alternates with the position, and index 0 takes the odd key, as if counted from one.
    // The XOR works on UTF-16 units, before the conversion to UTF-8.
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(text[i].unicode() ^ (i % 2 == 0 ? TProject::ScrambleKeyOdd : TProject::ScrambleKeyEven)));
    const QByteArray body = TProject::ScrambleMarker + text.toUtf8();
    const auto length = static_cast<uint32_t>(body.size());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // Lowest byte first: a length of 0x00012345 is written as 45 23 01 00. It counts the bytes of
    // the marker and the encoded text, not these four.
    for (int i = 0; i < 4; ++i)
        file.putChar(char((length >> (8 * i)) & 0xFF));
    file.write(body);
}

QString HostileXml(const QString& groups)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Project><CacheName>c</CacheName>") + groups +
           QStringLiteral("<Folders><Folder V=\"0\">/p/</Folder></Folders></Project>");
}

// Both arguments go in unescaped, so they must already be valid XML; extra is a run of whole
// attributes.
QString ImageXml(const QString& path, const QString& extra = {})
{
    return QStringLiteral("<I FS=\"1\" W=\"2\" H=\"3\" FN=\"") + path +
           QStringLiteral("\" C=\"0\" S=\"100\" CFD64=\"0,0\" FD64=\"0,0\" AFD64=\"0,0\" ") + extra +
           QStringLiteral("/>");
}

// Either outcome can be the right one: the run is marked as failed only when Load's result differs
// from expectLoaded. The finder lives inside the loop, so its destruction is timed too.
void LoadOnce(benchmark::State& state, const QString& path, bool expectLoaded)
{
    const double before = StatusKilobytes("VmRSS");
    ResetPeakMemory();
    for (auto _ : state) {
        TDFinder finder;
        TProject project;
        QString error;
        int reports = 0;
        const bool loaded = project.Load(path, finder, Resample, error, [&reports](int) { ++reports; });
        if (loaded != expectLoaded)
            state.SkipWithError(error.toStdString().c_str());
        state.counters["ProgressReports"] = reports;
    }
    ReportMemory(state, before);
    state.counters["FileSize_MB"] = double(QFile(path).size()) / (1024 * 1024);
}

// One element with range(0) attributes: refused, in time linear in the file.
void BM_LoadManyAttributes(benchmark::State& state)
{
    QString extra;
    // Numbered names A0, A1 and so on, because XML forbids repeating an attribute and a repeat
    // would make the text malformed.
    for (int64_t i = 0; i < state.range(0); ++i)
        extra += QStringLiteral("A%1=\"1\" ").arg(i);
    const QString path = Folder().filePath(QStringLiteral("attributes.pelrx"));
    WriteProjectXml(path, HostileXml(QStringLiteral("<G ID=\"1\">") + ImageXml(QStringLiteral("/p/a.jpg"), extra) +
                                     QStringLiteral("</G>")));
    LoadOnce(state, path, false);
}
// The counts grow by 4 and then by 25, so time linear in the file should grow by roughly the same
// factors.
BENCHMARK(BM_LoadManyAttributes)->Arg(10000)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A member whose name is 100 MB long: refused.
void BM_LoadHugeName(benchmark::State& state)
{
    const QString path = Folder().filePath(QStringLiteral("name.pelrx"));
    WriteProjectXml(path, HostileXml(QStringLiteral("<G ID=\"1\">") +
                                     ImageXml(QStringLiteral("/p/") + QString(100 * 1024 * 1024, QLatin1Char('n')) +
                                              QStringLiteral(".jpg")) +
                                     QStringLiteral("</G>")));
    LoadOnce(state, path, false);
}
BENCHMARK(BM_LoadHugeName)->Unit(benchmark::kMillisecond)->Iterations(1);

// A large valid project, 300,000 groups of two: loads, reporting its progress as it goes.
void BM_Load300000Groups(benchmark::State& state)
{
    QString groups;
    // Group 0 gets ID 1 with /p/0a.jpg and /p/0b.jpg, so neither IDs nor paths repeat among the
    // 600,000 images.
    for (int i = 0; i < 300000; ++i)
        groups += QStringLiteral("<G ID=\"%1\">").arg(i + 1) + ImageXml(QStringLiteral("/p/%1a.jpg").arg(i)) +
                  ImageXml(QStringLiteral("/p/%1b.jpg").arg(i)) + QStringLiteral("</G>");
    const QString path = Folder().filePath(QStringLiteral("groups.pelrx"));
    WriteProjectXml(path, HostileXml(groups));
    LoadOnce(state, path, true);
}
BENCHMARK(BM_Load300000Groups)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
