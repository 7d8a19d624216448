/*
 * Runs a scan from the command that starts it to the report that ends it, on a worker thread it
 * owns. StartScan checks the settings, creates the thread and switches the controls; a timer polls
 * the progress; the thread's finished signal leads to ScanFinished, which switches everything
 * back. A non-null scanThread is what scanning means to the methods here, and the shared Aborted
 * flag tells a stopped scan from a completed one until it is cleared at the end. Dialogs and
 * processEvents let other handlers run, so a scan can end in the middle of a method and scanThread
 * has to be tested again after them.
 */
#include "ui/main/scancontroller.h"

#include "discovery/catalogreader.h"
#include "discovery/findfile.h"
#include "engine/dfinder.h"
#include "engine/dfinderthread.h"
#include "engine/scanstate.h"
#include "store/filter.h"
#include "store/project.h"
#include "store/settings.h"
#include "ui/dialogs/comparefoldersform.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/dialogs/messagedlg.h"
#include "ui/dialogs/resultform.h"
#include "ui/dialogs/searchform.h"
#include "ui/dialogs/selectcatalogform.h"
#include "ui/dialogs/shutform.h"
#include "ui/main/bottompagecontrol.h"
#include "ui/main/cachechooser.h"
#include "ui/main/cachelist.h"
#include "ui/main/comparemethods.h"
#include "ui/main/folderspanel.h"
#include "ui/main/infogrid.h"
#include "ui/main/mainactions.h"
#include "ui/main/progressdisplay.h"
#include "ui/main/resultsgrid.h"
#include "ui/main/resultspanel.h"
#include "ui/main/reviewpanels.h"
#include "ui/main/scanpanel.h"
#include "ui/main/scanreport.h"
#include "ui/main/statusarea.h"
#include "ui/main/themeicon.h"
#include "ui/main/traycontrol.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QToolButton>

#include <atomic>

TScanController::TScanController(TDFinder& finder, TSettings& settings, TFindFile& fileFinder, TProject& project,
                                 const TParts& parts, const QString& title, QMainWindow& window)
    : QObject(&window), finder(finder), settings(settings), fileFinder(fileFinder), project(project),
      actions(parts.Actions), status(parts.Status), tray(parts.Tray), results(parts.Results), review(parts.Review),
      folders(parts.Folders), scanPanel(parts.ScanPanel), title(title), window(window)
{
    progressTimer.setInterval(100);
    connect(&progressTimer, &QTimer::timeout, this, &TScanController::UpdateProgress);
    // The lambda lets StartScan take its default kind; triggered carries a bool, which is no scan
    // kind.
    connect(actions.actionStartScan, &QAction::triggered, this, [this]() { StartScan(); });
    connect(actions.actionStopScan, &QAction::triggered, this, &TScanController::StopScan);
    connect(actions.actionPause, &QAction::triggered, this, &TScanController::PauseOrResume);
    connect(actions.actionCompareFolders, &QAction::triggered, this, &TScanController::CompareFoldersClick);
    connect(actions.actionImageSearch, &QAction::triggered, this, &TScanController::ImageSearchClick);
    connect(actions.actionScanLightroom, &QAction::triggered, this, &TScanController::ScanLightroomClick);
    connect(scanPanel.ScanButton(), &QPushButton::clicked, this, &TScanController::ScanButtonClick);
}

TScanController::~TScanController() = default;

void TScanController::Release()
{
    if (scanThread) {
        // Disconnected first, so that a thread ending from here on does not call back into
        // ScanFinished.
        disconnect(scanThread.get(), nullptr, this, nullptr);
        scanThread.reset();
        ScanState().Aborted = false;
    }
}

void TScanController::StopProgressTimer()
{
    progressTimer.stop();
}

bool TScanController::IsScanning() const
{
    return scanThread != nullptr;
}

// Makes the tool button, the panel's button and the visible action agree on what the next click
// does: stop while scanning, start otherwise.
void TScanController::BindScanCommands(bool scanning)
{
    QAction* command = scanning ? actions.actionStopScan : actions.actionStartScan;
    // One action at a time: a second one would give the button a menu.
    actions.StartScanToolButton()->removeAction(scanning ? actions.actionStartScan : actions.actionStopScan);
    actions.StartScanToolButton()->setDefaultAction(command);
    // The panel's button is not bound to an action, so text and icon are copied at each switch and
    // ScanButtonClick picks the command by IsScanning.
    scanPanel.ScanButton()->setText(command->text());
    scanPanel.ScanButton()->setIcon(command->icon());
    scanPanel.ScanButton()->setAccessibleName(command->text());
    actions.actionStartScan->setVisible(!scanning);
    actions.actionStopScan->setVisible(scanning);
}

void TScanController::ScanButtonClick()
{
    if (IsScanning())
        StopScan();
    else
        StartScan();
}

// The tests that can refuse a scan come before the thread is created, so their early returns have
// no thread to end and no controls to switch back.
void TScanController::StartScan(TScanKind kind)
{
    if (IsScanning())
        return;
    QApplication::processEvents();
    // Both flags are set anew at each start, so the kind of an earlier scan does not carry over.
    // UseCatalog must be set before the folder test, which lets a catalog scan through without
    // folders; a search still needs at least one.
    finder.UseCatalog = kind == TScanKind::Catalog;
    finder.SearchMode = kind == TScanKind::Search;
    if (finder.Folders.empty() && !finder.UseCatalog) {
        ShowError(tr("Please add at least one folder to scan."), &window);
        return;
    }
    if (results.RowCount() > 0 &&
        !Confirm(tr("Starting a new scan will clear the current results.\r\nDo you want to continue?"),
                 &window))
        return;
    // The cache matters to the visual method only; for another method the cache checks are skipped
    // and the thread gets an empty name.
    const bool visual = settings.FindMode == VisualMethod;
    const int cacheIndex = scanPanel.Cache().CurrentIndex();
    // Covers the new-cache entry and every entry after it; those below it need no folder check.
    if (visual && cacheIndex >= TCacheList::NewCacheIndex) {
        QString error;
        if (!TCacheList::EnsureCacheFolder(settings.CacheFolder, error)) {
            ShowError(error, &window);
            return;
        }
    }
    if (visual && cacheIndex == TCacheList::NewCacheIndex && !scanPanel.Cache().PrepareNewCache())
        return;
    results.ResetHeading();
    results.ApplySimilarityLowBound();
    if (!settings.CheckAfterScanAction(false))
        return;
    settings.CacheName = project.CacheName;
    if (!settings.CacheName.isEmpty() && visual) {
        QString message;
        if (!TDFinderThread::CheckCacheLocation(settings, settings.CacheName, message)) {
            ShowError(message, &window);
            return;
        }
    }

    // The thread exists from here on, so every control switched below already sees a scan.
    scanThread = std::make_unique<TDFinderThread>(finder, settings, fileFinder,
                                                  visual ? settings.CacheName : QString());
    window.centralWidget()->setCursor(Qt::BusyCursor);
    review.Pages()->ClearPreviews(true);
    Q_EMIT ControlsEnabled(false);
    results.Clear();
    folders.InfoGrid()->Clear();
    status.ResetProgress();
    // Cleared so that the failure of an earlier scan is not reported for this one.
    scanFailure.clear();
    scanPaused = false;
    QStringList masks;
    // The masks must be set before start(), because the thread works with the same fileFinder.
    settings.DropFailedCodecs();
    settings.FillFileMasks(masks);
    fileFinder.SetFilters(masks);
    // Queued, so both slots run in the window's thread and in the order the signals were sent: a
    // failure sent before the thread finishes is stored by the time ScanFinished looks at it.
    connect(scanThread.get(), &TDFinderThread::Failed, this, &TScanController::ScanThreadFailed, Qt::QueuedConnection);
    connect(scanThread.get(), &QThread::finished, this, [this]() { ScanFinished(true); }, Qt::QueuedConnection);
    scanThread->start();
    progressTimer.start();
    tray.StartAnimation();
    BindScanCommands(true);
}

// Only keeps the text; ScanFinished shows it once the thread has ended and the window is usable
// again.
void TScanController::ScanThreadFailed(const QString& message)
{
    scanFailure = message;
}

// Asks the thread to stop and returns without waiting; the cleanup follows in ScanFinished when
// the thread reports its end. A second call while a stop is under way does nothing.
void TScanController::StopScan()
{
    if (!IsScanning() || ScanState().Aborted)
        return;
    if (!ConfirmStop())
        return;
    // The scan may have ended while the question was open, and ScanFinished has then reset
    // scanThread.
    if (!scanThread || scanThread->isFinished())
        return;
    actions.actionStopScan->setEnabled(false);
    actions.actionPause->setEnabled(false);
    scanThread->Stop();
    status.SetText(tr("Aborted by user..."));
}

// A scan that ends while the question is open closes it (as No): the question is moot then, and the
// "Scan Finished" window must not cover it.
bool TScanController::ConfirmStop()
{
    QMessageBox box(QMessageBox::Warning, tr("Confirm"),
                    tr("Do you want to stop the current operation?"), QMessageBox::Yes | QMessageBox::No,
                    &window);
    stopQuestion = &box;
    return box.exec() == QMessageBox::Yes;
}

void TScanController::PauseOrResume()
{
    if (!scanThread)
        return;
    // Events are processed during the wait below, so an enabled action could start this method a
    // second time inside itself.
    actions.actionPause->setEnabled(false);
    if (!scanPaused) {
        scanThread->Pause();
        progressTimer.stop();
        // The thread stops between two units of work; the window stays responsive meanwhile.
        while (scanThread && !scanThread->IsHeld() && !scanThread->isFinished()) {
            // This can deliver the finished signal, and ScanFinished then resets scanThread. The
            // loop condition and the test after the loop check the pointer for that reason.
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        if (!scanThread)
            return;
        scanPaused = true;
        tray.StopAnimation();
        actions.actionPause->setText(tr("Resume"));
        actions.actionPause->setIcon(ThemeIcon("media-playback-start", QStyle::SP_MediaPlay));
        window.centralWidget()->unsetCursor();
    } else {
        scanThread->Resume();
        progressTimer.start();
        scanPaused = false;
        tray.StartAnimation();
        actions.actionPause->setText(tr("Pause"));
        actions.actionPause->setIcon(ThemeIcon("media-playback-pause", QStyle::SP_MediaPause));
        window.centralWidget()->setCursor(Qt::BusyCursor);
    }
    // StopScan disables both actions, so a stop accepted during the wait keeps Pause disabled here
    // too.
    actions.actionPause->setEnabled(actions.actionStopScan->isEnabled());
}

// Polls the finder's counters instead of being told by the thread. Without a view nothing on
// display changes, and status, caption and tray hint are each replaced only when the view carries
// a new one.
void TScanController::UpdateProgress()
{
    const std::optional<TProgressView> view = TProgressDisplay::Compute(
        finder.Phase.load(), finder.Total.load(), finder.Position.load(), ScanState().Aborted.load(), title);
    if (view) {
        if (view->Status)
            status.SetText(*view->Status);
        if (view->Caption)
            window.setWindowTitle(*view->Caption);
        if (view->TrayHint)
            tray.SetHint(*view->TrayHint);
        status.ApplyProgressView(view->Maximum, view->Position, view->Marquee);
    }
    QApplication::processEvents();
    status.Repaint();
}

// Ends a scan, or with fromScan false presents results that no scan thread has just produced: the
// folders are then reloaded, and the report, the automatic save and the countdown are left out.
void TScanController::ScanFinished(bool fromScan)
{
    if (stopQuestion)
        stopQuestion->done(QMessageBox::No);
    bool closeAfterScan = false;
    progressTimer.stop();
    tray.StopAnimation();
    // The finished signal is sent shortly before the thread has really ended; waiting makes sure
    // that a running thread is not destroyed further down.
    if (fromScan && scanThread)
        scanThread->wait();
    // The outcome is read once, before events are processed and dialogs open, so the branches
    // below agree on it.
    const bool aborted = ScanState().Aborted.load();
    const bool failed = !scanFailure.isEmpty();
    actions.actionFilter->setChecked(settings.Filter().Enabled);
    actions.actionPause->setText(tr("Pause"));
    actions.actionPause->setIcon(ThemeIcon("media-playback-pause", QStyle::SP_MediaPause));
    actions.actionPause->setEnabled(false);
    status.ResetProgress();
    if (!aborted && !failed) {
        UpdateProgress();
        results.ResortResults();
        // The progress is shown once before this change of phase and once after it, so the display
        // follows the step without the timer, which is already stopped.
        finder.Phase = 4;
        UpdateProgress();
    }
    if (window.isHidden()) {
        tray.RestoreFromTray();
    }
    if (fromScan) {
        QApplication::alert(&window);
        window.setEnabled(true);
        if (window.isMinimized())
            window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    }
    if (failed && fromScan) {
        status.Clear();
        ShowError(scanFailure, &window);
    } else if (!aborted) {
        results.DoAutoSelect2(fromScan ? TResultsPanel::TCheckSender::Scan : TResultsPanel::TCheckSender::None);
        if (results.RowCount() > 0) {
            results.SelectFirstRow();
            if (finder.UseCatalog && !settings.HideLightroomWarningMsg)
                ShowCatalogWarning();
        }
        if (fromScan) {
            status.SetText(tr("Scan finished."));
            review.Pages()->setCurrentWidget(&review.Pages()->ThumbnailView());
            // Any nonzero AfterScan asks for a save, and it comes before the countdown because
            // that may end in closing the program. Values from FirstCountdownAction up run the
            // countdown in place of the report; zero gives the report alone.
            if (settings.AfterScan != 0)
                Q_EMIT AutoSaveWanted();
            if (settings.AfterScan >= TShutForm::FirstCountdownAction)
                closeAfterScan = RunAfterScanCountdown();
            else
                ShowScanReport();
        }
    } else if (fromScan) {
        status.SetText(tr("Aborted by user."));
    }
    if (!fromScan)
        folders.Reload();

    window.centralWidget()->unsetCursor();
    Q_EMIT ProjectModified();
    tray.SetHint(QStringLiteral("Pelorix"));
    finder.SearchMode = false;
    fileFinder.Abort = false;
    scanFailure.clear();
    scanPaused = false;
    // Reset before ControlsEnabled is emitted, so that handlers asking IsScanning() already get
    // false.
    scanThread.reset();
    Q_EMIT ControlsEnabled(true);
    window.setEnabled(true);
    if (window.isVisible()) {
        // Comes after the controls are enabled again, since a disabled widget cannot take the
        // focus.
        results.Grid()->setFocus();
        if (results.RowCount() > 0)
            results.SelectFirstRow();
    }
    BindScanCommands(false);
    ScanState().Aborted = false;
    // Nobody is there to answer a question: the project was saved before the countdown.
    closingAfterScan = closeAfterScan;
    // Last of all, when the thread is gone and closingAfterScan is set, so that closing meets no
    // running scan.
    if (closeAfterScan)
        window.close();
}

void TScanController::ShowScanReport()
{
    QStringList corrupt;
    QStringList denied;
    {
        TScanState& state = ScanState();
        // Held just for copying the two lists; the block ends before the dialog opens, so the lock
        // is not kept while the user reads.
        const std::lock_guard<std::mutex> lock(state.ListLock);
        corrupt = state.CorruptImages;
        denied = state.AccessDenied;
    }
    const QStringList lines =
        TScanReport::Lines(int64_t(finder.Groups.size()), finder.GroupedFileCount(), corrupt, denied);
    QApplication::processEvents();
    TResultForm form(&window);
    for (const QString& line : lines)
        form.AddLine(line);
    form.exec();
}

void TScanController::ShowCatalogWarning()
{
    TMessageDlg dialog;
    dialog.SetShowCheckBox(true);
    dialog.Execute(&window,
                   tr("After completing your move/delete operations, perform the following actions in "
                                  "order to refresh the missing entries:\r\n\r\n- Start Adobe Lightroom\r\n- Select "
                                  "all catalog folders\r\n- Select \"Synchronize Folder...\" from the popup menu"),
                   QMessageBox::Warning, QMessageBox::Ok);
    settings.HideLightroomWarningMsg = dialog.Checked();
}

// True only for an accepted countdown whose action is to close the application; after other
// actions the caller leaves the window open.
bool TScanController::RunAfterScanCountdown()
{
    TShutForm form(settings, &window);
    return form.exec() == QDialog::Accepted && settings.AfterScan == TShutForm::CloseApplicationAction;
}

// Needs a running scan, as scanThread is used untested. The signals are cut first, so ScanFinished
// does not run for this stop and the part of its cleanup needed here is done below. Unlike
// StopScan it blocks until the thread has ended.
void TScanController::StopScanForClose()
{
    disconnect(scanThread.get(), nullptr, this, nullptr);
    scanThread->Stop();
    scanThread->wait();
    scanThread.reset();
    tray.StopAnimation();
    status.SetText(tr("Aborted by user..."));
    status.ResetProgress();
    Q_EMIT ControlsEnabled(true);
    BindScanCommands(false);
    ScanState().Aborted = false;
}

void TScanController::CompareFoldersClick()
{
    // Created on first use and kept for the next; the window owns it.
    if (compareFoldersForm == nullptr)
        compareFoldersForm = new TCompareFoldersForm(finder.Folders, &window);
    if (compareFoldersForm->exec() != QDialog::Accepted)
        return;
    folders.Reload();
    StartScan();
}

void TScanController::ImageSearchClick()
{
    TSearchForm form(finder.SampleFiles, &window);
    if (form.exec() == QDialog::Accepted)
        StartScan(TScanKind::Search);
}

void TScanController::ScanLightroomClick()
{
    TSelectCatalogForm form(settings.LightroomCatalogs, &window);
    if (form.exec() != QDialog::Accepted)
        return;
    // The query runs here, but the window answers and Cancel stops it.
    QProgressDialog progress(tr("Reading the catalog..."), tr("Cancel"), 0, 0, &window);
    progress.setAccessibleName(tr("Reading the catalog"));
    progress.setWindowModality(Qt::WindowModal);
    // A read that takes less than half a second passes without the dialog appearing. The range of
    // 0 to 0 shows it as busy, with no percentage.
    progress.setMinimumDuration(500);
    std::atomic<bool> cancelled{false};
    TCatalogReadControl control;
    control.Abort = &cancelled;
    control.Pump = [&progress, &cancelled] {
        progress.setValue(0);
        // Handles a click on Cancel before wasCanceled is read, so the reader finds the abort flag
        // set as soon as the pump returns.
        QCoreApplication::processEvents();
        cancelled = progress.wasCanceled();
    };
    QString error;
    if (!ReadCatalogFiles(settings.LightroomCatalogs.value(0), finder, error, control)) {
        // Drops what was read before the failure or the cancel, so no partial catalog is left for
        // a scan. A cancel gets no message, as the user asked for it.
        finder.ClearCatalogFiles();
        // The reader says nothing when the file went away after the dialog checked it.
        if (!cancelled)
            ShowError(error.isEmpty() ? tr("Lightroom catalog file doesn't exist.") : error, &window);
        return;
    }
    // A comparison needs two files at least.
    if (finder.CatalogFiles().size() < 2) {
        ShowError(tr("The catalog contains less than 2 files."), &window);
        return;
    }
    StartScan(TScanKind::Catalog);
}
