// pelorix-cli: one scan from a terminal or a script, printed as text or JSON.
#include "discovery/catalogreader.h"
#include "discovery/findfile.h"
#include "engine/autocheck.h"
#include "engine/batchresult.h"
#include "engine/dfinder.h"
#include "engine/dfinderthread.h"
#include "engine/scancommand.h"
#include "engine/scanstate.h"
#include "engine/startup.h"
#include "store/project.h"
#include "store/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int ExitDone = 0;
constexpr int ExitNotSaved = 1;
constexpr int ExitBadUsage = 2;
constexpr int ExitCannotStart = 3;
constexpr int ExitActionProblems = 4;

void StopOnInterrupt(int)
{
    ScanState().Aborted.store(true);
}

void PrintError(const QString& text)
{
    std::fprintf(stderr, "pelorix-cli: %s\n", qPrintable(text));
}

QString PhaseName(int phase)
{
    switch (phase) {
    case 0: return QStringLiteral("listing");
    case 1: return QStringLiteral("reading");
    case 2: return QStringLiteral("comparing");
    default: return QStringLiteral("finishing");
    }
}

void ShowProgress(const TDFinder& finder, const QElapsedTimer& clock)
{
    const int total = finder.Total.load();
    const int position = finder.Position.load();
    const int phase = finder.Phase.load();
    const double seconds = std::max(0.001, clock.elapsed() / 1000.0);
    const double percent = total > 0 ? 100.0 * std::min(position, total) / total : 0.0;
    std::fprintf(stderr, "\r%-10s %5.1f%%  %d/%d files  %.0f files/s   ", qPrintable(PhaseName(phase)), percent,
                 position, total, phase == 1 ? position / seconds : total / seconds);
    std::fflush(stderr);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quarnel"));
    QCoreApplication::setApplicationName(QStringLiteral("Pelorix"));

    TScanCommand command;
    QString error;
    if (!TScanCommand::Parse(app.arguments().mid(1), command, error)) {
        PrintError(error);
        std::fprintf(stderr, "Try 'pelorix-cli --help'.\n");
        return ExitBadUsage;
    }
    if (command.Help) {
        std::fputs(qPrintable(TScanCommand::Usage()), stdout);
        return ExitDone;
    }

    // Before the settings load: they switch off the formats this system cannot decode.
    Startup::InstallCodecTests();
    TSettings settings;
    command.ApplyTo(settings);
    if (command.AutoCheckRule && settings.FindMode == 1 && !TAutoCheck::AllowedForIdenticalFiles(*command.AutoCheckRule)) {
        PrintError(QStringLiteral("The selected auto-check action is not applicable in equal files scan mode."));
        return ExitBadUsage;
    }
    TDFinder finder;
    for (const QString& folder : command.Folders) {
        const QFileInfo info(folder);
        if (!info.isDir()) {
            PrintError(QStringLiteral("not a folder: ") + folder);
            return ExitCannotStart;
        }
        finder.Folders.push_back({info.absoluteFilePath() + QLatin1Char('/'), 0});
    }
    // Ctrl+C stops a catalog's query as it stops the scan.
    std::signal(SIGINT, StopOnInterrupt);
    std::signal(SIGTERM, StopOnInterrupt);
    if (!command.CatalogFile.isEmpty()) {
        TCatalogReadControl control;
        control.Abort = &ScanState().Aborted;
        if (!ReadCatalogFiles(QFileInfo(command.CatalogFile).absoluteFilePath(), finder, error, control)) {
            PrintError(error);
            return ExitCannotStart;
        }
        finder.UseCatalog = true;
    }
    for (const QString& sample : command.Samples)
        finder.SampleFiles << QFileInfo(sample).absoluteFilePath();
    finder.SearchMode = !finder.SampleFiles.isEmpty();
    if (settings.FindMode == 0 && !settings.CacheName.isEmpty() &&
        !TDFinderThread::CheckCacheLocation(settings, settings.CacheName, error)) {
        PrintError(error);
        return ExitCannotStart;
    }

    TFindFile fileFinder;
    QStringList masks;
    settings.FillFileMasks(masks);
    fileFinder.SetFilters(masks);
    TDFinderThread scan(finder, settings, fileFinder, settings.FindMode == 0 ? settings.CacheName : QString());
    QString failure;
    QObject::connect(&scan, &TDFinderThread::Failed, &scan, [&failure](const QString& message) { failure = message; },
                     Qt::DirectConnection);

    const bool showProgress = isatty(STDERR_FILENO);
    QElapsedTimer clock;
    clock.start();
    scan.start();
    while (!scan.wait(100)) {
        if (showProgress)
            ShowProgress(finder, clock);
    }
    if (showProgress)
        std::fprintf(stderr, "\n");
    if (!failure.isEmpty() && finder.Phase.load() == 0) {
        PrintError(failure);
        return ExitCannotStart;
    }
    if (!failure.isEmpty())
        PrintError(failure);
    // Marked before the project is saved, so that the project keeps the marks too.
    if (command.AutoCheckRule && !ScanState().Aborted.load())
        TAutoCheck(*command.AutoCheckRule, settings, finder).MarkGroups();
    int exitCode = ExitDone;
    if (command.Action && !ScanState().Aborted.load()) {
        QByteArray report;
        if (!PerformCommandAction(finder, command, settings, report, &ScanState().Aborted))
            exitCode = ExitActionProblems;
        std::fwrite(report.constData(), 1, static_cast<size_t>(report.size()), command.Json ? stderr : stdout);
    }
    if (!command.SaveProject.isEmpty()) {
        TProject project;
        project.CacheName = settings.CacheName;
        if (!project.SaveAs(QFileInfo(command.SaveProject).absoluteFilePath(), finder, error)) {
            PrintError(error);
            exitCode = exitCode == ExitDone ? ExitNotSaved : exitCode;
        }
    }
    QStringList corrupt;
    QStringList unreadable;
    {
        const std::lock_guard<std::mutex> lock(ScanState().ListLock);
        corrupt = ScanState().CorruptImages;
        unreadable = ScanState().AccessDenied;
    }
    const QByteArray output = command.Json ? ScanResultJson(finder, corrupt, unreadable)
                                           : BatchResultText(finder, command.AutoCheckRule.has_value());
    std::fwrite(output.constData(), 1, static_cast<size_t>(output.size()), stdout);
    if (!command.Json)
        std::fputs(qPrintable(ScanProblemSummary(corrupt, unreadable)), stderr);
    if (ScanState().Aborted.load())
        PrintError(QStringLiteral("stopped"));
    return exitCode;
}
