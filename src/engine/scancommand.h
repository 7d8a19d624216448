#pragma once

#include "engine/fileactions.h"
#include "engine/keepbestlist.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class TDFinder;
class TSettings;

// The command line of pelorix-cli: one scan of the given folders with the user's settings, options
// overriding them for this run only.
struct TScanCommand
{
    QStringList Folders;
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

    // The file action on the checked images after the scan; it changes files only when confirmed (--yes).
    std::optional<TFileAction> Action;
    QString ActionFolder; // move and copy
    bool ActionConfirmed = false;

    // Arguments after the program name. False with a message for bad usage.
    static bool Parse(const QStringList& arguments, TScanCommand& command, QString& error);
    static QString Usage();

    // Writes the overrides into settings (which are never saved by the command).
    void ApplyTo(TSettings& settings) const;
    // What "Keep the best copy" keeps by: --keep, else the preset the program uses. False with a message
    // when --keep names neither a preset nor a criteria list.
    bool ResolveKeepList(TKeepBestList& list, QString& error) const;
};

// Runs the command's file action on the checked images with the settings' folder structure, empty-folder and
// sidecar choices, never on every file of a group (nobody is there to
// confirm that), and without --yes only tells what it would do. report receives one line per file. True when
// no file was skipped or failed.
bool PerformCommandAction(TDFinder& finder, const TScanCommand& command, const TSettings& settings, QByteArray& report,
                          const std::atomic<bool>* stop = nullptr);

// The groups and the files that failed as JSON: {"groups":[{"number":n,"members":[{path,size,width,height,
// similarity,checkState}],"keep":{decidedBy,reason} after "Keep the best copy"}],"corrupt":[paths that did
// not decode],"unreadable":[paths that could not be read]}.
QByteArray ScanResultJson(const TDFinder& finder, const QStringList& corrupt, const QStringList& unreadable);

// A few lines for the terminal on the files that failed, empty when none did: each list's count and its
// first paths.
QString ScanProblemSummary(const QStringList& corrupt, const QStringList& unreadable);
