// Times each file action on PELORIX_BENCH_FILES (default 10,000) checked files of 1 MB, in pairs so that
// every acted-on file keeps an unchecked partner in its group. Files go to a temporary folder on the same file
// system as the build; the trash is a temporary XDG_DATA_HOME there.
#include "engine/dfinder.h"
#include "engine/fileactions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

int FileCount()
{
    const int count = qEnvironmentVariableIntValue("PELORIX_BENCH_FILES");
    return count > 0 ? count : 10000;
}

// Writes count pairs of files under folder and returns a finder with one group per pair: the checked second
// file has 1 MB; the unchecked first needs only to be there as recorded, so it is small and the disk holds
// half as much.
void FillFinder(TDFinder& finder, const QString& folder, int count)
{
    const QByteArray checkedBytes(1 << 20, 'p');
    const QByteArray partnerBytes(16, 'p');
    finder.Folders.push_back({folder, 0});
    for (int i = 0; i < count; ++i) {
        TDGroup* group = finder.NewGroup();
        for (int copy = 0; copy < 2; ++copy) {
            const QString path = folder + QStringLiteral("%1/%2-%3.jpg").arg(i % 100).arg(i).arg(copy);
            QDir().mkpath(folder + QString::number(i % 100));
            QFile file(path);
            const QByteArray& bytes = copy == 1 ? checkedBytes : partnerBytes;
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return;
            file.close();
            auto image = std::make_shared<TDImage>(path, 48);
            image->CheckState = copy;
            image->Group = group;
            group->Append(image.get());
            finder.Images.push_back(image);
        }
    }
}

void FileAction(benchmark::State& state)
{
    const auto action = TFileAction(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir sandbox(QDir::currentPath() + QStringLiteral("/fileactions-XXXXXX"));
        const QString root = sandbox.path() + QLatin1Char('/');
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("data")));
        TDFinder finder;
        FillFinder(finder, root + QStringLiteral("scan/"), FileCount());
        TFileActionOptions options;
        options.Action = action;
        options.Destination = root + QStringLiteral("dest");
        TFileActions actions(finder, options);
        const std::vector<TDImage*> checked = TFileActions::CheckedImages(finder);
        // A user's photos are on the disk already: the run must not pay for writing out the fresh fixture,
        // which the first sync of the trash or the copy would otherwise wait for.
        ::sync();
        state.ResumeTiming();
        actions.Run(checked);
        state.PauseTiming();
        state.counters["done"] = actions.DoneCount();
        state.counters["problems"] = actions.ProblemCount();
        state.ResumeTiming();
    }
}
BENCHMARK(FileAction)->ArgName("action")->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
