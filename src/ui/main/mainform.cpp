/*
 * Assembles the main window from its parts, connects them and decides when each may act. Most of
 * the work is done in the parts; the window keeps what concerns all of them: the switch between
 * idle and scanning, the first showing, dropped folders and closing. Start-up runs in stages: the
 * constructor builds everything, the first show event restores the placement and opens a project,
 * and the first paint starts the codec tests on a thread of their own. Closing asks the parts in
 * turn, and any refusal keeps the window open.
 */
#include "ui/main/mainform.h"

#include "engine/startup.h"
#include "store/userdatabase.h"
#include "ui/dialogs/decisionsform.h"
#include "ui/dialogs/optionsform.h"
#include "ui/dialogs/windowgeometry.h"
#include "ui/main/actionpage.h"
#include "ui/main/bottompagecontrol.h"
#include "ui/main/cachechooser.h"
#include "ui/main/folderspanel.h"
#include "ui/main/infogrid.h"
#include "ui/main/mainactions.h"
#include "ui/main/projectcommands.h"
#include "ui/main/resultsgrid.h"
#include "ui/main/resultsmodel.h"
#include "ui/main/resultspanel.h"
#include "ui/main/reviewpanels.h"
#include "ui/main/scancontroller.h"
#include "ui/main/scanpanel.h"
#include "ui/main/traycontrol.h"
#include "ui/main/windowminimum.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

// FirstShown reads the placement under these names and SaveOnClose writes it; changing one loses
// the stored placement.
const QString PlacementKey = QStringLiteral("MainForm");
const QString PlacementValue = QStringLiteral("MainForm");
// A value of its own beside the placement, which keeps its 16 bytes for versions that read only those.
const QString SplitterValue = QStringLiteral("ResultsSplitter");

} // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent), baseTitle(Startup::ApplicationTitle())
{
    setObjectName(QStringLiteral("MainForm"));
    FitMinimumSize();
    setWindowIcon(
        QIcon::fromTheme(QStringLiteral("com.quarnel.Pelorix"), QIcon(QStringLiteral(":/images/logo128.png"))));
    setAcceptDrops(true);

    // Set before the parts are made, as several of them receive the finder.
    finder.DecisionsFile = TUserDatabase::DefaultPath();
    CreateParts();
    ConnectParts();
    // Loading follows ConnectParts, so a signal sent while the controls fill already has its
    // receivers.
    LoadControlsFromSettings();
    UpdateCaption(true);
    scan->BindScanCommands(false);
    EnableScanControls(true);
    resize(minimumSize());
}

// The codec thread posts to this window, and destroying a std::thread that is still joinable ends
// the program. The destructor therefore waits until the tests are through.
TMainForm::~TMainForm()
{
    scan->Release();
    if (codecTests.joinable())
        codecTests.join();
}

// The parts in the order their widgets were always made, which is the keyboard's order through them.
void TMainForm::CreateParts()
{
    // Later parts take references to earlier ones, so the order is also one of need: the actions
    // come first, the results before the review panels and the action page, and the scan
    // controller and project commands last.
    actions = std::make_unique<TMainActions>(*this);
    mainSplitter = new QSplitter(Qt::Horizontal, this);
    mainSplitter->setObjectName(QStringLiteral("MainSplitter"));
    mainSplitter->setAccessibleName(tr("Results and folders"));
    mainSplitter->setChildrenCollapsible(false);
    results = new TResultsPanel(finder, settings, project, status, *this);
    review = new TReviewPanels(settings, *results, *this);
    // The callback is handed over before the scan controller exists; IsScanning answers false
    // while there is none.
    actionPage = new TActionPage(finder, settings, *results, status, [this]() { return IsScanning(); }, *this);
    results->AddReviewPanels(
        review->AddFirstPage(actionPage->Page(), [this]() { actionPage->DeleteSelectedFiles(); }));
    mainSplitter->addWidget(results->Widget());
    auto* rightPanel = new QWidget(mainSplitter);
    auto* rightLayout = new QVBoxLayout(rightPanel);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    folders = new TFoldersPanel(finder, settings, *actions, *this);
    rightLayout->addWidget(folders->Widget(), 1);
    scanPanel = new TScanPanel(settings, project, *actions, [this]() { return IsScanning(); }, *this);
    rightLayout->addWidget(scanPanel->Widget());
    mainSplitter->addWidget(rightPanel);
    // The right side keeps at least 280 pixels and leaves the results at least 660.
    rightPanel->setMinimumWidth(280);
    results->Widget()->setMinimumWidth(660);
    // Extra width goes to the results; the right side keeps its size when the window grows.
    mainSplitter->setStretchFactor(0, 1);
    mainSplitter->setStretchFactor(1, 0);
    setCentralWidget(mainSplitter);
    status.Create(statusBar());
    tray = new TTrayControl(*actions, baseTitle, *this);
    scan = new TScanController(finder, settings, fileFinder, project,
                               {*actions, status, *tray, *results, *review, *folders, *scanPanel}, baseTitle, *this);
    projects = new TProjectCommands(finder, settings, project,
                                    {*actions, status, *results, *review, *folders, scanPanel->Cache(), *scan},
                                    baseTitle, *this);
    projects->LoadRecentFiles();
}

void TMainForm::ConnectParts()
{
    connect(actions->actionAutoCheck, &QAction::triggered, results,
            [this]() { results->DoAutoSelect2(TResultsPanel::TCheckSender::Button); });
    connect(actions->actionQuickCheck, &QAction::triggered, results, &TResultsPanel::QuickCheckToolButtonClick);
    connect(actions->actionExport, &QAction::triggered, results, &TResultsPanel::ExportResults);
    connect(actions->actionUndo, &QAction::triggered, actionPage, &TActionPage::UndoLastAction);
    connect(actions->actionOptions, &QAction::triggered, this, &TMainForm::ShowOptions);
    connect(actions->actionDecisions, &QAction::triggered, this, &TMainForm::ShowDecisions);
    connect(results, &TResultsPanel::ResultsModified, this, [this]() { UpdateCaption(true); });
    connect(review->Pages(), &TBottomPageControl::ExifShown, folders->InfoGrid(), &TInfoGrid::Fill);
    // Slots run in the order they were connected, so the results model knows the new method before
    // the action page fits its rule and then its actions to it.
    connect(scanPanel, &TScanPanel::MethodChanged, results->Model(), &TResultsModel::SetFindMode);
    connect(scanPanel, &TScanPanel::MethodChanged, actionPage, &TActionPage::FitRuleToMethod);
    connect(scanPanel, &TScanPanel::MethodChanged, actionPage, &TActionPage::FitActionsToMethod);
    connect(scan, &TScanController::ControlsEnabled, this, &TMainForm::EnableScanControls);
    connect(scan, &TScanController::ProjectModified, this, [this]() { UpdateCaption(true); });
    connect(scan, &TScanController::AutoSaveWanted, projects, &TProjectCommands::AutoSaveProject);
}

void TMainForm::LoadControlsFromSettings()
{
    scanPanel->LoadFromSettings();
    actionPage->LoadFromSettings();
}

// Only the first showing counts; coming back from the tray must not restore the placement again.
// The zero timer lets the show event finish before FirstShown resizes the window or opens a
// project.
void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shownOnce)
        return;
    shownOnce = true;
    QTimer::singleShot(0, this, &TMainForm::FirstShown);
}

// Waiting for the first paint keeps the codec tests from delaying the window's appearance.
void TMainForm::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    if (paintedOnce)
        return;
    paintedOnce = true;
    QTimer::singleShot(0, this, &TMainForm::StartCodecTests);
}

void TMainForm::StartCodecTests()
{
    // The tests run off the GUI thread, but the settings are changed on it: the queued call comes
    // back through the event loop.
    codecTests = std::thread([this]() {
        TSettings::TestAllCodecs();
        // Dropped with the window if it is gone by then.
        QMetaObject::invokeMethod(this, [this]() { settings.DropFailedCodecs(); }, Qt::QueuedConnection);
    });
}

void TMainForm::FitMinimumSize()
{
    const QScreen* shown = screen();
    const QSize area = shown != nullptr ? shown->availableGeometry().size() : TWindowMinimum::Designed;
    // Wayland tells a program neither the panels' share of the screen nor where its window lies.
    const bool areaKnown = QGuiApplication::platformName() != QLatin1String("wayland");
    // Before the native window exists there is no frame to measure and the margins count as zero,
    // so FirstShown fits the size again.
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    setMinimumSize(TWindowMinimum::Fit(area, areaKnown, frame, maximizedSize));
}

// Keeps the smallest maximized size seen, each dimension for itself: after 1920 x 1080 and then
// 1920 x 1040 it holds 1920 x 1040, and another 1920 x 1080 leaves it there. Sizes of a window
// that is not maximized say nothing about the free area and are passed over.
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

// Places the window, then the splitters, then opens a project; the splitter sizes depend on the
// width set before. A width of 1400 gives the results 1000 and the right side 400. At 1000 the
// results ask for 660, and the splitter fits both wishes into the room there is.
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
    review->RestoreSplitter(PlacementKey, SplitterValue);
    scanPanel->ShowMethod();
    // A start project goes ahead of the last one and opens whatever LoadLastProject says.
    if (!startProject.isEmpty()) {
        OpenProjectFile(startProject);
        return;
    }
    const QString lastProject = projects->StartFile();
    if (settings.LoadLastProject && !lastProject.isEmpty())
        OpenProjectFile(lastProject);
}

bool TMainForm::IsScanning() const
{
    return scan != nullptr && scan->IsScanning();
}

void TMainForm::UpdateCaption(bool modified)
{
    projects->UpdateCaption(modified);
}

// Called with false when a scan begins and true when it ends. Only the folders page is switched,
// not the whole panel, so the image information stays usable during a scan.
void TMainForm::EnableScanControls(bool enabled)
{
    actions->EnableIdleCommands(enabled);
    results->Widget()->setEnabled(enabled);
    folders->FoldersPage()->setEnabled(enabled);
    scanPanel->SetControlsEnabled(enabled);
    actionPage->SetCheckButtonsEnabled(enabled);
    actions->EnableScanCommands(!enabled);
    if (enabled)
        scanPanel->ShowMethod();
    actionPage->UpdatePerformButton();
}

bool TMainForm::OpenProjectFile(const QString& fileName)
{
    return projects->OpenProjectFile(fileName);
}

void TMainForm::ScanFinished(bool fromScan)
{
    scan->ScanFinished(fromScan);
}

void TMainForm::DoAutoSelect2(TCheckSender sender)
{
    results->DoAutoSelect2(sender);
}

void TMainForm::ResortResults()
{
    results->ResortResults();
}

void TMainForm::CreatePreviewForm()
{
    review->CreatePreviewForm();
}

void TMainForm::ShowDecisions()
{
    TDecisionsForm form(finder.DecisionsFile, this);
    form.exec();
}

void TMainForm::ShowOptions()
{
    // Codecs that failed their test leave the settings before the form is built from them.
    settings.DropFailedCodecs();
    TOptionsForm form(settings, this);
    if (form.exec() != QDialog::Accepted)
        return;
    results->Grid()->ApplyColumnSettings();
    results->Grid()->viewport()->update();
    scanPanel->Cache().FillCacheList();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls() && !IsScanning())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    // Checked again, because a scan may have started since the drag entered the window.
    if (!event->mimeData()->hasUrls() || IsScanning())
        return;
    folders->AddDroppedFolders(event->mimeData()->urls());
    event->acceptProposedAction();
}

void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Without a system tray the window stays minimized as usual, since no icon could bring it
    // back.
    if (event->type() != QEvent::WindowStateChange || !isMinimized() || !settings.MinimizeToTray ||
        !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    tray->HideToTray();
}

// Each check may refuse and leave the window as it was; saving and hiding begin only after the
// last one has passed.
void TMainForm::closeEvent(QCloseEvent* event)
{
    // A pane still decoding keeps the window open; a later close request finds it idle.
    if (!IsScanning() && !review->Pages()->IsIdle()) {
        event->ignore();
        return;
    }
    if (IsScanning()) {
        if (!scan->ConfirmStop()) {
            event->ignore();
            return;
        }
        // The scan may have ended by the time ConfirmStop returns, and then there is nothing left
        // to stop.
        if (scan->IsScanning())
            scan->StopScanForClose();
    }
    if (!scan->ClosingAfterScan() && !projects->SaveBeforeClose()) {
        event->ignore();
        return;
    }
    // Nothing below refuses the close any more, so loading can stop for good.
    review->Pages()->StopLoading();
    SaveOnClose();
    tray->Hide();
    event->accept();
}

// A second close event finds the flag set and writes nothing. The settings are saved last, so the
// file also reflects the codecs dropped just before.
void TMainForm::SaveOnClose()
{
    if (closed)
        return;
    closed = true;
    scan->StopProgressTimer();
    SavePlacement(this, PlacementKey, PlacementValue);
    review->SaveSplitter(PlacementKey, SplitterValue);
    results->Grid()->SaveLayout();
    settings.DropFailedCodecs();
    settings.Save();
}
