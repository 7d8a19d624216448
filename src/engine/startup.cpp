/*
 * Gathers what start-up needs before a window or a batch exists: the title, the help path, the
 * texts for --version and --help, the choice of the batch road, and the hooks that join the
 * settings and the log to the imaging layer. The functions that read the command line take the
 * whole list, with the program name at index 0. The no-window flag and the exit code are the only
 * state, two process-wide atomics reached through their accessors.
 */
#include "engine/startup.h"

#include "base/log.h"
#include "base/systeminfo.h"
#include "engine/batchmode.h"
#include "engine/versionreport.h"
#include "imaging/codectest.h"
#include "imaging/decoderclient.h"
#include "installlayout.h"
#include "store/settings.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>

namespace Startup {
namespace {
std::atomic<bool> noWindow{false};
std::atomic<int> exitCode{0};
} // namespace

QString ApplicationTitle(const QString& version, bool is64Bit)
{
    QString title = QStringLiteral("Pelorix ") + version;
    if (is64Bit)
        title += QStringLiteral(" (64-bit)");
    return title;
}

QString ApplicationTitle()
{
    // The pointer size is that of this build, so a 32-bit program on a 64-bit system gets no
    // suffix.
    return ApplicationTitle(VersionText(), sizeof(void*) == 8);
}

QString HelpLocation(const QString& programFolder)
{
    // A build folder (or an unpacked copy) keeps the help beside the program; an installed program finds it
    // in the data folder of its prefix.
    const QDir folder(programFolder);
    const QString beside = folder.filePath(QStringLiteral("help/index.html"));
    const QString installed =
        QDir::cleanPath(folder.filePath(QStringLiteral(PELORIX_HELP_FROM_PROGRAM "/index.html")));
    // The copy beside the program wins when both exist. The result is never empty but may name a
    // missing file, so a caller that needs the file must check for it.
    if (!QFileInfo::exists(beside) && QFileInfo::exists(installed))
        return installed;
    return beside;
}

bool AsksForInformation(const QStringList& arguments)
{
    // value(1) gives an empty string when there is no argument. Only the first argument counts:
    // "a.pelrx --help" does not ask for information.
    const QString first = arguments.value(1);
    return first == QLatin1String("--version") || first == QLatin1String("--help") || first == QLatin1String("-h");
}

QString InformationText(const QStringList& arguments)
{
    if (!AsksForInformation(arguments))
        return QString();
    // Indexing is allowed here because the check above matched element 1, so the list has at least
    // two entries.
    if (arguments[1] == QLatin1String("--version"))
        return VersionReport(QStringLiteral("pelorix"), arguments.value(2) == QLatin1String("--verbose"));
    return QStringLiteral(
        "Usage: pelorix [PROJECT.pelrx]\n"
        "       pelorix -src_list FILE [-target_list FILE] -log FILE -db CACHE [-s PERCENT] [-p]\n"
        "       pelorix --version [--verbose]\n"
        "Finds duplicate and visually similar images. With no argument, or a project file to open, it opens\n"
        "its window. With the batch options it compares the images of the lists without a window and writes\n"
        "the groups to the -log file:\n"
        "\n"
        "  -src_list FILE     the source images, one path a line\n"
        "  -target_list FILE  the images compared with each source image (without it the sources are\n"
        "                     compared with each other)\n"
        "  -log FILE          the result file to write\n"
        "  -db CACHE          the signature cache: its folder and base name\n"
        "  -s PERCENT         the lowest similarity that counts as a match (normally 95)\n"
        "  -p                 accepted for compatibility; it changes nothing\n"
        "  --version          show the version (with --verbose, the libraries' too)\n"
        "  -h, --help         show this text\n"
        "\n"
        "Batch exit codes: 0 done, 1 no -src_list file, 3 no -log file named, 4 no -db cache named,\n"
        "5 the result file was not written. pelorix-cli scans folders from a terminal.\n");
}

bool TakesBatchRoad(const QStringList& arguments)
{
    // The program name is not counted: a lone project file gives 2 - 1 = 1 and opens the window.
    // "--version --verbose" gives 2 and would count as a batch, so AsksForInformation has to be
    // asked first.
    return arguments.size() - 1 > 1;
}

bool NoWindow()
{
    return noWindow.load();
}

void SetNoWindow(bool value)
{
    noWindow.store(value);
}

int ExitCode()
{
    return exitCode.load();
}

void SetExitCode(int code)
{
    exitCode.store(code);
}

void InstallCodecTests()
{
    TSettings::SetCodecTest([](TFileType type) {
        switch (type) {
        case itWEBP: return CodecWorks(TImageFormat::WebP);
        case itHEIC: return CodecWorks(TImageFormat::Heic);
        case itAVIF: return CodecWorks(TImageFormat::Avif);
        // A type without a self-test counts as working.
        default: return true;
        }
    });
}

void LogDecoderMessages()
{
    SetWorkerMessageSink([](const QString& line) { LogLine(QStringLiteral("Decoder: ") + line); });
}

int RunBatchRoad(const QStringList& arguments)
{
    // Set before the run starts, so that code reached from it already reads NoWindow() as true.
    // The run's result is handed back directly; this function does not store it for ExitCode().
    SetNoWindow(true);
    return TBatchMode::Run(arguments);
}

} // namespace Startup
