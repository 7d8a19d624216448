// pelorix-cli: one scan from a terminal or a script, printed as text or JSON.
#include "base/systeminfo.h"
#include "base/textutils.h"
#include "discovery/catalogreader.h"
#include "discovery/findfile.h"
#include "engine/actionjournal.h"
#include "engine/autocheck.h"
#include "engine/batchresult.h"
#include "engine/dfinder.h"
#include "engine/dfinderthread.h"
#include "engine/journalcommand.h"
#include "engine/scancommand.h"
#include "engine/scanstate.h"
#include "engine/startup.h"
#include "engine/versionreport.h"
#include "store/project.h"
#include "store/settings.h"
#include "store/userdatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <poll.h>
#include <unistd.h>

namespace {

// Scripts branch on these numbers, so a changed value breaks them. When several apply, main
// decides which one wins.
constexpr int ExitDone = 0;
constexpr int ExitNotSaved = 1;
constexpr int ExitBadUsage = 2;
constexpr int ExitCannotStart = 3;
constexpr int ExitActionProblems = 4;
// A run stopped by a signal ends as shells report a process the signal ended: 128 + its number.
constexpr int ExitBySignalBase = 128;

// Zero means no signal yet. Kept apart from the scan state's Aborted flag, which a starting scan
// clears, while this one stays set until the program ends.
std::atomic<int> stopSignal{0};

// Runs in signal context, so it does nothing beyond storing two flags; the loops that poll them do
// the stopping. A second signal replaces the first number.
void StopOnSignal(int signal)
{
    stopSignal.store(signal);
    ScanState().Aborted.store(true);
}

void CatchStopSignals()
{
    // Made before a handler may need it: a signal handler must not be the first to build the scan state.
    ScanState();
    // Zeroed flags mean no SA_RESTART: a blocked read that the signal interrupts returns with
    // EINTR instead of resuming.
    struct sigaction action = {};
    action.sa_handler = StopOnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool Stopped()
{
    return stopSignal.load() != 0;
}

void PrintError(const QString& text)
{
    // Standard error, so that messages never mix with the result a script reads from standard
    // output.
    std::fprintf(stderr, "pelorix-cli: %s\n", qPrintable(text));
}

void Write(std::FILE* stream, const QByteArray& bytes)
{
    // Written by length, since null-separated output holds zero bytes at which a printf would
    // stop.
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

// Everything on standard input until its end or a stop signal. Polled, since the signal may be delivered to
// another thread and then interrupts no read here.
QByteArray ReadStandardInput()
{
    // The longest a stop signal waits to be noticed while no input arrives.
    constexpr int PollMs = 200;
    QByteArray input;
    char buffer[65536];
    pollfd in{STDIN_FILENO, POLLIN, 0};
    while (!Stopped()) {
        const int ready = ::poll(&in, 1, PollMs);
        if (ready == 0 || (ready < 0 && errno == EINTR))
            continue;
        // A failed poll is passed on as a failed read. Its errno is not EINTR here, so the loop
        // ends below and what was read so far is returned.
        const ssize_t count = ready < 0 ? -1 : ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count > 0)
            input.append(buffer, count);
        else if (count == 0 || errno != EINTR)
            break;
    }
    return input;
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
    // At least a millisecond, so that the rate below never divides by zero.
    const double seconds = std::max(0.001, clock.elapsed() / 1000.0);
    // Position is capped, so 130 of 120 shows as 100 percent; a total still at zero shows as 0.
    const double percent = total > 0 ? 100.0 * std::min(position, total) / total : 0.0;
    // The carriage return rewrites the same line, and the trailing blanks cover the end of a
    // longer one before it. The rate counts files read so far while reading and the whole total in
    // other phases, both over the time since the start.
    std::fprintf(stderr, "\r%-10s %5.1f%%  %d/%d files  %.0f files/s   ", qPrintable(PhaseName(phase)), percent,
                 position, total, phase == 1 ? position / seconds : total / seconds);
    std::fflush(stderr);
}

// --verbose: one line as each phase begins, also when standard error is no terminal.
void TellPhase(const TDFinder& finder, int& toldPhase, bool afterProgress)
{
    const int phase = finder.Phase.load();
    // A negative phase means none has begun. The caller looks about ten times a second, so a phase
    // shorter than that may go untold.
    if (phase < 0 || phase == toldPhase)
        return;
    toldPhase = phase;
    const QString files = phase == 0 ? QStringLiteral("files") : QStringLiteral("%1 files").arg(finder.Total.load());
    // The leading line break leaves the progress line standing instead of writing into it.
    std::fprintf(stderr, "%spelorix-cli: %s %s\n", afterProgress ? "\n" : "", qPrintable(PhaseName(phase)),
                 qPrintable(files));
}

// Folders are walked, files taken as they are. Returns the path that is neither, or an empty string.
QString AddScanPaths(const QStringList& paths, TDFinder& finder)
{
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // cleanPath drops a trailing slash except from the root, so "/data/a/" is stored as
        // "/data/a/" again, while "/" does not become "//".
        QString absolute = QDir::cleanPath(info.absoluteFilePath());
        if (info.isDir()) {
            if (!absolute.endsWith(QLatin1Char('/')))
                absolute += QLatin1Char('/');
            finder.Folders.push_back({absolute, 0});
        } else if (info.isFile()) {
            finder.AddCatalogFile(absolute);
        } else {
            return path;
        }
    }
    // Single files travel as catalog entries, so they need the catalog switched on; a catalog file
    // read earlier keeps it on.
    finder.UseCatalog = finder.UseCatalog || !finder.CatalogFiles().isEmpty();
    // Null, not just empty: the caller tests isNull, so an empty argument returned above still
    // counts as a bad path.
    return QString();
}

// --journal and --undo.
int RunJournalCommand(const TScanCommand& command)
{
    TUserDatabase database;
    TActionJournal journal(database);
    if (!journal.IsOpen()) {
        PrintError(QStringLiteral("cannot open the journal %1: %2").arg(database.Path(), journal.Error()));
        return ExitCannotStart;
    }
    const TJournalCommand journalCommand(journal);
    if (command.ShowJournal) {
        Write(stdout, journalCommand.List(command.Json));
        return ExitDone;
    }
    QByteArray output;
    QString message;
    bool problems = false;
    // False means the undo could not be carried out at all and message says why; problems reports
    // an undo that ran but left something undone.
    if (!journalCommand.Undo(command.Json, output, message, problems)) {
        PrintError(message);
        return ExitCannotStart;
    }
    Write(stdout, output);
    return problems ? ExitActionProblems : ExitDone;
}

// The scan's road: walks the folders and compares. False when the scan could not start. The thread lives on
// after it: ending it stops the scan state that the action polls.
bool RunScan(const TScanCommand& command, TDFinderThread& scan, const TDFinder& finder)
{
    QString failure;
    // Direct, because this thread runs no event loop that would deliver a queued signal. The text
    // is thus set in the emitting thread and read only after the wait loop has ended.
    QObject::connect(&scan, &TDFinderThread::Failed, &scan, [&failure](const QString& message) { failure = message; },
                     Qt::DirectConnection);

    const bool showProgress = !command.Quiet && isatty(STDERR_FILENO);
    int toldPhase = -1;
    QElapsedTimer clock;
    clock.start();
    if (!Stopped())
        scan.start();
    // Each wait lasts up to 100 ms, which also sets the pace of the progress line, and returns
    // true as soon as the thread ends.
    while (scan.isRunning() && !scan.wait(100)) {
        // The scan clears the flag as it starts: a signal that came before must not be lost.
        if (Stopped())
            ScanState().Aborted.store(true);
        if (command.Verbose)
            TellPhase(finder, toldPhase, showProgress);
        if (showProgress)
            ShowProgress(finder, clock);
    }
    if (showProgress)
        std::fprintf(stderr, "\n");
    if (!failure.isEmpty())
        PrintError(failure);
    // A failure counts as not started only while the phase is still 0. After a later one the
    // message is printed and the run goes on with what the finder holds.
    return failure.isEmpty() || finder.Phase.load() != 0;
}

// The project's road: its groups and check marks as the window saved them.
bool LoadProject(const TScanCommand& command, const TSettings& settings, TDFinder& finder)
{
    TProject project;
    QString error;
    if (!project.Load(QFileInfo(command.Project).absoluteFilePath(), finder, settings.ResampleSize(), error)) {
        PrintError(error.simplified());
        return false;
    }
    // Dropped entries are only reported; the rest of the project is still used.
    if (!project.Dropped.isEmpty() && !command.Quiet)
        PrintError(project.DroppedText().simplified());
    return true;
}

} // namespace

// Settles the options first, then fills the finder by a scan or from a project, marks, acts, saves
// the project and prints the result. Errors before the groups exist return at once; later ones
// only set the exit code, so the result is still printed.
int main(int argc, char** argv)
{
    LimitHeapArenas();
    CatchStopSignals();
    QCoreApplication app(argc, argv);
    // The same two names as the window program sets, so that the paths Qt derives from them agree
    // between the two.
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
    if (command.Version) {
        std::fputs(qPrintable(VersionReport(QStringLiteral("pelorix-cli"), command.Verbose)), stdout);
        return ExitDone;
    }
    if (command.Undo || command.ShowJournal)
        return RunJournalCommand(command);
    if (command.ReadStdin) {
        if (command.Verbose)
            std::fputs("pelorix-cli: reading the paths to scan from standard input\n", stderr);
        command.Paths << SplitPathList(ReadStandardInput(), command.NullSeparated);
        // Empty input after a stop signal is no usage error: the run goes on to its end and
        // reports the signal there.
        if (command.Paths.isEmpty() && command.CatalogFile.isEmpty() && !Stopped()) {
            PrintError(QStringLiteral("no folder to scan on standard input"));
            return ExitBadUsage;
        }
    }

    // Before the settings load: they switch off the formats this system cannot decode.
    Startup::InstallCodecTests();
    Startup::LogDecoderMessages();
    TSettings settings;
    // Options go over the loaded settings, and the check that follows sees the combination.
    command.ApplyTo(settings);
    if (const QString settingsError = command.SettingsError(settings); !settingsError.isEmpty()) {
        PrintError(settingsError);
        return ExitBadUsage;
    }
    TKeepBestList keepList;
    // An unset rule compares unequal, so the list is resolved for this one rule and stays empty
    // otherwise.
    if (command.AutoCheckRule == acKeepBest && !command.ResolveKeepList(keepList, error)) {
        PrintError(error);
        return ExitBadUsage;
    }
    TDFinder finder;
    if (!command.IgnoreDecisions)
        finder.DecisionsFile = TUserDatabase::DefaultPath();
    if (!command.CatalogFile.isEmpty()) {
        TCatalogReadControl control;
        control.Abort = &ScanState().Aborted;
        if (!ReadCatalogFiles(QFileInfo(command.CatalogFile).absoluteFilePath(), finder, error, control)) {
            PrintError(error);
            return ExitCannotStart;
        }
        finder.UseCatalog = true;
    }
    const QString missing = AddScanPaths(command.Paths, finder);
    if (!missing.isNull()) {
        PrintError(QStringLiteral("no such folder or file: ") + missing);
        return ExitCannotStart;
    }
    command.ProtectFoldersOf(finder, settings);
    for (const QString& sample : command.Samples)
        finder.SampleFiles << QFileInfo(sample).absoluteFilePath();
    finder.SearchMode = !finder.SampleFiles.isEmpty();
    // Checked before the scan so that an unusable cache location ends the run early. A project
    // needs no scan, hence no check.
    if (command.Project.isEmpty() && settings.FindMode == 0 && !settings.CacheName.isEmpty() &&
        !TDFinderThread::CheckCacheLocation(settings, settings.CacheName, error)) {
        PrintError(error);
        return ExitCannotStart;
    }

    TFindFile fileFinder;
    QStringList masks;
    settings.FillFileMasks(masks);
    fileFinder.SetFilters(masks);
    TDFinderThread scan(finder, settings, fileFinder, settings.FindMode == 0 ? settings.CacheName : QString());
    if (command.Project.isEmpty() ? !RunScan(command, scan, finder) : !LoadProject(command, settings, finder))
        return ExitCannotStart;
    // Marked before the project is saved, so that the project keeps the marks too.
    if (command.AutoCheckRule && !Stopped())
        TAutoCheck(*command.AutoCheckRule, settings, finder, keepList).MarkGroups();
    int exitCode = ExitDone;
    // Taken before the action, which takes the files it removes out of the groups.
    QJsonArray groups = command.Json ? ResultGroupsJson(finder) : QJsonArray();
    if (command.Action && !Stopped()) {
        QStringList report;
        std::unique_ptr<TUserDatabase> database;
        std::unique_ptr<TActionJournal> journal;
        // An unconfirmed action opens no journal and hands on a null pointer. One that cannot be
        // opened brings a warning, but the action still runs.
        if (command.ActionConfirmed) {
            database = std::make_unique<TUserDatabase>();
            journal = std::make_unique<TActionJournal>(*database);
            if (!journal->IsOpen())
                PrintError(QStringLiteral("the action journal %1 cannot be written (%2): --undo will not know this "
                                          "action").arg(database->Path(), journal->Error()));
        }
        std::vector<TFileActionResult> results;
        if (!PerformCommandAction(finder, command, settings, report, error, &ScanState().Aborted,
                                  journal && journal->IsOpen() ? journal.get() : nullptr, &results))
            exitCode = ExitActionProblems;
        AddActionOutcomes(groups, results, *command.Action, !command.ActionConfirmed);
        // With JSON the report moves to standard error, leaving standard output a single JSON
        // document.
        Write(command.Json ? stderr : stdout, OutputLines(report, command.NullSeparated));
        if (!error.isEmpty()) {
            PrintError(error);
            // Replaces a code 4 set just above: an error text outranks action problems.
            exitCode = ExitNotSaved;
        } else if (!command.ScriptFile.isEmpty() && !command.Quiet) {
            std::fprintf(stderr, "pelorix-cli: the plan is in %s; review it, then run it with sh\n",
                         qPrintable(EscapeControlCharacters(command.ScriptFile)));
        }
    }
    if (!command.SaveProject.isEmpty()) {
        TProject project;
        project.CacheName = settings.CacheName;
        if (!project.SaveAs(QFileInfo(command.SaveProject).absoluteFilePath(), finder, error)) {
            PrintError(error);
            // An earlier code stays: after action problems, a failed save still ends with 4.
            exitCode = exitCode == ExitDone ? ExitNotSaved : exitCode;
        }
    }
    TScanOutcome outcome;
    {
        // The lists are copied under their lock, and it is released before the slower printing.
        const std::lock_guard<std::mutex> lock(ScanState().ListLock);
        outcome.Corrupt = ScanState().CorruptImages;
        outcome.Unreadable = ScanState().AccessDenied;
    }
    outcome.CommandLine = app.arguments();
    outcome.Aborted = Stopped();
    Write(stdout, command.Json ? ScanResultJson(groups, outcome)
                               : OutputLines(BatchResultLines(finder, command.AutoCheckRule.has_value()),
                                             command.NullSeparated));
    if (!command.Json && !command.Quiet)
        std::fputs(qPrintable(ScanProblemSummary(outcome.Corrupt, outcome.Unreadable, command.Verbose)), stderr);
    if (Stopped()) {
        if (!command.Quiet)
            PrintError(QStringLiteral("stopped"));
        // Overrides the exit code gathered so far: SIGINT (2) gives 130, SIGTERM (15) gives 143.
        return ExitBySignalBase + stopSignal.load();
    }
    return exitCode;
}
