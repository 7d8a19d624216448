/*
 * Carries out the project commands on the one TProject and the one finder that the window shares
 * by reference. Opening reads a file into both and then shows the result the way a finished scan
 * is shown; saving writes the project with the finder's data. A successful open or a save by
 * command ends in UpdateCaption(false), and the Modified flag set there is what SaveBeforeClose
 * later goes by. LoadRecentFiles has to run before the Reopen menu has entries.
 */
#include "ui/main/projectcommands.h"

#include "base/specialfolders.h"
#include "engine/dfinder.h"
#include "engine/groupmatches.h"
#include "store/project.h"
#include "store/registryroot.h"
#include "store/settings.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/main/bottompagecontrol.h"
#include "ui/main/cachechooser.h"
#include "ui/main/closequestion.h"
#include "ui/main/folderspanel.h"
#include "ui/main/mainactions.h"
#include "ui/main/resultspanel.h"
#include "ui/main/reviewpanels.h"
#include "ui/main/scancontroller.h"
#include "ui/main/statusarea.h"
#include "ui/main/windowcaption.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>

namespace {

// The recent list's caption with the access key kept and every "&" of the path shown as itself.
QString MenuText(const QString& caption)
{
    // The first double space parts the access key from the path: "&1  a/b&c" becomes "&1  a/b&&c".
    // A caption without one is returned unchanged.
    const qsizetype split = caption.indexOf(QStringLiteral("  "));
    if (split < 0)
        return caption;
    return caption.left(split + 2) + caption.mid(split + 2).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString ProjectFilters(bool forSaving)
{
    // The open dialog lists .peldt files only under "All Files".
    return forSaving ? QCoreApplication::translate("TProjectCommands", "PELRX Files (*.pelrx);;PELDT Files (*.peldt);;All Files (*)")
                     : QCoreApplication::translate("TProjectCommands", "PELRX Files (*.pelrx);;All Files (*)");
}

} // namespace

// The window owns this object as its QObject parent. The parts are kept as references and have to
// outlive it, while the TParts struct itself is only read here.
TProjectCommands::TProjectCommands(TDFinder& finder, TSettings& settings, TProject& project, const TParts& parts,
                                   const QString& title, QMainWindow& window)
    : QObject(&window), finder(finder), settings(settings), project(project), actions(parts.Actions),
      status(parts.Status), results(parts.Results), review(parts.Review), folders(parts.Folders), cache(parts.Cache),
      scan(parts.Scan), title(title), window(window)
{
    connect(actions.actionNewScan, &QAction::triggered, this, &TProjectCommands::NewProject);
    connect(actions.actionOpenProject, &QAction::triggered, this, &TProjectCommands::OpenProject);
    connect(actions.actionSaveProject, &QAction::triggered, this, &TProjectCommands::SaveProject);
    connect(actions.actionSaveAsProject, &QAction::triggered, this, &TProjectCommands::SaveProjectAs);
}

void TProjectCommands::LoadRecentFiles()
{
    recentFiles.SetMaxFiles(5);
    recentFiles.ShowFullPath = true;
    recentFiles.RemoveMissingFiles = false;
    // The callbacks are set before SetRegPath, so they are in place for whatever it triggers; the
    // rebuild at the end fills the menu in either case.
    recentFiles.OnChanged = [this]() { RebuildReopenMenu(); };
    recentFiles.OnMenuClick = [this](const QString& fileName) { OpenProjectFile(fileName); };
    recentFiles.OnFileNotExist = [this](const QString& fileName) {
        ShowError(tr("File %1 doesn't exist!").arg(fileName), &window);

    };
    recentFiles.SetRegPath(RegistryRoot);
    RebuildReopenMenu();
}

void TProjectCommands::UpdateCaption(bool modified)
{
    // The title uses project.FileName as it stands, so callers put the new project or name in
    // place first.
    window.setWindowTitle(TWindowCaption::Project(title, project.FileName, modified));
    project.Modified = modified;
}

void TProjectCommands::NewProject()
{
    // A running scan uses the same finder that is cleared below.
    if (scan.IsScanning())
        return;
    // Previews and rows go before the finder's groups they were built from.
    review.Pages()->ClearPreviews(false);
    results.Clear();
    finder.Clear();
    folders.Reload();
    project = TProject();
    // The fresh project takes over the cache name from the settings.
    project.CacheName = settings.CacheName;
    results.ResetHeading();
    status.Clear();
    UpdateCaption(true);
    // The change handler is called directly, with the index that is already selected.
    cache.DBComboBoxChange(cache.CurrentIndex());
    folders.AddFolderButtonClick();
}

void TProjectCommands::OpenProject()
{
    QFileDialog dialog(&window, tr("Open Project"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("pelrx"));
    dialog.setNameFilter(ProjectFilters(false));
    // An untitled project has no folder of its own to start the dialog in.
    if (project.FileName != QLatin1String(TProject::UntitledName))
        dialog.setDirectory(QFileInfo(project.FileName).absolutePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    OpenProjectFile(dialog.selectedFiles().first());
}

bool TProjectCommands::OpenProjectFile(const QString& fileName)
{
    if (scan.IsScanning())
        return false;
    // Loading goes into a local project, so after a failure the current project object is still
    // the old one.
    TProject opened;
    QString error;
    QProgressDialog progress(tr("Opening the project..."), QString(), 0, 100, &window);
    progress.setAccessibleName(tr("Opening the project"));
    progress.setWindowModality(Qt::WindowModal);
    // The dialog appears only when the load is expected to take longer than 500 ms.
    progress.setMinimumDuration(500);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // Opening and Opened must enclose the load: if the program ends in between, the file stays
    // noted as one whose opening never ended, and StartFile does not offer it at the next start.
    recentFiles.Opening(fileName);
    // Load runs on this thread, so the callback handles pending events to keep the window
    // painting.
    const bool loaded = opened.Load(fileName, finder, settings.ResampleSize(), error, [&progress](int percent) {
        progress.setValue(percent);
        QApplication::processEvents();
    });
    recentFiles.Opened(fileName, loaded);
    QApplication::restoreOverrideCursor();
    progress.reset();
    if (!loaded) {
        ShowError(error, &window);
        return false;
    }
    // Dropped entries are reported but do not stop the project from opening.
    if (!opened.Dropped.isEmpty())
        ShowError(opened.DroppedText(), &window);
    results.Clear();
    // This comes before the cache lookup, which needs the new project's CacheName.
    project = std::move(opened);
    // A project keeps no signatures: what auto-check must know of its groups comes from the scan's cache.
    GroupMatches::LearnFromNamedCache(finder, settings, project.CacheName);
    // Has to follow the cache lookup, so that auto-check has what it needs when the rows are
    // built.
    scan.ScanFinished(false);
    // Coming last, this leaves the project unmodified whatever the steps before it did to the
    // flag.
    UpdateCaption(false);
    return true;
}

void TProjectCommands::SaveProject()
{
    // A project without a name yet needs the dialog; SaveProjectAs then updates the caption
    // itself.
    if (project.FileName == QLatin1String(TProject::UntitledName)) {
        SaveProjectAs();
        return;
    }
    QString error;
    // A failed save leaves Modified as it was, which SaveBeforeClose relies on.
    if (project.Save(finder, error, []() { QApplication::processEvents(); }))
        UpdateCaption(false);
    else
        ShowError(error, &window);
}

void TProjectCommands::SaveProjectAs()
{
    QFileDialog dialog(&window, tr("Save Project As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pelrx"));
    dialog.setNameFilter(ProjectFilters(true));
    dialog.selectFile(project.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString error;
    if (project.SaveAs(dialog.selectedFiles().first(), finder, error, []() { QApplication::processEvents(); })) {
        // The list and the caption use the name as the project holds it after SaveAs, so both come
        // after the save.
        recentFiles.Add(project.FileName);
        UpdateCaption(false);
    } else {
        ShowError(error, &window);
    }
}

void TProjectCommands::RebuildReopenMenu()
{
    actions.ReopenMenu()->clear();
    const QStringList captions = recentFiles.Captions();
    for (int i = 0; i < captions.size(); ++i) {
        QAction* entry = actions.ReopenMenu()->addAction(MenuText(captions[i]));
        entry->setData(TMostRecentFiles::MenuTag);
        // Entries count from 1, so captions[0] is position 1. The lambda keeps its own copy
        // because it runs long after the loop.
        const int position = i + 1;
        connect(entry, &QAction::triggered, this, [this, position]() { recentFiles.ChooseEntry(position); });
    }
    actions.ReopenMenu()->setEnabled(!captions.isEmpty());
}

void TProjectCommands::AutoSaveProject()
{
    const QString folder = SpecialFolder(SpecialFolderDocuments);
    QDir().mkpath(folder);
    // The name is appended directly, so the folder has to end with a separator. Being fixed, the
    // name makes each auto-save replace the one before.
    const QString fileName = folder + QStringLiteral("AutoSave.pelrx");
    QString error;
    if (project.SaveAs(fileName, finder, error, []() { QApplication::processEvents(); }))
        recentFiles.Add(fileName);
    else
        ShowError(error, &window);
}

bool TProjectCommands::SaveBeforeClose()
{
    if (!TCloseQuestion(project.Modified, !finder.Groups.empty(),
                        project.FileName != QLatin1String(TProject::UntitledName))
             .Asks())
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Confirm"), TCloseQuestion::Text(project.FileName),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        SaveProject();
        // SaveProject returns nothing, so the flag tells the outcome: only a successful save
        // clears it. After an error or a cancelled Save As it is still true, and the window stays
        // open.
        return !project.Modified;
    case QMessageBox::Discard: return true;
    // Cancel lands here, as does closing the box with Escape.
    default: return false;
    }
}
