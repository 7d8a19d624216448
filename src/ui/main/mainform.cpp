#include "ui/main/mainform.h"

#include "base/pathutils.h"
#include "base/specialfolders.h"
#include "discovery/catalogreader.h"
#include "store/filter.h"
#include "engine/autocheck.h"
#include "engine/dfinderthread.h"
#include "engine/groupmatches.h"
#include "engine/exiftags.h"
#include "engine/scanstate.h"
#include "engine/startup.h"
#include "store/registryroot.h"
#include "store/project.h"
#include "base/textutils.h"
#include "ui/dialogs/aboutform.h"
#include "ui/dialogs/browseforfoldersform.h"
#include "ui/dialogs/comparefoldersform.h"
#include "ui/dialogs/dialogcontrols.h"
#include "ui/dialogs/excludeform.h"
#include "ui/dialogs/filterform.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/dialogs/messagedlg.h"
#include "ui/dialogs/optionsform.h"
#include "ui/dialogs/pageopener.h"
#include "ui/dialogs/previewform.h"
#include "ui/dialogs/quickcheckform.h"
#include "ui/dialogs/resultform.h"
#include "ui/dialogs/searchform.h"
#include "ui/dialogs/selectcatalogform.h"
#include "ui/dialogs/shutform.h"
#include "ui/dialogs/windowgeometry.h"
#include "ui/main/bottompagecontrol.h"
#include "ui/main/cachelist.h"
#include "ui/main/checkboxdelegate.h"
#include "ui/main/checkcommands.h"
#include "ui/main/closequestion.h"
#include "ui/main/fileactionbox.h"
#include "ui/main/fileactioncommand.h"
#include "ui/main/foldersmodel.h"
#include "ui/main/gridrows.h"
#include "ui/main/infogrid.h"
#include "ui/main/halveslayout.h"
#include "ui/main/progressdisplay.h"
#include "ui/main/resultsexport.h"
#include "ui/main/resultsdelegate.h"
#include "ui/main/resultsgrid.h"
#include "ui/main/resultsmodel.h"
#include "ui/main/resultspopup.h"
#include "ui/main/resultssorter.h"
#include "ui/main/scanreport.h"
#include "ui/main/trayanimation.h"
#include "ui/main/weblinks.h"
#include "ui/main/windowcaption.h"
#include "ui/main/windowminimum.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

constexpr int VisualMethod = 0;
constexpr int IdenticalFilesMethod = 1;
constexpr int ExifDateMethod = 3;
constexpr int ExifTagMethod = 4;
constexpr int LastMethod = 4;
const QString ManualChecksQuestion = QStringLiteral("You have checked some images manually.\r\n"
                                                     "This operation may uncheck some of them.\r\n\r\n");
constexpr int TrayBalloonMilliseconds = 5000;
const QString PlacementKey = QStringLiteral("MainForm");
const QString PlacementValue = QStringLiteral("MainForm");

const char* const CompareMethods[] = {"Visual Compare", "100% Identical Files (Fast)",
                                      "File Size (equal file sizes)", "EXIF Date Time Original",
                                      "Compare EXIF Tag"};

QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QLatin1String(name), QApplication::style()->standardIcon(fallback));
}

// The recent list's caption with the access key kept and every "&" of the path shown as itself.
QString MenuText(const QString& caption)
{
    const qsizetype split = caption.indexOf(QStringLiteral("  "));
    if (split < 0)
        return caption;
    return caption.left(split + 2) + caption.mid(split + 2).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString ProjectFilters(bool forSaving)
{
    return forSaving ? QStringLiteral("PELRX Files (*.pelrx);;PELDT Files (*.peldt);;All Files (*)")
                     : QStringLiteral("PELRX Files (*.pelrx);;All Files (*)");
}

} // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent), project(std::make_unique<TProject>()), baseTitle(Startup::ApplicationTitle()),
      taskbar(QStringLiteral("pelorix"))
{
    setObjectName(QStringLiteral("MainForm"));
    FitMinimumSize();
    setWindowIcon(
        QIcon::fromTheme(QStringLiteral("com.quarnel.Pelorix"), QIcon(QStringLiteral(":/images/logo128.png"))));
    setAcceptDrops(true);

    progressTimer.setInterval(100);
    connect(&progressTimer, &QTimer::timeout, this, &TMainForm::UpdateProgress);

    CreateActions();
    CreateMenus();
    CreateToolBar();
    mainSplitter = new QSplitter(Qt::Horizontal, this);
    mainSplitter->setObjectName(QStringLiteral("MainSplitter"));
    mainSplitter->setChildrenCollapsible(false);
    mainSplitter->addWidget(CreateResultsPanel());
    auto* rightPanel = new QWidget(mainSplitter);
    auto* rightLayout = new QVBoxLayout(rightPanel);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(CreateFoldersPanel(), 1);
    rightLayout->addWidget(CreateScanPanel());
    mainSplitter->addWidget(rightPanel);
    // The right side keeps at least 280 pixels and leaves the results at least 660.
    rightPanel->setMinimumWidth(280);
    leftPanel->setMinimumWidth(660);
    mainSplitter->setStretchFactor(0, 1);
    mainSplitter->setStretchFactor(1, 0);
    setCentralWidget(mainSplitter);
    CreateStatusBar();
    CreateTray();

    recentFiles.SetMaxFiles(5);
    recentFiles.ShowFullPath = true;
    recentFiles.RemoveMissingFiles = false;
    recentFiles.OnChanged = [this]() { RebuildReopenMenu(); };
    recentFiles.OnMenuClick = [this](const QString& fileName) { OpenProjectFile(fileName); };
    recentFiles.OnFileNotExist = [this](const QString& fileName) {
        ShowError(QStringLiteral("File ") + fileName + QStringLiteral(" doesn't exist!"), this);
    };
    recentFiles.SetRegPath(RegistryRoot);
    RebuildReopenMenu();

    LoadControlsFromSettings();
    UpdateCaption(true);
    BindScanCommands(false);
    EnableScanControls(true);
    resize(minimumSize());
}

TMainForm::~TMainForm()
{
    if (scanThread) {
        disconnect(scanThread.get(), nullptr, this, nullptr);
        scanThread.reset();
        ScanState().Aborted = false;
    }
}

void TMainForm::CreateActions()
{
    actionNewScan = new QAction(ThemeIcon("document-new", QStyle::SP_FileIcon), QStringLiteral("New Project"), this);
    actionNewScan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(actionNewScan, &QAction::triggered, this, &TMainForm::NewProject);

    actionOpenProject =
        new QAction(ThemeIcon("document-open", QStyle::SP_DialogOpenButton), QStringLiteral("Open Project..."), this);
    actionOpenProject->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(actionOpenProject, &QAction::triggered, this, &TMainForm::OpenProject);

    actionSaveProject =
        new QAction(ThemeIcon("document-save", QStyle::SP_DialogSaveButton), QStringLiteral("Save Project"), this);
    actionSaveProject->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(actionSaveProject, &QAction::triggered, this, &TMainForm::SaveProject);

    actionSaveAsProject = new QAction(ThemeIcon("document-save-as", QStyle::SP_DialogSaveButton), QStringLiteral("Save Project As..."), this);
    connect(actionSaveAsProject, &QAction::triggered, this, &TMainForm::SaveProjectAs);

    actionExit = new QAction(ThemeIcon("application-exit", QStyle::SP_DialogCloseButton), QStringLiteral("Exit"), this);
    actionExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(actionExit, &QAction::triggered, this, &QWidget::close);

    actionHelp = new QAction(ThemeIcon("help-contents", QStyle::SP_DialogHelpButton), QStringLiteral("Help"), this);
    actionHelp->setShortcut(QKeySequence(Qt::Key_F1));
    connect(actionHelp, &QAction::triggered, this, &TMainForm::ShowHelp);

    actionStartScan =
        new QAction(ThemeIcon("media-playback-start", QStyle::SP_MediaPlay), QStringLiteral("Start Scan"), this);
    connect(actionStartScan, &QAction::triggered, this, [this]() { StartScan(); });

    actionStopScan =
        new QAction(ThemeIcon("media-playback-stop", QStyle::SP_MediaStop), QStringLiteral("Stop Scan"), this);
    actionStopScan->setShortcut(QKeySequence(Qt::Key_Escape));
    actionStopScan->setShortcutContext(Qt::WindowShortcut);
    connect(actionStopScan, &QAction::triggered, this, &TMainForm::StopScan);
    addAction(actionStopScan);

    actionPause = new QAction(ThemeIcon("media-playback-pause", QStyle::SP_MediaPause), QStringLiteral("Pause"), this);
    connect(actionPause, &QAction::triggered, this, &TMainForm::PauseOrResume);

    actionAddFolder =
        new QAction(ThemeIcon("folder-new", QStyle::SP_FileDialogNewFolder), QStringLiteral("Add Folder"), this);
    connect(actionAddFolder, &QAction::triggered, this, &TMainForm::AddFolderButtonClick);

    actionRemoveFolder = new QAction(ThemeIcon("list-remove", QStyle::SP_TrashIcon), QStringLiteral("Remove Folder"), this);
    connect(actionRemoveFolder, &QAction::triggered, this, &TMainForm::RemoveFolderButtonClick);

    actionFilter = new QAction(ThemeIcon("view-filter", QStyle::SP_FileDialogContentsView), QStringLiteral("Filter is OFF"), this);
    actionFilter->setCheckable(true);
    actionFilter->setToolTip(QStringLiteral("Set filtering options before running a scan."));
    connect(actionFilter, &QAction::toggled, this, &TMainForm::FilterToggled);

    actionAutoCheck = new QAction(ThemeIcon("checkbox", QStyle::SP_DialogApplyButton), QStringLiteral("Autocheck"), this);
    actionAutoCheck->setToolTip(QStringLiteral("Auto Check Duplicates"));
    connect(actionAutoCheck, &QAction::triggered, this, [this]() { DoAutoSelect2(TCheckSender::Button); });
    actionQuickCheck = new QAction(ThemeIcon("edit-select-all", QStyle::SP_DialogYesButton), QStringLiteral("Quick Check"), this);
    connect(actionQuickCheck, &QAction::triggered, this, &TMainForm::QuickCheckToolButtonClick);

    actionCompareFolders = new QAction(ThemeIcon("folder-open", QStyle::SP_DirOpenIcon), QStringLiteral("Compare Folders..."), this);
    actionCompareFolders->setIconText(QStringLiteral("Comp. Folders"));
    connect(actionCompareFolders, &QAction::triggered, this, &TMainForm::CompareFoldersClick);
    actionImageSearch = new QAction(ThemeIcon("edit-find", QStyle::SP_FileDialogContentsView), QStringLiteral("Image Search"), this);
    actionImageSearch->setToolTip(QStringLiteral("Search for similar images by samples"));
    connect(actionImageSearch, &QAction::triggered, this, &TMainForm::ImageSearchClick);
    actionScanLightroom = new QAction(ThemeIcon("x-office-address-book", QStyle::SP_DriveHDIcon), QStringLiteral("Scan Lightroom"), this);
    actionScanLightroom->setToolTip(QStringLiteral("Scan Lightroom Catalog File"));
    connect(actionScanLightroom, &QAction::triggered, this, &TMainForm::ScanLightroomClick);

    actionRestore = new QAction(QStringLiteral("Restore"), this);
    connect(actionRestore, &QAction::triggered, this, &TMainForm::RestoreFromTray);
    actionTrayExit = new QAction(QStringLiteral("Exit"), this);
    connect(actionTrayExit, &QAction::triggered, this, [this]() {
        RestoreFromTray();
        close();
    });

    actionOptions =
        new QAction(ThemeIcon("preferences-system", QStyle::SP_FileDialogDetailedView), QStringLiteral("Options..."), this);
    actionOptions->setIconText(QStringLiteral("Options"));
    connect(actionOptions, &QAction::triggered, this, &TMainForm::ShowOptions);
    actionExport = new QAction(ThemeIcon("document-export", QStyle::SP_DialogSaveButton), QStringLiteral("Export..."), this);
    connect(actionExport, &QAction::triggered, this, &TMainForm::ExportResults);
}

void TMainForm::CreateMenus()
{
    fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->addAction(actionNewScan);
    fileMenu->addAction(actionOpenProject);
    reopenMenu = fileMenu->addMenu(QStringLiteral("Reopen"));
    reopenMenu->setObjectName(QStringLiteral("ReopenMenu"));
    fileMenu->addAction(actionSaveProject);
    fileMenu->addAction(actionSaveAsProject);
    fileMenu->addAction(actionExport);
    fileMenu->addAction(actionOptions);
    fileMenu->addAction(actionCompareFolders);
    fileMenu->addSeparator();
    fileMenu->addAction(actionExit);

    // Every toolbar command is in a menu too, so the keyboard reaches it.
    scanMenu = menuBar()->addMenu(QStringLiteral("&Scan"));
    scanMenu->setObjectName(QStringLiteral("ScanMenu"));
    scanMenu->addActions({actionStartScan, actionStopScan, actionPause});
    scanMenu->addSeparator();
    scanMenu->addActions({actionAddFolder, actionRemoveFolder, actionFilter});
    scanMenu->addSeparator();
    scanMenu->addActions({actionImageSearch, actionScanLightroom});
    toolsMenu = menuBar()->addMenu(QStringLiteral("&Tools"));
    toolsMenu->setObjectName(QStringLiteral("ToolsMenu"));
    toolsMenu->addActions({actionAutoCheck, actionQuickCheck});

    helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    helpMenu->addAction(actionHelp);
    CreateWebPageActions();
    helpMenu->addSeparator();
    QAction* about = helpMenu->addAction(QStringLiteral("About"));
    connect(about, &QAction::triggered, this, [this]() {
        TAboutForm form(this);
        form.exec();
    });
}

void TMainForm::CreateToolBar()
{
    auto* toolBar = addToolBar(QStringLiteral("ToolBar"));
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setMovable(false);
    toolBar->setIconSize(QSize(32, 32));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar->addAction(actionNewScan);
    toolBar->addAction(actionOpenProject);
    toolBar->addAction(actionSaveProject);
    toolBar->addSeparator();
    toolBar->addAction(actionAddFolder);
    toolBar->addAction(actionCompareFolders);
    toolBar->widgetForAction(actionCompareFolders)->setObjectName(QStringLiteral("CompareFoldersToolButton"));
    toolBar->addSeparator();
    toolBar->addAction(actionFilter);
    toolBar->addAction(actionImageSearch);
    toolBar->widgetForAction(actionImageSearch)->setObjectName(QStringLiteral("SearchToolButton"));
    toolBar->addAction(actionScanLightroom);
    toolBar->widgetForAction(actionScanLightroom)->setObjectName(QStringLiteral("ScanLightroomToolButton"));
    toolBar->addSeparator();
    startScanToolButton = new QToolButton(toolBar);
    startScanToolButton->setObjectName(QStringLiteral("StartScanToolButton"));
    startScanToolButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    startScanToolButton->setIconSize(QSize(32, 32));
    toolBar->addWidget(startScanToolButton);
    toolBar->addAction(actionPause);
    toolBar->widgetForAction(actionPause)->setObjectName(QStringLiteral("PauseToolButton"));
    toolBar->widgetForAction(actionAddFolder)->setObjectName(QStringLiteral("AddFolderToolButton"));
    toolBar->widgetForAction(actionFilter)->setObjectName(QStringLiteral("FilterToolButton"));
    toolBar->addSeparator();
    toolBar->addAction(actionAutoCheck);
    toolBar->widgetForAction(actionAutoCheck)->setObjectName(QStringLiteral("AutoCheckToolButton"));
    toolBar->addAction(actionQuickCheck);
    toolBar->widgetForAction(actionQuickCheck)->setObjectName(QStringLiteral("QuickCheckToolButton"));
    toolBar->addSeparator();
    toolBar->addAction(actionOptions);
    toolBar->widgetForAction(actionOptions)->setObjectName(QStringLiteral("OptionsToolButton"));
    // The button that shows the tools a narrow window has no room for.
    if (auto* more = toolBar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("More tools"));
}

QWidget* TMainForm::CreateResultsPanel()
{
    leftPanel = new QWidget(this);
    leftPanel->setObjectName(QStringLiteral("LeftPanel"));
    auto* layout = new QVBoxLayout(leftPanel);
    layout->setContentsMargins(4, 4, 0, 0);
    dupListPanel = new QLabel(QStringLiteral("Duplicates"), leftPanel);
    dupListPanel->setObjectName(QStringLiteral("DupListPanel"));
    QFont bold = dupListPanel->font();
    bold.setBold(true);
    dupListPanel->setFont(bold);
    layout->addWidget(dupListPanel);

    resultsModel = new TResultsModel(this);
    dupGrid = new TResultsGrid(resultsModel, finder, settings, leftPanel);
    dupGrid->setObjectName(QStringLiteral("DupGrid"));
    dupGrid->setAccessibleName(QStringLiteral("Duplicates"));
    dupGrid->setModel(resultsModel);
    dupGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    dupGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dupGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dupGrid->verticalHeader()->hide();
    dupGrid->verticalHeader()->setDefaultSectionSize(qRound(18 * logicalDpiY() / 96.0));
    dupGrid->horizontalHeader()->setHighlightSections(false);
    dupGrid->horizontalHeader()->setStretchLastSection(false);
    const int widths[] = {40, 124, 124, 80, 80, 150, 60, 50};
    for (int column = 0; column < TResultRows::ColumnCount; ++column)
        dupGrid->setColumnWidth(column, widths[column]);
    dupGrid->horizontalHeader()->setSectionResizeMode(TResultRows::colFileName, QHeaderView::ResizeToContents);
    CreateCheckActions();
    dupGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dupGrid, &QWidget::customContextMenuRequested, this, &TMainForm::ShowResultsPopup);
    dupGrid->LoadLayout();
    dupGrid->ApplyColumnSettings();
    ApplySimilarityLowBound();
    resultsSorter = std::make_unique<TResultsSorter>(finder, *resultsModel, settings);
    connect(dupGrid, &TResultsGrid::SortRequested, this,
            [this](int column, bool descending) { SortResults(column, descending, true); });
    connect(resultsModel, &TResultsModel::UserCheckChanged, this, &TMainForm::ResultsChangedByUser);
    resultsPopup = new TResultsPopup(dupGrid, finder, this);
    connect(resultsPopup, &TResultsPopup::ResultsChanged, this, &TMainForm::ResultsChangedByUser);
    connect(resultsPopup, &TResultsPopup::OpenRequested, this, &TMainForm::ShowPreviewWindow);
    actionUncheckGroup = new QAction(QStringLiteral("Uncheck Group"), this);
    actionUncheckGroup->setShortcuts({QKeySequence(Qt::Key_U), QKeySequence(Qt::SHIFT | Qt::Key_U)});
    actionUncheckGroup->setShortcutContext(Qt::WindowShortcut);
    connect(actionUncheckGroup, &QAction::triggered, this, &TMainForm::UncheckSelectedGroup);
    addAction(actionUncheckGroup);
    layout->addWidget(CreateReviewPanels(), 1);
    return leftPanel;
}

QWidget* TMainForm::CreateFoldersPanel()
{
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("RightPageControl"));
    foldersPanel = new QWidget(pages);
    foldersPanel->setObjectName(QStringLiteral("FoldersTabSheet"));
    auto* layout = new QVBoxLayout(foldersPanel);

    foldersModel = new TFoldersModel(finder.Folders, this);
    foldersModel->SetHeaderIcons(ThemeIcon("emblem-readonly", QStyle::SP_DialogNoButton),
                                 ThemeIcon("view-refresh", QStyle::SP_BrowserReload));
    foldersGrid = new QTableView(foldersPanel);
    foldersGrid->setObjectName(QStringLiteral("FoldersGrid"));
    foldersGrid->setAccessibleName(QStringLiteral("Folders to Scan"));
    foldersGrid->setModel(foldersModel);
    foldersGrid->setItemDelegate(new TCheckBoxDelegate(foldersGrid));
    foldersGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    foldersGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    foldersGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    foldersGrid->setTabKeyNavigation(false);
    foldersGrid->verticalHeader()->hide();
    foldersGrid->horizontalHeader()->setSectionResizeMode(TFoldersModel::colExcluded, QHeaderView::Fixed);
    foldersGrid->horizontalHeader()->setSectionResizeMode(TFoldersModel::colNoSelfScan, QHeaderView::Fixed);
    foldersGrid->horizontalHeader()->setStretchLastSection(true);
    foldersGrid->setColumnWidth(TFoldersModel::colExcluded, 32);
    foldersGrid->setColumnWidth(TFoldersModel::colNoSelfScan, 32);
    foldersGrid->horizontalHeader()->setSectionsClickable(true);
    connect(foldersGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TMainForm::FoldersHeaderClicked);
    foldersGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(foldersGrid, &QWidget::customContextMenuRequested, this, &TMainForm::ShowFoldersPopup);
    auto* removeKey = new QAction(foldersGrid);
    removeKey->setShortcut(QKeySequence::Delete);
    removeKey->setShortcutContext(Qt::WidgetShortcut);
    connect(removeKey, &QAction::triggered, this, &TMainForm::RemoveFolderButtonClick);
    foldersGrid->addAction(removeKey);
    layout->addWidget(foldersGrid, 1);

    auto* buttons = new QHBoxLayout;
    addFolderButton = new QPushButton(actionAddFolder->icon(), QStringLiteral("Add Folder"), foldersPanel);
    addFolderButton->setObjectName(QStringLiteral("AddFolderButton"));
    connect(addFolderButton, &QPushButton::clicked, this, &TMainForm::AddFolderButtonClick);
    removeFolderButton = new QPushButton(actionRemoveFolder->icon(), QStringLiteral("Remove Folder"), foldersPanel);
    removeFolderButton->setObjectName(QStringLiteral("RemoveFolderButton"));
    connect(removeFolderButton, &QPushButton::clicked, this, &TMainForm::RemoveFolderButtonClick);
    scanSubFolders = new QCheckBox(QStringLiteral("Scan subfolders"), foldersPanel);
    scanSubFolders->setObjectName(QStringLiteral("ScanSubFolders"));
    connect(scanSubFolders, &QCheckBox::clicked, this, [this](bool on) { settings.Recurse = on; });
    buttons->addWidget(addFolderButton);
    buttons->addWidget(removeFolderButton);
    buttons->addStretch(1);
    buttons->addWidget(scanSubFolders);
    auto* helpButton = new QToolButton(foldersPanel);
    helpButton->setObjectName(QStringLiteral("FoldersHelpButton"));
    helpButton->setIcon(ThemeIcon("help-contextual", QStyle::SP_TitleBarContextHelpButton));
    helpButton->setToolTip(QStringLiteral("Help on the folder switches"));
    helpButton->setAccessibleName(QStringLiteral("Help on the folder switches"));
    connect(helpButton, &QToolButton::clicked, this, [this]() {
        const QUrl help = QUrl::fromLocalFile(qApp->property("helpLocation").toString());
        TPageOpener::Open(help.resolved(QUrl(WebLinks::FolderSwitchesPage)), this);
    });
    buttons->addWidget(helpButton);
    layout->addLayout(buttons);
    pages->addTab(foldersPanel, QStringLiteral("Folders to Scan"));
    infoGrid = new TInfoGrid(pages);
    pages->addTab(infoGrid, QStringLiteral("Image Information"));
    connect(bottomPageControl, &TBottomPageControl::ExifShown, infoGrid, &TInfoGrid::Fill);
    return pages;
}

QWidget* TMainForm::CreateScanPanel()
{
    auto* panel = new QGroupBox(QStringLiteral("Scan"), this);
    panel->setObjectName(QStringLiteral("ScanPanel"));
    auto* grid = new QGridLayout(panel);

    auto* methodLabel = new QLabel(QStringLiteral("Method:"), panel);
    compareMethod = new QComboBox(panel);
    compareMethod->setObjectName(QStringLiteral("CompareMethod"));
    compareMethod->setAccessibleName(QStringLiteral("Method"));
    for (const char* method : CompareMethods)
        compareMethod->addItem(QLatin1String(method));
    methodLabel->setBuddy(compareMethod);
    grid->addWidget(methodLabel, 0, 0);
    grid->addWidget(compareMethod, 0, 1, 1, 3);

    tagNamesLabel = new QLabel(QStringLiteral("Tag Name:"), panel);
    tagNames = new QComboBox(panel);
    tagNames->setObjectName(QStringLiteral("TagNames"));
    tagNames->setAccessibleName(QStringLiteral("Tag Name"));
    tagNamesLabel->setBuddy(tagNames);
    grid->addWidget(tagNamesLabel, 1, 0);
    grid->addWidget(tagNames, 1, 1, 1, 3);

    simLabel = new QLabel(QStringLiteral("Similarity:"), panel);
    simLabel->setObjectName(QStringLiteral("SimLabel"));
    similaritySpinEdit = new QDoubleSpinBox(panel);
    similaritySpinEdit->setObjectName(QStringLiteral("SimilaritySpinEdit"));
    simLabel->setBuddy(similaritySpinEdit);
    perLabel = new QLabel(QStringLiteral("% (or above)"), panel);
    perLabel->setObjectName(QStringLiteral("PerLabel"));
    grid->addWidget(simLabel, 2, 0);
    grid->addWidget(similaritySpinEdit, 2, 1);
    grid->addWidget(perLabel, 2, 2, 1, 2);

    cacheLabel = new QLabel(QStringLiteral("Cache:"), panel);
    dbComboBox = new QComboBox(panel);
    dbComboBox->setObjectName(QStringLiteral("DBComboBox"));
    dbComboBox->setAccessibleName(QStringLiteral("Cache"));
    cacheLabel->setBuddy(dbComboBox);
    deleteCacheButton = new QToolButton(panel);
    deleteCacheButton->setObjectName(QStringLiteral("DeleteCacheButton"));
    deleteCacheButton->setIcon(ThemeIcon("edit-delete", QStyle::SP_TrashIcon));
    deleteCacheButton->setToolTip(QStringLiteral("Delete cache file"));
    deleteCacheButton->setAccessibleName(QStringLiteral("Delete cache file"));
    connect(deleteCacheButton, &QToolButton::clicked, this, &TMainForm::DeleteCacheButtonClick);
    grid->addWidget(cacheLabel, 3, 0);
    grid->addWidget(dbComboBox, 3, 1, 1, 2);
    grid->addWidget(deleteCacheButton, 3, 3);

    auto* afterScanLabel = new QLabel(QStringLiteral("After scan:"), panel);
    afterScan = new QComboBox(panel);
    afterScan->setObjectName(QStringLiteral("AfterScan"));
    afterScan->setAccessibleName(QStringLiteral("After scan"));
    afterScan->addItems(TShutForm::ActionNames());
    afterScanLabel->setBuddy(afterScan);
    grid->addWidget(afterScanLabel, 4, 0);
    grid->addWidget(afterScan, 4, 1, 1, 3);

    scanButton = new QPushButton(panel);
    scanButton->setObjectName(QStringLiteral("ScanButton"));
    scanButton->setMinimumHeight(40);
    QFont bold = scanButton->font();
    bold.setBold(true);
    scanButton->setFont(bold);
    scanButton->setIconSize(QSize(24, 24));
    connect(scanButton, &QPushButton::clicked, this, &TMainForm::ScanButtonClick);
    grid->addWidget(scanButton, 5, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    return panel;
}

void TMainForm::CreateStatusBar()
{
    statusText = new QLabel(statusBar());
    statusText->setObjectName(QStringLiteral("StatusText"));
    statusText->setAccessibleName(QStringLiteral("Status"));
    statusBar()->addWidget(statusText, 1);
    auto* progressPanel = new QWidget(statusBar());
    progressPanel->setFixedWidth(380);
    auto* layout = new QHBoxLayout(progressPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Progress:"), progressPanel));
    progressBar = new QProgressBar(progressPanel);
    progressBar->setObjectName(QStringLiteral("ProgressBar"));
    progressBar->setAccessibleName(QStringLiteral("Progress"));
    progressBar->setTextVisible(false);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    layout->addWidget(progressBar, 1);
    statusBar()->addPermanentWidget(progressPanel);
}

void TMainForm::CreateTray()
{
    tray = new QSystemTrayIcon(windowIcon(), this);
    tray->setToolTip(baseTitle);
    auto* menu = new QMenu(this);
    menu->addAction(actionStartScan);
    menu->addAction(actionStopScan);
    menu->addAction(actionPause);
    menu->addSeparator();
    menu->addAction(actionRestore);
    menu->addSeparator();
    menu->addAction(actionTrayExit);
    tray->setContextMenu(menu);
    trayAnimation = new TTrayAnimation(tray, windowIcon(), this);
    trayAnimation->setObjectName(QStringLiteral("TrayAnimation"));
    connect(tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
            RestoreFromTray();
    });
}

void TMainForm::LoadControlsFromSettings()
{
    scanSubFolders->setChecked(settings.Recurse);
    afterScan->setCurrentIndex(std::clamp(settings.AfterScan, 0, afterScan->count() - 1));
    connect(afterScan, &QComboBox::currentIndexChanged, this, [this](int index) { settings.AfterScan = index; });
    ShowFilterState();
    FillCacheList();
    connect(dbComboBox, &QComboBox::currentIndexChanged, this, &TMainForm::DBComboBoxChange);
    FillTagNames();
    connect(tagNames, &QComboBox::currentIndexChanged, this, &TMainForm::TagNameChanged);
    connect(similaritySpinEdit, &QDoubleSpinBox::valueChanged, this, &TMainForm::SimilarityChanged);
    compareMethod->setCurrentIndex(std::clamp(settings.FindMode, 0, LastMethod));
    connect(compareMethod, &QComboBox::currentIndexChanged, this, &TMainForm::CompareMethodChange);
    CompareMethodChange(compareMethod->currentIndex());
    autoCheckCombo->setCurrentIndex(std::clamp(settings.AutoCheckType, 0, autoCheckCombo->count() - 1));
    autoCheckCombo->setToolTip(autoCheckCombo->currentText());
    connect(autoCheckCombo, &QComboBox::currentIndexChanged, this, &TMainForm::AutoCheckComboChange);
    ShowExclusionState();
}

void TMainForm::FillTagNames()
{
    const QSignalBlocker blocker(tagNames);
    for (int index = 0; index < ExifTagCount; ++index) {
        const QString name = ExifTagName(index);
        if (!name.isEmpty())
            tagNames->addItem(name, index);
    }
    tagNames->model()->sort(0);
    tagNames->setCurrentIndex(0);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shownOnce)
        return;
    shownOnce = true;
    QTimer::singleShot(0, this, &TMainForm::FirstShown);
}

void TMainForm::FitMinimumSize()
{
    const QScreen* shown = screen();
    const QSize area = shown != nullptr ? shown->availableGeometry().size() : TWindowMinimum::Designed;
    // Wayland tells a program neither the panels' share of the screen nor where its window lies.
    const bool areaKnown = QGuiApplication::platformName() != QLatin1String("wayland");
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    setMinimumSize(TWindowMinimum::Fit(area, areaKnown, frame, maximizedSize));
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (!isMaximized())
        return;
    // The size the desktop gives a maximized window is its free area; only ever lowered, as a size from
    // before the desktop answered may still arrive.
    maximizedSize = maximizedSize.isValid() ? maximizedSize.boundedTo(size()) : size();
    FitMinimumSize();
}

void TMainForm::FirstShown()
{
    FitMinimumSize();
    if (!RestorePlacement(this, PlacementKey, PlacementValue)) {
        // Filling the work area first also serves desktops without a window manager to maximize.
        if (screen() != nullptr)
            setGeometry(screen()->availableGeometry());
        showMaximized();
    }
    // The folders and the scan panel start wide enough for ordinary paths; the results take the rest.
    mainSplitter->setSizes({std::max(660, width() - 400), 400});
    CompareMethodChange(compareMethod->currentIndex());
    if (!startProject.isEmpty()) {
        OpenProjectFile(startProject);
        return;
    }
    const QString lastProject = recentFiles.StartFile();
    if (settings.LoadLastProject && !lastProject.isEmpty())
        OpenProjectFile(lastProject);
}

bool TMainForm::IsScanning() const
{
    return scanThread != nullptr;
}

void TMainForm::UpdateCaption(bool modified)
{
    if (!project)
        return;
    setWindowTitle(TWindowCaption::Project(baseTitle, project->FileName, modified));
    project->Modified = modified;
}

void TMainForm::EnableScanControls(bool enabled)
{
    actionStartScan->setEnabled(enabled);
    for (QAction* action : {actionNewScan, actionOpenProject, actionSaveProject, actionSaveAsProject,
                            actionAddFolder, actionRemoveFolder, actionFilter, actionOptions, actionExport,
                            actionCompareFolders, actionImageSearch, actionScanLightroom, actionAutoCheck,
                            actionQuickCheck})
        action->setEnabled(enabled);
    fileMenu->menuAction()->setEnabled(enabled);
    toolsMenu->menuAction()->setEnabled(enabled);
    helpMenu->menuAction()->setEnabled(enabled);
    leftPanel->setEnabled(enabled);
    foldersPanel->setEnabled(enabled);
    for (QWidget* control : std::initializer_list<QWidget*>{compareMethod, tagNamesLabel, tagNames, simLabel,
                                                            similaritySpinEdit, perLabel, cacheLabel, dbComboBox,
                                                            deleteCacheButton, autoCheckButton, clearButton})
        control->setEnabled(enabled);
    actionStopScan->setEnabled(!enabled);
    actionPause->setEnabled(!enabled);
    if (enabled)
        CompareMethodChange(compareMethod->currentIndex());
    UpdatePerformButton();
}

void TMainForm::BindScanCommands(bool scanning)
{
    QAction* command = scanning ? actionStopScan : actionStartScan;
    // One action at a time: a second one would give the button a menu.
    startScanToolButton->removeAction(scanning ? actionStartScan : actionStopScan);
    startScanToolButton->setDefaultAction(command);
    scanButton->setText(command->text());
    scanButton->setIcon(command->icon());
    scanButton->setAccessibleName(command->text());
    actionStartScan->setVisible(!scanning);
    actionStopScan->setVisible(scanning);
}

void TMainForm::ScanButtonClick()
{
    if (IsScanning())
        StopScan();
    else
        StartScan();
}

void TMainForm::CompareMethodChange(int index)
{
    if (index < 0 || index > LastMethod)
        return;
    settings.FindMode = index;
    {
        const QSignalBlocker blocker(similaritySpinEdit);
        if (index == ExifDateMethod) {
            similaritySpinEdit->setRange(0, 60);
            similaritySpinEdit->setSingleStep(1);
            similaritySpinEdit->setDecimals(0);
            similaritySpinEdit->setValue(settings.Duration);
            simLabel->setText(QStringLiteral("Difference:"));
            similaritySpinEdit->setAccessibleName(QStringLiteral("Difference in seconds"));
            perLabel->setText(QStringLiteral("second(s)"));
        } else {
            similaritySpinEdit->setDecimals(1);
            similaritySpinEdit->setRange(0, 100);
            similaritySpinEdit->setSingleStep(0.1);
            similaritySpinEdit->setValue(settings.Similarity);
            simLabel->setText(QStringLiteral("Similarity:"));
            similaritySpinEdit->setAccessibleName(QStringLiteral("Similarity in percent"));
            perLabel->setText(QStringLiteral("% (or above)"));
            similaritySpinEdit->setMinimum(50);
            // A stored threshold below the control's floor becomes the floor, so the scan uses what is shown.
            if (index == VisualMethod)
                settings.Similarity = similaritySpinEdit->value();
        }
    }
    resultsModel->SetFindMode(index);
    if (index == ExifTagMethod) {
        const int item = tagNames->findData(settings.EXIFTagIndex);
        if (item >= 0) {
            const QSignalBlocker blocker(tagNames);
            tagNames->setCurrentIndex(item);
        }
    }
    const bool visual = index == VisualMethod;
    const bool exifTag = index == ExifTagMethod;
    const bool threshold = visual || index == ExifDateMethod || exifTag;
    const bool idle = !IsScanning();
    for (QWidget* control : std::initializer_list<QWidget*>{dbComboBox, cacheLabel, deleteCacheButton}) {
        control->setVisible(visual);
        control->setEnabled(visual && idle);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{tagNames, tagNamesLabel}) {
        control->setVisible(exifTag);
        control->setEnabled(exifTag && idle);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{similaritySpinEdit, simLabel, perLabel}) {
        control->setVisible(threshold);
        control->setEnabled(threshold && idle);
    }
    if (index == IdenticalFilesMethod) {
        static const int identicalRules[] = {0, 6, 7, 8, 9};
        if (std::find(std::begin(identicalRules), std::end(identicalRules), settings.AutoCheckType) ==
            std::end(identicalRules)) {
            settings.AutoCheckType = acOlderDates;
            const QSignalBlocker blocker(autoCheckCombo);
            autoCheckCombo->setCurrentIndex(acOlderDates);
            autoCheckCombo->setToolTip(autoCheckCombo->currentText());
        }
    }
}

void TMainForm::SimilarityChanged(double value)
{
    if (settings.FindMode == VisualMethod)
        settings.Similarity = std::round(value * 10) / 10;
    else if (settings.FindMode == ExifDateMethod)
        settings.Duration = int(value);
}

void TMainForm::TagNameChanged(int index)
{
    const int tag = tagNames->itemData(index).toInt();
    if (index >= 0 && tag >= 0 && tag < ExifTagCount)
        settings.EXIFTagIndex = tag;
}

void TMainForm::FilterToggled(bool on)
{
    settings.Filter().Enabled = on;
    // Switching the filter on asks for its rules; cancelling them switches it off again.
    if (on) {
        TFilterForm form(settings, this);
        form.exec();
    }
    ShowFilterState();
}

void TMainForm::ShowFilterState()
{
    const QSignalBlocker blocker(actionFilter);
    actionFilter->setChecked(settings.Filter().Enabled);
    actionFilter->setText(settings.Filter().Enabled ? QStringLiteral("Filter is ON") : QStringLiteral("Filter is OFF"));
}

// ---- Folder list ----

void TMainForm::AddFolderButtonClick()
{
    QString start = finder.Folders.empty() ? QString() : finder.Folders.back().Path;
    if (!settings.LastFolder.isEmpty() && QFileInfo(settings.LastFolder).isDir())
        start = settings.LastFolder;
    TBrowseForFoldersForm browser(this);
    browser.SetStartFolder(start);
    if (browser.exec() != QDialog::Accepted || browser.Folders().isEmpty())
        return;
    for (const QString& folder : browser.Folders())
        foldersModel->AddFolder(folder);
    settings.LastFolder = WithTrailingDelimiter(browser.Folders().last());
}

void TMainForm::AddDroppedFolders(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && QFileInfo(path).isDir())
            foldersModel->AddFolder(QDir::cleanPath(path));
    }
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls() && !IsScanning())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasUrls() || IsScanning())
        return;
    AddDroppedFolders(event->mimeData()->urls());
    event->acceptProposedAction();
}

std::vector<int> TMainForm::SelectedFolderRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : foldersGrid->selectionModel()->selectedRows())
        rows.push_back(index.row());
    return rows;
}

void TMainForm::SelectFolderRow(int row)
{
    foldersGrid->clearSelection();
    if (row >= 0)
        foldersGrid->selectRow(row);
}

void TMainForm::RemoveFolderButtonClick()
{
    const std::vector<int> rows = SelectedFolderRows();
    if (rows.empty())
        return;
    SelectFolderRow(foldersModel->RemoveFolders(rows));
}

void TMainForm::SetFolderFlag(int bit, bool on)
{
    foldersModel->SetFlag(SelectedFolderRows(), bit, on);
}

void TMainForm::FoldersHeaderClicked(int section)
{
    if (section != TFoldersModel::colExcluded && section != TFoldersModel::colNoSelfScan)
        return;
    foldersGrid->clearSelection();
    foldersModel->ToggleFlagOnAll(section);
}

void TMainForm::ShowFoldersPopup(const QPoint& position)
{
    QMenu menu(this);
    const bool selected = !SelectedFolderRows().empty();
    const struct
    {
        const char* text;
        int bit;
        bool on;
    } entries[] = {{"Include in Auto-check", ffExcludedFromAutoCheck, false},
                   {"Exclude from Auto-check", ffExcludedFromAutoCheck, true},
                   {"Enable Self-scan", ffSelfScanDisabled, false},
                   {"Disable Self-scan", ffSelfScanDisabled, true}};
    for (const auto& entry : entries) {
        QAction* action = menu.addAction(QLatin1String(entry.text));
        action->setEnabled(selected);
        const int bit = entry.bit;
        const bool on = entry.on;
        connect(action, &QAction::triggered, this, [this, bit, on]() { SetFolderFlag(bit, on); });
    }
    menu.addSeparator();
    QAction* remove = menu.addAction(QStringLiteral("Remove from List"));
    remove->setEnabled(selected);
    connect(remove, &QAction::triggered, this, &TMainForm::RemoveFolderButtonClick);
    menu.exec(foldersGrid->viewport()->mapToGlobal(position));
}

// ---- Cache list ----

void TMainForm::FillCacheList()
{
    const QSignalBlocker blocker(dbComboBox);
    dbComboBox->clear();
    const QStringList entries = TCacheList::Entries(TCacheList::FoundNames(settings.CacheFolder));
    dbComboBox->addItems(entries);
    QString projectCacheName = project->CacheName;
    dbComboBox->setCurrentIndex(TCacheList::SelectionFor(entries, settings.CacheName, projectCacheName));
    project->CacheName = projectCacheName;
}

void TMainForm::DBComboBoxChange(int index)
{
    const QString name = index >= TCacheList::FirstNameIndex ? dbComboBox->itemText(index) : QString();
    project->CacheName = name;
    settings.CacheName = name;
}

void TMainForm::DeleteCacheButtonClick()
{
    const int index = dbComboBox->currentIndex();
    if (index < TCacheList::FirstNameIndex)
        return;
    const QString name = dbComboBox->itemText(index);
    if (!Confirm(QStringLiteral("Do you want to delete cache ") + name + QStringLiteral("?"), this))
        return;
    TCacheList::DeleteFiles(settings.CacheFolder, name, settings.PrecisionLevel);
    {
        const QSignalBlocker blocker(dbComboBox);
        dbComboBox->removeItem(index);
    }
    if (dbComboBox->count() < 3) {
        const QSignalBlocker blocker(dbComboBox);
        dbComboBox->setCurrentIndex(TCacheList::NewCacheIndex);
        project->CacheName.clear();
    } else {
        const QSignalBlocker blocker(dbComboBox);
        dbComboBox->setCurrentIndex(dbComboBox->count() - 1);
        project->CacheName = dbComboBox->currentText();
    }
}

void TMainForm::SelectCacheEntry(const QString& name)
{
    const QSignalBlocker blocker(dbComboBox);
    if (dbComboBox->findText(name) < 0)
        dbComboBox->addItem(name);
    dbComboBox->setCurrentIndex(dbComboBox->findText(name));
}

// The new-cache step of a scan start: false when the scan must not start.
bool TMainForm::PrepareNewCache()
{
    const QString folder = settings.CacheFolder;
    const int level = settings.PrecisionLevel;
    if (!project->CacheName.isEmpty()) {
        const QString name = project->CacheName;
        if (TCacheList::BothFilesExist(folder, name, level))
            return true;
        ShowError(QStringLiteral("Cache file ") + name + QStringLiteral(" doesn't exist!"), this);
        const QSignalBlocker blocker(dbComboBox);
        const int item = dbComboBox->findText(name);
        if (item >= TCacheList::FirstNameIndex)
            dbComboBox->removeItem(item);
        dbComboBox->setCurrentIndex(TCacheList::NoCacheIndex);
        project->CacheName.clear();
        return false;
    }
    QInputDialog input(this);
    input.setWindowTitle(QStringLiteral("Enter Cache Name"));
    input.setLabelText(QStringLiteral("Cache Name"));
    input.setTextValue(QString());
    // The dialog sizes itself to its contents: the text box makes it wide enough for the title.
    if (auto* edit = input.findChild<QLineEdit*>())
        edit->setMinimumWidth(TitleWidth(&input) - 2 * input.style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
    if (input.exec() != QDialog::Accepted)
        return false;
    const QString name = input.textValue();
    const QString error = TCacheList::NameError(name);
    if (!error.isEmpty()) {
        ShowError(error, this);
        return false;
    }
    if (TCacheList::AnyFileExists(folder, name, level)) {
        if (!Confirm(QStringLiteral("Cache file ") + name + QStringLiteral(" already exists!") +
                         QStringLiteral("\r\n") + QStringLiteral("Do you want to overwrite it?"),
                     this))
            return false;
        TCacheList::DeleteFiles(folder, name, level);
    }
    project->CacheName = name;
    SelectCacheEntry(name);
    return true;
}

// ---- Scan ----

void TMainForm::StartScan(TScanKind kind)
{
    if (IsScanning())
        return;
    QApplication::processEvents();
    finder.UseCatalog = kind == TScanKind::Catalog;
    finder.SearchMode = kind == TScanKind::Search;
    if (finder.Folders.empty() && !finder.UseCatalog) {
        ShowError(QStringLiteral("Please add at least one folder to scan."), this);
        return;
    }
    if (resultsModel->rowCount() > 0 &&
        !Confirm(QStringLiteral("Starting a new scan will clear the current results.\r\nDo you want to continue?"),
                 this))
        return;
    const bool visual = settings.FindMode == VisualMethod;
    const int cacheIndex = dbComboBox->currentIndex();
    if (visual && cacheIndex >= TCacheList::NewCacheIndex) {
        QString error;
        if (!TCacheList::EnsureCacheFolder(settings.CacheFolder, error)) {
            ShowError(error, this);
            return;
        }
    }
    if (visual && cacheIndex == TCacheList::NewCacheIndex && !PrepareNewCache())
        return;
    dupListPanel->setText(QStringLiteral("Duplicates"));
    ApplySimilarityLowBound();
    if (!settings.CheckAfterScanAction(false))
        return;
    settings.CacheName = project->CacheName;
    if (!settings.CacheName.isEmpty() && visual) {
        QString message;
        if (!TDFinderThread::CheckCacheLocation(settings, settings.CacheName, message)) {
            ShowError(message, this);
            return;
        }
    }

    // The thread exists from here on, so every control switched below already sees a scan.
    scanThread = std::make_unique<TDFinderThread>(finder, settings, fileFinder,
                                                  visual ? settings.CacheName : QString());
    centralWidget()->setCursor(Qt::BusyCursor);
    bottomPageControl->ClearPreviews(true);
    EnableScanControls(false);
    resultsModel->Clear();
    infoGrid->Clear();
    ApplyProgressView(100, 0, false);
    taskbar.Reset();
    scanFailure.clear();
    scanPaused = false;
    QStringList masks;
    settings.FillFileMasks(masks);
    fileFinder.SetFilters(masks);
    connect(scanThread.get(), &TDFinderThread::Failed, this, &TMainForm::ScanThreadFailed, Qt::QueuedConnection);
    connect(scanThread.get(), &QThread::finished, this, [this]() { ScanFinished(true); }, Qt::QueuedConnection);
    scanThread->start();
    progressTimer.start();
    trayAnimation->Start();
    BindScanCommands(true);
}

void TMainForm::ScanThreadFailed(const QString& message)
{
    scanFailure = message;
}

void TMainForm::StopScan()
{
    if (!IsScanning() || ScanState().Aborted)
        return;
    if (!ConfirmStop())
        return;
    if (!scanThread || scanThread->isFinished())
        return;
    actionStopScan->setEnabled(false);
    actionPause->setEnabled(false);
    scanThread->Stop();
    statusText->setText(QStringLiteral("Aborted by user..."));
}

// A scan that ends while the question is open closes it (as No): the question is moot then, and the
// "Scan Finished" window must not cover it.
bool TMainForm::ConfirmStop()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Confirm"),
                    QStringLiteral("Do you want to stop the current operation?"), QMessageBox::Yes | QMessageBox::No,
                    this);
    stopQuestion = &box;
    return box.exec() == QMessageBox::Yes;
}

void TMainForm::PauseOrResume()
{
    if (!scanThread)
        return;
    actionPause->setEnabled(false);
    if (!scanPaused) {
        scanThread->Pause();
        progressTimer.stop();
        // The thread stops between two units of work; the window stays responsive meanwhile.
        while (scanThread && !scanThread->IsHeld() && !scanThread->isFinished()) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        if (!scanThread)
            return;
        scanPaused = true;
        trayAnimation->Stop();
        actionPause->setText(QStringLiteral("Resume"));
        actionPause->setIcon(ThemeIcon("media-playback-start", QStyle::SP_MediaPlay));
        centralWidget()->unsetCursor();
    } else {
        scanThread->Resume();
        progressTimer.start();
        scanPaused = false;
        trayAnimation->Start();
        actionPause->setText(QStringLiteral("Pause"));
        actionPause->setIcon(ThemeIcon("media-playback-pause", QStyle::SP_MediaPause));
        centralWidget()->setCursor(Qt::BusyCursor);
    }
    actionPause->setEnabled(actionStopScan->isEnabled());
}

void TMainForm::ApplyProgressView(int maximum, int position, bool marquee)
{
    if (marquee) {
        progressBar->setRange(0, 0);
        taskbar.SetMarquee();
        return;
    }
    progressBar->setRange(0, std::max(0, maximum));
    progressBar->setValue(std::clamp(position, 0, std::max(0, maximum)));
    taskbar.SetProgress(position, maximum);
}

void TMainForm::UpdateProgress()
{
    const std::optional<TProgressView> view = TProgressDisplay::Compute(
        finder.Phase.load(), finder.Total.load(), finder.Position.load(), ScanState().Aborted.load(), baseTitle);
    if (view) {
        if (view->Status)
            statusText->setText(*view->Status);
        if (view->Caption)
            setWindowTitle(*view->Caption);
        if (view->TrayHint)
            tray->setToolTip(*view->TrayHint);
        ApplyProgressView(view->Maximum, view->Position, view->Marquee);
    }
    QApplication::processEvents();
    statusBar()->repaint();
}

void TMainForm::ScanFinished(bool fromScan)
{
    if (stopQuestion)
        stopQuestion->done(QMessageBox::No);
    bool closeAfterScan = false;
    progressTimer.stop();
    trayAnimation->Stop();
    if (fromScan && scanThread)
        scanThread->wait();
    const bool aborted = ScanState().Aborted.load();
    const bool failed = !scanFailure.isEmpty();
    actionFilter->setChecked(settings.Filter().Enabled);
    actionPause->setText(QStringLiteral("Pause"));
    actionPause->setIcon(ThemeIcon("media-playback-pause", QStyle::SP_MediaPause));
    actionPause->setEnabled(false);
    ApplyProgressView(100, 0, false);
    taskbar.Reset();
    if (!aborted && !failed) {
        UpdateProgress();
        ResortResults();
        finder.Phase = 4;
        UpdateProgress();
    }
    if (isHidden()) {
        RestoreFromTray();
    }
    if (fromScan) {
        QApplication::alert(this);
        setEnabled(true);
        if (isMinimized())
            setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    if (failed && fromScan) {
        statusText->clear();
        ShowError(scanFailure, this);
    } else if (!aborted) {
        DoAutoSelect2(fromScan ? TCheckSender::Scan : TCheckSender::None);
        if (resultsModel->rowCount() > 0) {
            dupGrid->selectRow(0);
            if (finder.UseCatalog && !settings.HideLightroomWarningMsg)
                ShowCatalogWarning();
        }
        if (fromScan) {
            statusText->setText(QStringLiteral("Scan finished."));
            bottomPageControl->setCurrentWidget(&bottomPageControl->ThumbnailView());
            if (settings.AfterScan != 0)
                AutoSaveProject();
            if (settings.AfterScan >= TShutForm::FirstCountdownAction)
                closeAfterScan = RunAfterScanCountdown();
            else
                ShowScanReport();
        }
    } else if (fromScan) {
        statusText->setText(QStringLiteral("Aborted by user."));
    }
    if (!fromScan)
        foldersModel->Reload();

    centralWidget()->unsetCursor();
    UpdateCaption(true);
    tray->setToolTip(QStringLiteral("Pelorix"));
    finder.SearchMode = false;
    fileFinder.Abort = false;
    scanFailure.clear();
    scanPaused = false;
    scanThread.reset();
    EnableScanControls(true);
    setEnabled(true);
    if (isVisible()) {
        dupGrid->setFocus();
        if (resultsModel->rowCount() > 0)
            dupGrid->selectRow(0);
    }
    BindScanCommands(false);
    ScanState().Aborted = false;
    // Nobody is there to answer a question: the project was saved before the countdown.
    closingAfterScan = closeAfterScan;
    if (closeAfterScan)
        close();
}

void TMainForm::DoAutoSelect2(TCheckSender sender)
{
    if (sender != TCheckSender::None) {
        if (finder.HasUserChecked() && !Confirm(ManualChecksQuestion + QStringLiteral("Do you want to use auto check?"), this))
            return;
        if (sender == TCheckSender::Button && TAutoCheck::AllFoldersExcluded(finder)) {
            ShowError(QStringLiteral("There is nothing to select - you have disabled auto-check for all folders in "
                                     "the folders list."),
                      this);
            return;
        }
        TAutoCheck(settings.AutoCheckType, settings, finder).MarkGroups();
    }
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const TDImage* current = resultsModel->ImageAt(dupGrid->currentIndex().row());
    resultsModel->Rebuild(finder, settings.FindMode, settings.RemoveSingleFileGroups);
    SelectResultImage(current);
    UpdateCaption(true);
    UpdateCheckStatus();
    QApplication::restoreOverrideCursor();
}

QWidget* TMainForm::CreateAutoCheckPanel()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("AutoCheckTabSheet"));
    auto* pageLayout = new QVBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral(" Autocheck (Keeps unchecked one item per group) "), page);
    box->setObjectName(QStringLiteral("AutoCheckGroupBox"));
    auto* layout = new QVBoxLayout(box);
    auto* label = new QLabel(QStringLiteral("Autocheck images with:"), box);
    autoCheckCombo = new QComboBox(box);
    autoCheckCombo->setObjectName(QStringLiteral("AutoCheckCombo"));
    autoCheckCombo->setAccessibleName(QStringLiteral("Autocheck images with"));
    autoCheckCombo->addItems(TAutoCheck::RuleTexts());
    // As wide as its longest rule: the box goes below the file actions rather than cut the rule short.
    autoCheckCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(autoCheckCombo);
    autoCheckButton = new QPushButton(QStringLiteral("Autocheck"), box);
    autoCheckButton->setObjectName(QStringLiteral("AutoCheckButton"));
    connect(autoCheckButton, &QPushButton::clicked, this, [this]() { DoAutoSelect2(TCheckSender::Button); });
    clearButton = new QPushButton(QStringLiteral("Uncheck All"), box);
    clearButton->setObjectName(QStringLiteral("ClearButton"));
    connect(clearButton, &QPushButton::clicked, this, &TMainForm::ClearButtonClick);
    autoAdvanced = new QPushButton(QStringLiteral("Exclude is OFF"), box);
    autoAdvanced->setObjectName(QStringLiteral("AutoAdvanced"));
    autoAdvanced->setCheckable(true);
    connect(autoAdvanced, &QPushButton::clicked, this, [this]() {
        TExcludeForm form(settings, this);
        form.exec();
        ShowExclusionState();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(autoCheckButton);
    buttons->addWidget(clearButton);
    buttons->addStretch(1);
    buttons->addWidget(autoAdvanced);
    layout->addWidget(label);
    layout->addWidget(autoCheckCombo);
    layout->addLayout(buttons);
    layout->addStretch(1);
    pageLayout->addLayout(new THalvesLayout(box, CreateFileActionBox()));
    pageLayout->addStretch(1);
    return page;
}

void TMainForm::AutoCheckComboChange(int index)
{
    if (settings.FindMode == IdenticalFilesMethod && !TAutoCheck::AllowedForIdenticalFiles(index)) {
        {
            const QSignalBlocker blocker(autoCheckCombo);
            autoCheckCombo->setCurrentIndex(settings.AutoCheckType);
        }
        ShowError(QStringLiteral("The selected auto-check action is not applicable in equal files scan mode."), this);
        return;
    }
    settings.AutoCheckType = index;
    autoCheckCombo->setToolTip(autoCheckCombo->currentText());
}

void TMainForm::ShowExclusionState()
{
    const bool active = TAutoCheck::ExclusionActive(settings);
    autoAdvanced->setChecked(active);
    autoAdvanced->setText(active ? QStringLiteral("Exclude is ON") : QStringLiteral("Exclude is OFF"));
}

void TMainForm::ClearButtonClick()
{
    if (finder.HasUserChecked() &&
        !Confirm(QStringLiteral("You have checked some images manually.\r\nAre you sure you want to uncheck all "
                                "images?"),
                 this))
        return;
    TCheckCommands(resultsModel->Rows()).UncheckAllRows();
    FinishCheckCommand(true, true);
}

std::vector<int> TMainForm::SelectedResultRows() const
{
    std::vector<int> selected;
    for (const QModelIndex& index : dupGrid->selectionModel()->selectedRows())
        selected.push_back(index.row());
    std::sort(selected.begin(), selected.end());
    return selected;
}

bool TMainForm::ConfirmSelectionChange(const QString& question)
{
    return !TCheckCommands(resultsModel->Rows()).SelectionHasUserChecked(SelectedResultRows()) ||
           Confirm(ManualChecksQuestion + question, this);
}

void TMainForm::FinishCheckCommand(bool changed, bool alwaysModified)
{
    resultsModel->RefreshChecks();
    if (changed || alwaysModified)
        UpdateCaption(true);
    UpdateCheckStatus();
}

void TMainForm::CreateCheckActions()
{
    const auto add = [this](const char* text, QKeySequence shortcut, auto command) {
        auto* action = new QAction(QLatin1String(text), this);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, command);
        dupGrid->addAction(action);
        return action;
    };
    actionCheckAllExceptExcluded = add("All Except Excluded", QKeySequence(Qt::CTRL | Qt::Key_E), [this]() {
        if (SelectedResultRows().empty() ||
            !ConfirmSelectionChange(QStringLiteral("Are you sure you want to check all except the excluded images?")))
            return;
        FinishCheckCommand(TCheckCommands(resultsModel->Rows()).CheckAllExceptExcluded(settings, finder), true);
    });
    actionCheckSelected = add("Selected", QKeySequence(Qt::CTRL | Qt::Key_K), [this]() {
        FinishCheckCommand(TCheckCommands(resultsModel->Rows()).CheckRows(SelectedResultRows()), false);
    });
    actionCheckFolder = add("All in This Folder", {}, [this]() { CheckSelectedFolder(false); });
    actionCheckFolderTree = add("All in This Folder and Subfolders", {}, [this]() { CheckSelectedFolder(true); });
    actionUncheckSelected = add("Uncheck Selected", QKeySequence(Qt::CTRL | Qt::Key_U), [this]() {
        if (!ConfirmSelectionChange(QStringLiteral("Are you sure you want to uncheck the selected images?")))
            return;
        FinishCheckCommand(TCheckCommands(resultsModel->Rows()).UncheckRows(SelectedResultRows()), false);
    });
    actionInvertSelected = add("Invert Selected", QKeySequence(Qt::CTRL | Qt::Key_I), [this]() {
        const std::vector<int> selected = SelectedResultRows();
        if (selected.empty() ||
            !ConfirmSelectionChange(
                QStringLiteral("Are you sure you want to invert the checked state of the selected images?")))
            return;
        FinishCheckCommand(TCheckCommands(resultsModel->Rows()).InvertRows(selected), true);
    });
}

void TMainForm::CheckSelectedFolder(bool wholeTree)
{
    const std::vector<int> selected = SelectedResultRows();
    if (selected.empty())
        return;
    const QString folder = resultsModel->ImageAt(selected.front())->Path;
    FinishCheckCommand(TCheckCommands(resultsModel->Rows()).CheckFolderImages(folder, wholeTree), true);
}

void TMainForm::ShowResultsPopup(const QPoint& position)
{
    if (SelectedResultRows().empty())
        return;
    QMenu menu(this);
    menu.addActions({resultsPopup->OpenAction(), resultsPopup->OpenWithAction(), resultsPopup->RenameAction(),
                     resultsPopup->RemoveAction(), resultsPopup->RemoveGroupAction(), actionDeleteFromDisk});
    menu.setDefaultAction(resultsPopup->OpenAction());
    menu.addAction(resultsPopup->LocateAction());
    menu.addSeparator();
    QMenu* checkMenu = menu.addMenu(QStringLiteral("Check"));
    checkMenu->addActions({actionCheckAllExceptExcluded, actionCheckSelected, actionCheckFolder, actionCheckFolderTree});
    menu.addAction(actionUncheckSelected);
    menu.addAction(actionInvertSelected);
    menu.addAction(resultsPopup->SelectCheckedAction());
    menu.addSeparator();
    menu.addAction(resultsPopup->PropertiesAction());
    menu.exec(dupGrid->viewport()->mapToGlobal(position));
}

void TMainForm::UpdateCheckStatus()
{
    const TCheckedStats stats = finder.GetCheckedStats();
    dupListPanel->setText(QStringLiteral("Check the files to be moved/deleted: %1 files checked (%2) / Duplicated "
                                         "files: %3 (%4)")
                              .arg(stats.CheckedCount)
                              .arg(FormatByteSize(stats.CheckedBytes))
                              .arg(stats.TotalFiles)
                              .arg(FormatByteSize(stats.TotalBytes)));
}

void TMainForm::ResortResults()
{
    if (dupGrid->SortColumn() < TResultRows::colFileName)
        dupGrid->SetSort(TResultRows::colFileName, false);
    SortResults(dupGrid->SortColumn(), dupGrid->SortDescending(), false);
}

void TMainForm::SortResults(int column, bool descending, bool fromUser)
{
    const TDImage* selected = resultsModel->ImageAt(dupGrid->SelectedRow());
    statusText->setText(QStringLiteral("Preparing results..."));
    ApplyProgressView(0, 0, true);
    if (resultsSorter->Sort(column, descending)) {
        DoAutoSelect2(TCheckSender::None);
        dupGrid->SelectOnly(resultsModel->Rows().IndexOf(selected));
    }
    statusText->clear();
    ApplyProgressView(100, 0, false);
    taskbar.Reset();
    if (fromUser)
        resultsSorter->TellAboutGroupOrder(this);
}

void TMainForm::UncheckSelectedGroup()
{
    const int row = dupGrid->SelectedRow();
    if (row >= 0 && resultsModel->UncheckGroupOf(row))
        ResultsChangedByUser();
}

void TMainForm::ResultsChangedByUser()
{
    UpdateCaption(true);
    UpdateCheckStatus();
}

void TMainForm::ApplySimilarityLowBound()
{
    if (settings.Similarity + 1 < 100)
        dupGrid->Delegate()->SetLowBound(int(settings.Similarity + 1));
}

void TMainForm::ShowScanReport()
{
    QStringList corrupt;
    QStringList denied;
    {
        TScanState& state = ScanState();
        const std::lock_guard<std::mutex> lock(state.ListLock);
        corrupt = state.CorruptImages;
        denied = state.AccessDenied;
    }
    const QStringList lines =
        TScanReport::Lines(int64_t(finder.Groups.size()), finder.GroupedFileCount(), corrupt, denied);
    QApplication::processEvents();
    TResultForm form(this);
    for (const QString& line : lines)
        form.AddLine(line);
    form.exec();
}

void TMainForm::ShowCatalogWarning()
{
    TMessageDlg dialog;
    dialog.SetShowCheckBox(true);
    dialog.Execute(this,
                   QStringLiteral("After completing your move/delete operations, perform the following actions in "
                                  "order to refresh the missing entries:\r\n\r\n- Start Adobe Lightroom\r\n- Select "
                                  "all catalog folders\r\n- Select \"Synchronize Folder...\" from the popup menu"),
                   QMessageBox::Warning, QMessageBox::Ok);
    settings.HideLightroomWarningMsg = dialog.Checked();
}

bool TMainForm::RunAfterScanCountdown()
{
    TShutForm form(settings, this);
    return form.exec() == QDialog::Accepted && settings.AfterScan == TShutForm::CloseApplicationAction;
}

void TMainForm::AutoSaveProject()
{
    const QString folder = SpecialFolder(SpecialFolderDocuments);
    QDir().mkpath(folder);
    const QString fileName = folder + QStringLiteral("AutoSave.pelrx");
    QString error;
    if (project->SaveAs(fileName, finder, error, []() { QApplication::processEvents(); }))
        recentFiles.Add(fileName);
    else
        ShowError(error, this);
}

// ---- File actions ----

QWidget* TMainForm::CreateFileActionBox()
{
    fileActionBox = new TFileActionBox(settings, this);
    connect(fileActionBox, &TFileActionBox::PerformRequested, this, &TMainForm::PerformActionButtonClick);
    connect(resultsModel, &QAbstractItemModel::modelReset, this, &TMainForm::UpdatePerformButton);
    actionDeleteFromDisk = new QAction(QStringLiteral("Delete from Disk..."), this);
    actionDeleteFromDisk->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    actionDeleteFromDisk->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(actionDeleteFromDisk, &QAction::triggered, this, &TMainForm::DeleteFromDiskClick);
    dupGrid->addAction(actionDeleteFromDisk);
    return fileActionBox;
}

void TMainForm::UpdatePerformButton()
{
    fileActionBox->SetPerformEnabled(!IsScanning() && resultsModel->rowCount() > 0);
}

void TMainForm::PerformActionButtonClick()
{
    RunFileAction(TFileAction(std::clamp(settings.PerformAction, 0, 3)), TFileActions::CheckedImages(finder), true);
}

// Deletes for good, as Shift+Del does in file managers; the question says so.
void TMainForm::DeleteFromDiskClick()
{
    if (SelectedResultRows().empty() ||
        !Confirm(QStringLiteral("Do you want to delete the selected files from disk?\r\nThey will not go to the "
                                "trash and cannot be restored."),
                 this))
        return;
    DeleteSelectedFiles();
}

void TMainForm::DeleteSelectedFiles()
{
    // A set beside the list: Select All over a million rows must not compare every pair.
    std::vector<TDImage*> images;
    std::unordered_set<TDImage*> listed;
    for (const int row : SelectedResultRows()) {
        TDImage* image = resultsModel->ImageAt(row);
        if (listed.insert(image).second)
            images.push_back(image);
    }
    if (!images.empty())
        RunFileAction(TFileAction::Delete, images, false);
}

// The rows are rebuilt the moment the done files' records are gone, so nothing shows a freed record.
void TMainForm::RunFileAction(TFileAction action, const std::vector<TDImage*>& images, bool fromPerform)
{
    const std::vector<int> selected = SelectedResultRows();
    const int reselect = selected.empty() ? 0 : selected.front();
    TFileActionCommand command(settings, finder, this);
    const auto finderChanged = [this, reselect](const QString& summary) {
        DoAutoSelect2(TCheckSender::None);
        statusText->setText(summary);
        // Not selectRow: it would read the Shift still held from Shift+Del as extending a selection.
        if (resultsModel->rowCount() > 0)
            dupGrid->selectionModel()->setCurrentIndex(
                resultsModel->index(std::min(reselect, resultsModel->rowCount() - 1), 0),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    if (fromPerform)
        command.Perform(action, images, finderChanged);
    else
        command.Execute(action, images, finderChanged);
}

// ---- Projects ----

void TMainForm::NewProject()
{
    if (IsScanning())
        return;
    bottomPageControl->ClearPreviews(false);
    resultsModel->Clear();
    finder.Clear();
    foldersModel->Reload();
    project = std::make_unique<TProject>();
    project->CacheName = settings.CacheName;
    dupListPanel->setText(QStringLiteral("Duplicates"));
    statusText->clear();
    UpdateCaption(true);
    DBComboBoxChange(dbComboBox->currentIndex());
    AddFolderButtonClick();
}

void TMainForm::OpenProject()
{
    QFileDialog dialog(this, QStringLiteral("Open Project"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("pelrx"));
    dialog.setNameFilter(ProjectFilters(false));
    if (project->FileName != QLatin1String(TProject::UntitledName))
        dialog.setDirectory(QFileInfo(project->FileName).absolutePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    OpenProjectFile(dialog.selectedFiles().first());
}

bool TMainForm::OpenProjectFile(const QString& fileName)
{
    if (IsScanning())
        return false;
    auto opened = std::make_unique<TProject>();
    QString error;
    QProgressDialog progress(QStringLiteral("Opening the project..."), QString(), 0, 100, this);
    progress.setAccessibleName(QStringLiteral("Opening the project"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    recentFiles.Opening(fileName);
    const bool loaded = opened->Load(fileName, finder, settings.ResampleSize(), error, [&progress](int percent) {
        progress.setValue(percent);
        QApplication::processEvents();
    });
    recentFiles.Opened(fileName, loaded);
    QApplication::restoreOverrideCursor();
    progress.reset();
    if (!loaded) {
        ShowError(error, this);
        return false;
    }
    if (!opened->Dropped.isEmpty())
        ShowError(opened->DroppedText(), this);
    resultsModel->Clear();
    project = std::move(opened);
    // A project keeps no signatures: what auto-check must know of its groups comes from the scan's cache.
    GroupMatches::LearnFromNamedCache(finder, settings, project->CacheName);
    ScanFinished(false);
    UpdateCaption(false);
    return true;
}

void TMainForm::SaveProject()
{
    if (project->FileName == QLatin1String(TProject::UntitledName)) {
        SaveProjectAs();
        return;
    }
    QString error;
    if (project->Save(finder, error, []() { QApplication::processEvents(); }))
        UpdateCaption(false);
    else
        ShowError(error, this);
}

void TMainForm::SaveProjectAs()
{
    QFileDialog dialog(this, QStringLiteral("Save Project As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pelrx"));
    dialog.setNameFilter(ProjectFilters(true));
    dialog.selectFile(project->FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString error;
    if (project->SaveAs(dialog.selectedFiles().first(), finder, error, []() { QApplication::processEvents(); })) {
        recentFiles.Add(project->FileName);
        UpdateCaption(false);
    } else {
        ShowError(error, this);
    }
}

void TMainForm::RebuildReopenMenu()
{
    reopenMenu->clear();
    const QStringList captions = recentFiles.Captions();
    for (int i = 0; i < captions.size(); ++i) {
        QAction* entry = reopenMenu->addAction(MenuText(captions[i]));
        entry->setData(TMostRecentFiles::MenuTag);
        const int position = i + 1;
        connect(entry, &QAction::triggered, this, [this, position]() { recentFiles.ChooseEntry(position); });
    }
    reopenMenu->setEnabled(!captions.isEmpty());
}

void TMainForm::ShowHelp()
{
    TPageOpener::Open(QUrl::fromLocalFile(qApp->property("helpLocation").toString()), this);
}

void TMainForm::CreateWebPageActions()
{
    const struct
    {
        const char* text;
        QString address;
    } pages[] = {{"Go To Homepage", WebLinks::Homepage},
                 {"Support", WebLinks::Support},
                 {"FAQ (Frequently Asked Questions)", WebLinks::Faq}};
    for (const auto& page : pages) {
        const QUrl address(page.address);
        connect(helpMenu->addAction(QLatin1String(page.text)), &QAction::triggered, this,
                [this, address]() { TPageOpener::Open(address, this); });
    }
}

void TMainForm::ShowOptions()
{
    TOptionsForm form(settings, this);
    if (form.exec() != QDialog::Accepted)
        return;
    dupGrid->ApplyColumnSettings();
    dupGrid->viewport()->update();
    FillCacheList();
}

void TMainForm::ExportResults()
{
    QFileDialog dialog(this, QStringLiteral("Export"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setNameFilter(QStringLiteral("CSV Files (*.csv);;All Files (*)"));
    dialog.selectFile(QFileInfo(project->FileName).completeBaseName() + QStringLiteral(".csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The group number leads every line, so the group column is not repeated.
    std::vector<int> columns;
    for (int column = TResultRows::colFileName; column < TResultRows::colGroup; ++column) {
        if (!dupGrid->isColumnHidden(column))
            columns.push_back(column);
    }
    QString error;
    if (!TResultsExport::Write(dialog.selectedFiles().first(), resultsModel->Rows(), columns, error))
        ShowError(error, this);
}

// ---- Scans set up by a dialog ----

void TMainForm::CompareFoldersClick()
{
    if (compareFoldersForm == nullptr)
        compareFoldersForm = new TCompareFoldersForm(finder.Folders, this);
    if (compareFoldersForm->exec() != QDialog::Accepted)
        return;
    foldersModel->Reload();
    StartScan();
}

void TMainForm::ImageSearchClick()
{
    TSearchForm form(finder.SampleFiles, this);
    if (form.exec() == QDialog::Accepted)
        StartScan(TScanKind::Search);
}

void TMainForm::ScanLightroomClick()
{
    TSelectCatalogForm form(settings.LightroomCatalogs, this);
    if (form.exec() != QDialog::Accepted)
        return;
    // The query runs here, but the window answers and Cancel stops it.
    QProgressDialog progress(QStringLiteral("Reading the catalog..."), QStringLiteral("Cancel"), 0, 0, this);
    progress.setAccessibleName(QStringLiteral("Reading the catalog"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    std::atomic<bool> cancelled{false};
    TCatalogReadControl control;
    control.Abort = &cancelled;
    control.Pump = [&progress, &cancelled] {
        progress.setValue(0);
        QCoreApplication::processEvents();
        cancelled = progress.wasCanceled();
    };
    QString error;
    if (!ReadCatalogFiles(settings.LightroomCatalogs.value(0), finder, error, control)) {
        finder.ClearCatalogFiles();
        // The reader says nothing when the file went away after the dialog checked it.
        if (!cancelled)
            ShowError(error.isEmpty() ? QStringLiteral("Lightroom catalog file doesn't exist.") : error, this);
        return;
    }
    if (finder.CatalogFiles().size() < 2) {
        ShowError(QStringLiteral("The catalog contains less than 2 files."), this);
        return;
    }
    StartScan(TScanKind::Catalog);
}

// ---- Tray and closing ----

void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized() || !settings.MinimizeToTray ||
        !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    tray->show();
    QTimer::singleShot(0, this, &QWidget::hide);
    tray->showMessage(QStringLiteral("Pelorix"),
                      QStringLiteral("Pelorix") + QStringLiteral(" is still running") + QStringLiteral("\n") +
                          QStringLiteral("Click on its icon in the system tray to restore."),
                      QSystemTrayIcon::Information, TrayBalloonMilliseconds);
}

void TMainForm::RestoreFromTray()
{
    showNormal();
    tray->hide();
    raise();
    activateWindow();
}

void TMainForm::StopScanForClose()
{
    disconnect(scanThread.get(), nullptr, this, nullptr);
    scanThread->Stop();
    scanThread->wait();
    scanThread.reset();
    trayAnimation->Stop();
    statusText->setText(QStringLiteral("Aborted by user..."));
    ApplyProgressView(100, 0, false);
    taskbar.Reset();
    EnableScanControls(true);
    BindScanCommands(false);
    ScanState().Aborted = false;
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // A pane still decoding keeps the window open; a later close request finds it idle.
    if (!IsScanning() && !bottomPageControl->IsIdle()) {
        event->ignore();
        return;
    }
    if (IsScanning()) {
        if (!ConfirmStop()) {
            event->ignore();
            return;
        }
        if (scanThread)
            StopScanForClose();
    }
    if (!closingAfterScan && !SaveBeforeClose()) {
        event->ignore();
        return;
    }
    bottomPageControl->StopLoading();
    SaveOnClose();
    tray->hide();
    event->accept();
}

// False when the window is to stay open: Cancel, or a save that failed or was cancelled.
bool TMainForm::SaveBeforeClose()
{
    if (!TCloseQuestion(project->Modified, !finder.Groups.empty(),
                        project->FileName != QLatin1String(TProject::UntitledName))
             .Asks())
        return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Confirm"), TCloseQuestion::Text(project->FileName),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        SaveProject();
        return !project->Modified;
    case QMessageBox::Discard: return true;
    default: return false;
    }
}

void TMainForm::SaveOnClose()
{
    if (closed)
        return;
    closed = true;
    progressTimer.stop();
    SavePlacement(this, PlacementKey, PlacementValue);
    dupGrid->SaveLayout();
    settings.Save();
}

void TMainForm::SelectResultImage(const TDImage* image)
{
    const TResultRows& rows = resultsModel->Rows();
    for (int row = 0; row < rows.Count(); ++row) {
        if (rows.Row(row).Image == image) {
            dupGrid->setCurrentIndex(resultsModel->index(row, TResultRows::colFileName));
            dupGrid->selectRow(row);
            return;
        }
    }
}

// ---- Quick check ----

void TMainForm::QuickCheckToolButtonClick()
{
    TQuickCheckForm form(settings, this);
    connect(&form, &TQuickCheckForm::CheckRequested, this, [this]() { SetQuickCheckStates(2); });
    connect(&form, &TQuickCheckForm::UncheckRequested, this, [this]() { SetQuickCheckStates(0); });
    connect(&form, &TQuickCheckForm::SelectRequested, this, &TMainForm::SelectQuickCheckRows);
    connect(&form, &TQuickCheckForm::CheckAllRequested, this,
            [this]() { FinishCheckCommand(TCheckCommands(resultsModel->Rows()).CheckAllRows(), false); });
    connect(&form, &TQuickCheckForm::UncheckAllRequested, this, &TMainForm::ClearButtonClick);
    connect(&form, &TQuickCheckForm::CheckAllExceptFirstRequested, this, [this]() {
        TCheckCommands::CheckAllExceptFirstInGroup(finder);
        DoAutoSelect2(TCheckSender::None);
    });
    form.exec();
}

void TMainForm::SetQuickCheckStates(int state)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool changed = TCheckCommands(resultsModel->Rows()).SetQuickCheckStates(settings, state);
    QApplication::restoreOverrideCursor();
    FinishCheckCommand(changed, true);
}

void TMainForm::SelectQuickCheckRows()
{
    QItemSelection selection;
    for (int row : TCheckCommands(resultsModel->Rows()).QuickCheckRows(settings))
        selection.select(resultsModel->index(row, 0), resultsModel->index(row, resultsModel->columnCount() - 1));
    dupGrid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// ---- Previews, thumbnails and image information ----

QWidget* TMainForm::CreateReviewPanels()
{
    gridRows = std::make_unique<TGridRows>(*dupGrid, *resultsModel);
    gridRows->OnCheckChanged = [this]() {
        UpdateCaption(true);
        UpdateCheckStatus();
    };
    bottomPageControl = new TBottomPageControl(settings, *gridRows, leftPanel);
    bottomPageControl->insertTab(0, CreateAutoCheckPanel(), QStringLiteral("Autocheck && Delete / Move or Copy"));
    bottomPageControl->setCurrentIndex(0);
    // The grid keeps at least 300 pixels of the window's height, the bottom pages at least 180 (their own
    // minimum, more when their boxes need it).
    dupGrid->setMinimumHeight(150);
    connect(bottomPageControl, &TBottomPageControl::OpenPreview, this, &TMainForm::ShowPreviewWindow);
    // The preview window asks its own question before it removes or deletes the selected rows.
    gridRows->OnRemoveSelectedRows = [this](bool deleteFromDisk) {
        if (deleteFromDisk)
            DeleteSelectedFiles();
        else
            resultsPopup->RemoveSelectedRows();
    };

    auto* splitter = new QSplitter(Qt::Vertical, leftPanel);
    splitter->setObjectName(QStringLiteral("ResultsSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(dupGrid);
    splitter->addWidget(bottomPageControl);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({450, 260});
    return splitter;
}

void TMainForm::CreatePreviewForm()
{
    if (previewForm == nullptr)
        previewForm = new TPreviewForm(settings, *gridRows, this);
}

void TMainForm::ShowPreviewWindow(TDImage* image)
{
    if (previewForm == nullptr || image == nullptr)
        return;
    previewForm->Open(image);
    bottomPageControl->ApplyPreviewButtons();
}

void TMainForm::SyncThumbnailCheck(const TDImage* image)
{
    bottomPageControl->SyncThumbnailCheck(image);
}
