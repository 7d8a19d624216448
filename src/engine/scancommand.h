#pragma once

#include "engine/fileactions.h"
#include "store/keepbestlist.h"

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <optional>

class TActionJournal;
class TDFinder;
class TSettings;

// The command line of pelorix-cli: one scan of the given folders with the user's settings, options
// overriding them for this run only.
struct TScanCommand
{
    QStringList Paths; // folders and files to scan
    bool ReadStdin = false; // more paths come from standard input
    // Paths on standard input and the text output's lines are separated by NUL instead of LF.
    bool NullSeparated = false;
    bool Quiet = false;   // nothing on standard error but errors
    bool Verbose = false; // every phase, and every file that failed, on standard error
    bool Version = false;
    QStringList Samples;
    std::optional<int> FindMode;
    std::optional<float> Similarity;
    std::optional<int> Duration;     // seconds, the EXIF-date method
    std::optional<int> ExifTagIndex; // the EXIF-tag method
    std::optional<int> PrecisionLevel;
    std::optional<QString> CacheName; // empty: no cache
    std::optional<bool> Recurse;
    std::optional<bool> Rotate90;
    std::optional<bool> Rotate180;
    std::optional<bool> Rotate270;
    std::optional<bool> FlipHorizontal;
    std::optional<bool> FlipVertical;
    std::optional<bool> AutoCrop;
    std::optional<bool> Confirm;
    QString SaveProject;  // write the results as a project file too
    QString CatalogFile;  // scan the files of this photo catalog (besides any folders)
    std::optional<int> AutoCheckRule; // mark the groups by this auto-check rule after the scan
    QString KeepList; // "Keep the best copy": a preset's name or a criteria list; empty for the current preset
    bool Json = false;
    bool Help = false;
    // Report the pairs the user marked "Not a Duplicate" too.
    bool IgnoreDecisions = false;

    // The file action on the checked images after the scan; it changes files only when confirmed (--yes).
    std::optional<TFileAction> Action;
    QString ActionFolder; // move and copy
    bool SymbolicLinks = false; // the link action makes symbolic links
    bool ActionConfirmed = false;
    QStringList ProtectFolders; // never trashed, deleted, moved or linked (--protect)
    QString ScriptFile; // write the plan as a shell script to run later instead of acting
    QString Project;    // act on the results of this saved project instead of scanning
    bool Undo = false;        // put back what pelorix-cli's last trash or move did
    bool ShowJournal = false; // list the journal of file actions

    // Arguments after the program name. False with a message for bad usage.
    static bool Parse(const QStringList& arguments, TScanCommand& command, QString& error);
    static QString Usage();

    // Writes the overrides into settings (which are never saved by the command).
    void ApplyTo(TSettings& settings) const;
    // What the command asks that the settings (overrides applied) do not allow; empty when nothing.
    QString SettingsError(const TSettings& settings) const;
    // The folders protected for this run: those of --protect and those protected in the program.
    void ProtectFoldersOf(TDFinder& finder, const TSettings& settings) const;
    // What "Keep the best copy" keeps by: --keep, else the preset the program uses. False with a message
    // when --keep names neither a preset nor a criteria list.
    bool ResolveKeepList(TKeepBestList& list, QString& error) const;
};

// Runs the command's file action on the checked images with the settings' folder structure, empty-folder and
// sidecar choices, never on every file of a group (nobody is there to confirm that); without --yes it only
// tells what it would do, and with --script writes that plan as a shell script too. report receives one line
// per file. True when no file was skipped or failed and the script, if asked for, was written (else error
// says why not). With a journal, what is done is written to it; results, when given, receives each file's.
bool PerformCommandAction(TDFinder& finder, const TScanCommand& command, const TSettings& settings,
                          QStringList& report, QString& error, const std::atomic<bool>* stop = nullptr,
                          TActionJournal* journal = nullptr, std::vector<TFileActionResult>* results = nullptr);

// What a run ends with besides its groups.
struct TScanOutcome
{
    QStringList Corrupt;     // paths that did not decode
    QStringList Unreadable;  // paths that could not be read
    QStringList CommandLine; // the program and its arguments
    bool Aborted = false;    // stopped by a signal before it was done
};

// The groups and the run as JSON: {"program","version","commandLine":[...],"aborted":bool,"groups":[{"number":n,
// "members":[{path,size,width,height,similarity,checkState,keptUnmatched,series}],"keep":{decidedBy,reason}
// after "Keep the best copy"}],"corrupt":[...],"unreadable":[...]}.
QByteArray ScanResultJson(const TDFinder& finder, const TScanOutcome& outcome);
// The same with the groups given as ResultGroupsJson made them.
QByteArray ScanResultJson(const QJsonArray& groups, const TScanOutcome& outcome);
QJsonArray ResultGroupsJson(const TDFinder& finder);
// Adds to every member of the groups what the action did to it: "action" ("trashed", "moved", "would
// trash" ..., or "kept" for a member it was not asked to touch) and "to", or "skipped" or "failed" with the
// reason.
void AddActionOutcomes(QJsonArray& groups, const std::vector<TFileActionResult>& results, TFileAction action,
                       bool dryRun);

// A few lines for the terminal on the files that failed, empty when none did: each list's count and its
// first paths (all of them with allPaths).
QString ScanProblemSummary(const QStringList& corrupt, const QStringList& unreadable, bool allPaths = false);

// The text output: each line ends with a NUL and keeps its names as they are when nullSeparated, else ends with
// LF and has its backslashes and control characters escaped (EscapeControlCharacters).
QByteArray OutputLines(const QStringList& lines, bool nullSeparated);

// The paths read from standard input: one a line, or NUL-separated; empty entries are dropped.
QStringList SplitPathList(const QByteArray& input, bool nullSeparated);
