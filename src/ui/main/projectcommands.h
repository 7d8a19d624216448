#pragma once

#include "store/mostrecentfiles.h"

#include <QObject>
#include <QString>

class QMainWindow;
class TCacheChooser;
class TDFinder;
class TFoldersPanel;
class TMainActions;
class TProject;
class TResultsPanel;
class TReviewPanels;
class TScanController;
class TSettings;
class TStatusArea;

// The project commands: new, open, save, save as, reopen from the recent list, the auto-save after a scan,
// the save asked for before closing; and the caption that shows the project and its unsaved mark.
class TProjectCommands : public QObject
{
    Q_OBJECT
public:
    struct TParts
    {
        TMainActions& Actions;
        TStatusArea& Status;
        TResultsPanel& Results;
        TReviewPanels& Review;
        TFoldersPanel& Folders;
        TCacheChooser& Cache;
        TScanController& Scan;
    };

    TProjectCommands(TDFinder& finder, TSettings& settings, TProject& project, const TParts& parts,
                     const QString& title, QMainWindow& window);

    // Reads the recent list and shows it in the Reopen menu.
    void LoadRecentFiles();
    const QStringList& RecentFileList() const { return recentFiles.FileList(); }
    // The project to open at start: the most recent one, unless its last opening failed or never ended.
    QString StartFile() const { return recentFiles.StartFile(); }

    // Sets the caption from the project's file name with or without the unsaved mark, and keeps the mark
    // as the project's modified flag.
    void UpdateCaption(bool modified);
    // Reads a project and shows it; false (after the error box) when it cannot be read.
    bool OpenProjectFile(const QString& fileName);
    void AutoSaveProject();
    // False when the window is to stay open: Cancel, or a save that failed or was cancelled.
    bool SaveBeforeClose();

private:
    void NewProject();
    void OpenProject();
    void SaveProject();
    void SaveProjectAs();
    void RebuildReopenMenu();

    TDFinder& finder;
    TSettings& settings;
    TProject& project;
    TMainActions& actions;
    TStatusArea& status;
    TResultsPanel& results;
    TReviewPanels& review;
    TFoldersPanel& folders;
    TCacheChooser& cache;
    TScanController& scan;
    QString title;
    QMainWindow& window;
    TMostRecentFiles recentFiles;
};
