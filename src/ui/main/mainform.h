#pragma once

#include "discovery/findfile.h"
#include "engine/fileactions.h"
#include "engine/dfinder.h"
#include "store/mostrecentfiles.h"
#include "store/settings.h"
#include "ui/main/taskbarprogress.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QMenu;
class QMessageBox;
class QProgressBar;
class QPushButton;
class QSplitter;
class QSystemTrayIcon;
class QTableView;
class QToolButton;
class QWidget;
class TCompareFoldersForm;
class TBottomPageControl;
class TDFinderThread;
class TFileActionBox;
class TFoldersModel;
class TGridRows;
class TInfoGrid;
class TPreviewForm;
class TProject;
class TResultsGrid;
class TResultsModel;
class TTrayAnimation;
class TResultsPopup;
class TResultsSorter;

// The program's main window: the folders to scan, the scan settings used most, the scan with its progress,
// the results as rows, and the projects that keep them.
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
    void UpdateCheckStatus();
    // Who asks for the result rows: an "Autocheck" button, the ended scan, or nobody (a project was read,
    // the groups were re-sorted).
    enum class TCheckSender { None, Button, Scan };
    // Rebuilds the result rows from the finder's groups; with a sender the auto-check rule marks the
    // groups first.
    void DoAutoSelect2(TCheckSender sender = TCheckSender::None);
    // "Uncheck All": clears every row's mark, asking first when the user checked some.
    void ClearButtonClick();
    // Takes over the finder's results when the scan thread ended (fromScan) or a project was read.
    void ScanFinished(bool fromScan);
    void UpdateProgress();
    // Sorts again by the sorted column in its direction ("File name" when none is sorted), without the
    // message about group-preserving sorting.
    void ResortResults();
    // Reads a project and shows it; false (after the error box) when it cannot be read.
    bool OpenProjectFile(const QString& fileName);

    const TDFinder& Finder() const { return finder; }
    const TSettings& Settings() const { return settings; }
    bool IsScanning() const;

    // Creates the preview window; the program does so once, right after the main window.
    void CreatePreviewForm();
    // Shows the preview window on an image; the preview buttons take their settings again afterwards.
    void ShowPreviewWindow(TDImage* image);
    // The image's thumbnail check box follows its check state.
    void SyncThumbnailCheck(const TDImage* image);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    QWidget* CreateResultsPanel();
    QWidget* CreateFoldersPanel();
    QWidget* CreateScanPanel();
    void CreateStatusBar();
    void CreateTray();
    void LoadControlsFromSettings();
    void FillTagNames();
    void FirstShown();
    // The smallest size fits the screen's free area.
    void FitMinimumSize();

    // Commands.
    // What a scan takes its files from: the folder list, the folder list searched for the samples, or the
    // catalog's file list.
    enum class TScanKind { Folders, Search, Catalog };
    void StartScan(TScanKind kind = TScanKind::Folders);
    void StopScan();
    bool ConfirmStop();
    void PauseOrResume();
    void ScanButtonClick();
    void NewProject();
    void OpenProject();
    void SaveProject();
    void SaveProjectAs();
    void ShowHelp();
    void FilterToggled(bool on);
    void ShowFilterState();
    void RestoreFromTray();
    void ShowOptions();
    void ExportResults();
    void CreateWebPageActions();
    void CompareFoldersClick();
    void ImageSearchClick();
    void ScanLightroomClick();

    // Folder list.
    void AddFolderButtonClick();
    void RemoveFolderButtonClick();
    void AddDroppedFolders(const QList<QUrl>& urls);
    void FoldersHeaderClicked(int section);
    void SetFolderFlag(int bit, bool on);
    void ShowFoldersPopup(const QPoint& position);
    std::vector<int> SelectedFolderRows() const;
    void SelectFolderRow(int row);

    // Cache list.
    void FillCacheList();
    void DBComboBoxChange(int index);
    void DeleteCacheButtonClick();
    void SelectCacheEntry(const QString& name);
    bool PrepareNewCache();

    // Auto-check and the manual check commands.
    QWidget* CreateAutoCheckPanel();
    void AutoCheckComboChange(int index);
    void ShowExclusionState();
    void CreateCheckActions();
    void CheckSelectedFolder(bool wholeTree);
    void ShowResultsPopup(const QPoint& position);
    std::vector<int> SelectedResultRows() const;
    // Shows the marks after a check command; the project is marked modified when a state changed or
    // alwaysModified.
    void FinishCheckCommand(bool changed, bool alwaysModified);
    bool ConfirmSelectionChange(const QString& question);
    // Makes the row of image current and selected, when it has one.
    void SelectResultImage(const TDImage* image);

    // The quick-check dialog and its actions on the rows.
    void QuickCheckToolButtonClick();
    void SetQuickCheckStates(int state);
    void SelectQuickCheckRows();

    // File actions.
    QWidget* CreateFileActionBox();
    void PerformActionButtonClick();
    void DeleteFromDiskClick();
    void DeleteSelectedFiles();
    // Perform asks how many files go where before it starts; "Delete from Disk..." has asked already.
    void RunFileAction(TFileAction action, const std::vector<TDImage*>& images, bool fromPerform);
    void UpdatePerformButton();

    // Results grid.
    void SortResults(int column, bool descending, bool fromUser);
    void UncheckSelectedGroup();
    void ResultsChangedByUser();
    void ApplySimilarityLowBound();

    // Scan settings.
    void CompareMethodChange(int index);
    void SimilarityChanged(double value);
    void TagNameChanged(int index);

    // Scan life.
    void BindScanCommands(bool scanning);
    void ScanThreadFailed(const QString& message);
    void ShowScanReport();
    void AutoSaveProject();
    void ShowCatalogWarning();
    // The countdown before the action after the scan; true when the program is to close now.
    bool RunAfterScanCountdown();
    void StopScanForClose();
    void SaveOnClose();
    bool SaveBeforeClose();
    void RebuildReopenMenu();
    void ApplyProgressView(int maximum, int position, bool marquee);

    // Previews, thumbnails and image information.
    QWidget* CreateReviewPanels();

    TSettings settings;
    TDFinder finder;
    TFindFile fileFinder;
    std::unique_ptr<TProject> project;
    TMostRecentFiles recentFiles;
    std::unique_ptr<TDFinderThread> scanThread;
    QString scanFailure;
    bool scanPaused = false;
    // Set when the countdown after a scan closes the window.
    bool closingAfterScan = false;
    QPointer<QMessageBox> stopQuestion;
    bool closed = false;
    bool shownOnce = false;
    QSize maximizedSize;
    QString baseTitle;
    QString startProject;
    QTimer progressTimer;
    TTaskbarProgress taskbar;

    TResultsModel* resultsModel = nullptr;
    TFoldersModel* foldersModel = nullptr;

    QAction* actionNewScan = nullptr;
    QAction* actionOpenProject = nullptr;
    QAction* actionSaveProject = nullptr;
    QAction* actionSaveAsProject = nullptr;
    QAction* actionExit = nullptr;
    QAction* actionHelp = nullptr;
    QAction* actionStartScan = nullptr;
    QAction* actionStopScan = nullptr;
    QAction* actionPause = nullptr;
    QAction* actionAddFolder = nullptr;
    QAction* actionRemoveFolder = nullptr;
    QAction* actionFilter = nullptr;
    QAction* actionAutoCheck = nullptr;
    QAction* actionQuickCheck = nullptr;
    QAction* actionCheckAllExceptExcluded = nullptr;
    QAction* actionCheckSelected = nullptr;
    QAction* actionCheckFolder = nullptr;
    QAction* actionCheckFolderTree = nullptr;
    QAction* actionUncheckSelected = nullptr;
    QAction* actionInvertSelected = nullptr;
    QAction* actionCompareFolders = nullptr;
    QAction* actionImageSearch = nullptr;
    QAction* actionScanLightroom = nullptr;
    QAction* actionDeleteFromDisk = nullptr;
    QAction* actionUncheckGroup = nullptr;
    QAction* actionRestore = nullptr;
    QAction* actionTrayExit = nullptr;
    QAction* actionOptions = nullptr;
    QAction* actionExport = nullptr;
    QMenu* fileMenu = nullptr;
    QMenu* scanMenu = nullptr;
    QMenu* toolsMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QMenu* reopenMenu = nullptr;
    QToolButton* startScanToolButton = nullptr;

    QSplitter* mainSplitter = nullptr;
    QWidget* leftPanel = nullptr;
    QWidget* foldersPanel = nullptr;
    QLabel* dupListPanel = nullptr;
    TResultsGrid* dupGrid = nullptr;
    TResultsPopup* resultsPopup = nullptr;
    std::unique_ptr<TResultsSorter> resultsSorter;
    QTableView* foldersGrid = nullptr;
    QPushButton* addFolderButton = nullptr;
    QPushButton* removeFolderButton = nullptr;
    QCheckBox* scanSubFolders = nullptr;
    QComboBox* compareMethod = nullptr;
    QLabel* tagNamesLabel = nullptr;
    QComboBox* tagNames = nullptr;
    QLabel* simLabel = nullptr;
    QDoubleSpinBox* similaritySpinEdit = nullptr;
    QLabel* perLabel = nullptr;
    QLabel* cacheLabel = nullptr;
    QComboBox* dbComboBox = nullptr;
    QToolButton* deleteCacheButton = nullptr;
    QComboBox* afterScan = nullptr;
    QComboBox* autoCheckCombo = nullptr;
    QPushButton* autoCheckButton = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* autoAdvanced = nullptr;
    TFileActionBox* fileActionBox = nullptr;
    QPushButton* scanButton = nullptr;
    QLabel* statusText = nullptr;
    QProgressBar* progressBar = nullptr;
    QSystemTrayIcon* tray = nullptr;
    TTrayAnimation* trayAnimation = nullptr;
    // Kept for the program's life, so that the folders entered stay between openings.
    TCompareFoldersForm* compareFoldersForm = nullptr;

    std::unique_ptr<TGridRows> gridRows;
    TBottomPageControl* bottomPageControl = nullptr;
    TInfoGrid* infoGrid = nullptr;
    TPreviewForm* previewForm = nullptr;
};
