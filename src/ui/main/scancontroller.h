#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class QMainWindow;
class QMessageBox;
class TCompareFoldersForm;
class TDFinder;
class TDFinderThread;
class TFindFile;
class TFoldersPanel;
class TMainActions;
class TProject;
class TResultsPanel;
class TReviewPanels;
class TScanPanel;
class TSettings;
class TStatusArea;
class TTrayControl;

// The scan: its start (with the checks before it), pause, stop and progress, and the steps after it (the
// results taken over, the report, the auto-save and the action after the scan); also the scans that a dialog
// sets up. Owns the scan thread.
class TScanController : public QObject
{
    Q_OBJECT
public:
    struct TParts
    {
        TMainActions& Actions;
        TStatusArea& Status;
        TTrayControl& Tray;
        TResultsPanel& Results;
        TReviewPanels& Review;
        TFoldersPanel& Folders;
        TScanPanel& ScanPanel;
    };

    TScanController(TDFinder& finder, TSettings& settings, TFindFile& fileFinder, TProject& project,
                    const TParts& parts, const QString& title, QMainWindow& window);
    ~TScanController() override;

    bool IsScanning() const;
    // What a scan takes its files from: the folder list, the folder list searched for the samples, or the
    // catalog's file list.
    enum class TScanKind { Folders, Search, Catalog };
    void StartScan(TScanKind kind = TScanKind::Folders);
    // Takes over the finder's results when the scan thread ended (fromScan) or a project was read.
    void ScanFinished(bool fromScan);
    void UpdateProgress();
    bool ConfirmStop();
    // Ends a running scan at once, for the window that closes.
    void StopScanForClose();
    // Set when the countdown after a scan closes the window.
    bool ClosingAfterScan() const { return closingAfterScan; }
    void StopProgressTimer();
    // Lets go of the scan thread without waiting for its results, for the window that goes.
    void Release();
    // Shows Start or Stop on the scan button and the toolbar.
    void BindScanCommands(bool scanning);

Q_SIGNALS:
    // The controls that wait while a scan runs are to be enabled (or disabled).
    void ControlsEnabled(bool enabled);
    void ProjectModified();
    void AutoSaveWanted();

private:
    void StopScan();
    void PauseOrResume();
    void ScanButtonClick();
    void ScanThreadFailed(const QString& message);
    void ShowScanReport();
    void ShowCatalogWarning();
    // The countdown before the action after the scan; true when the program is to close now.
    bool RunAfterScanCountdown();
    void CompareFoldersClick();
    void ImageSearchClick();
    void ScanLightroomClick();

    TDFinder& finder;
    TSettings& settings;
    TFindFile& fileFinder;
    TProject& project;
    TMainActions& actions;
    TStatusArea& status;
    TTrayControl& tray;
    TResultsPanel& results;
    TReviewPanels& review;
    TFoldersPanel& folders;
    TScanPanel& scanPanel;
    QString title;
    QMainWindow& window;
    std::unique_ptr<TDFinderThread> scanThread;
    QString scanFailure;
    bool scanPaused = false;
    bool closingAfterScan = false;
    QPointer<QMessageBox> stopQuestion;
    QTimer progressTimer;
    // Kept for the program's life, so that the folders entered stay between openings.
    TCompareFoldersForm* compareFoldersForm = nullptr;
};
