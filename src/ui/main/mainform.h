#pragma once

#include "discovery/findfile.h"
#include "engine/dfinder.h"
#include "store/project.h"
#include "store/settings.h"
#include "ui/main/resultspanel.h"
#include "ui/main/statusarea.h"

#include <QMainWindow>

#include <memory>
#include <thread>

class QSplitter;
class TActionPage;
class TFoldersPanel;
class TMainActions;
class TProjectCommands;
class TReviewPanels;
class TScanController;
class TScanPanel;
class TTrayControl;

// The program's main window: the folders to scan, the scan settings used most, the scan with its progress,
// the results as rows, and the projects that keep them. It holds the scan's data and creates and connects
// the parts that do the work.
class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // A project to open once the window is shown, instead of the last one.
    void SetStartProject(const QString& fileName) { startProject = fileName; }

    // Sets the caption from the project's file name with or without the unsaved mark, and keeps the mark
    // as the project's modified flag.
    void UpdateCaption(bool modified);
    // Switches the window between idle (true) and scanning (false).
    void EnableScanControls(bool enabled);
    // Reads a project and shows it; false (after the error box) when it cannot be read.
    bool OpenProjectFile(const QString& fileName);
    // Takes over the finder's results when the scan thread ended (fromScan) or a project was read.
    void ScanFinished(bool fromScan);
    using TCheckSender = TResultsPanel::TCheckSender;
    // Rebuilds the result rows from the finder's groups; with a sender the auto-check rule marks the
    // groups first.
    void DoAutoSelect2(TCheckSender sender = TCheckSender::None);
    // Sorts again by the sorted column in its direction ("File name" when none is sorted).
    void ResortResults();

    const TDFinder& Finder() const { return finder; }
    const TSettings& Settings() const { return settings; }
    bool IsScanning() const;

    // Creates the preview window; the program does so once, right after the main window.
    void CreatePreviewForm();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateParts();
    void ConnectParts();
    void LoadControlsFromSettings();
    void FirstShown();
    // The codec tests start a decoder worker: they run beside the window once it has painted, and the
    // types that fail are switched off when they end.
    void StartCodecTests();
    // The smallest size fits the screen's free area.
    void FitMinimumSize();
    void ShowOptions();
    void ShowDecisions();
    void SaveOnClose();

    TSettings settings;
    TDFinder finder;
    TFindFile fileFinder;
    TProject project;
    TStatusArea status;
    bool closed = false;
    bool shownOnce = false;
    bool paintedOnce = false;
    std::thread codecTests;
    QSize maximizedSize;
    QString baseTitle;
    QString startProject;

    std::unique_ptr<TMainActions> actions;
    QSplitter* mainSplitter = nullptr;
    TResultsPanel* results = nullptr;
    TReviewPanels* review = nullptr;
    TActionPage* actionPage = nullptr;
    TFoldersPanel* folders = nullptr;
    TScanPanel* scanPanel = nullptr;
    TTrayControl* tray = nullptr;
    TScanController* scan = nullptr;
    TProjectCommands* projects = nullptr;
};
