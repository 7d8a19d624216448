#include "engine/startup.h"

#include "base/log.h"
#include "base/systeminfo.h"
#include "engine/batchmode.h"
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
    if (!QFileInfo::exists(beside) && QFileInfo::exists(installed))
        return installed;
    return beside;
}

bool TakesBatchRoad(const QStringList& arguments)
{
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
    SetNoWindow(true);
    return TBatchMode::Run(arguments);
}

} // namespace Startup
