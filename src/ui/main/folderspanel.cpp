/*
 * Builds the tabs with the folder list and the image information, and handles the commands on the
 * folders. Buttons, actions, the Delete key, the context menu and header clicks all end in a few
 * slots, which pass the selected rows to the folders model. The model edits finder.Folders
 * directly, so the panel has nothing to copy back. The subfolder switch and the last browsed
 * folder go to the settings.
 */
#include "ui/main/folderspanel.h"

#include "base/pathutils.h"
#include "engine/dfinder.h"
#include "store/settings.h"
#include "ui/dialogs/browseforfoldersform.h"
#include "ui/dialogs/pageopener.h"
#include "ui/main/checkboxdelegate.h"
#include "ui/main/foldersmodel.h"
#include "ui/main/infogrid.h"
#include "ui/main/mainactions.h"
#include "ui/main/themeicon.h"
#include "ui/main/weblinks.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

// The window becomes the QObject parent and so deletes the panel. Finder, settings and actions are
// held by reference and must outlive it.
TFoldersPanel::TFoldersPanel(TDFinder& finder, TSettings& settings, TMainActions& actions, QWidget& window)
    : QObject(&window), finder(finder), settings(settings), actions(actions), window(window)
{
    pages = CreateFoldersPanel();
    // Possible only after CreateFoldersPanel has made the box. setChecked does not emit clicked,
    // so this does not write to the settings.
    scanSubFolders->setChecked(settings.Recurse);
    connect(actions.actionAddFolder, &QAction::triggered, this, &TFoldersPanel::AddFolderButtonClick);
    connect(actions.actionRemoveFolder, &QAction::triggered, this, &TFoldersPanel::RemoveFolderButtonClick);
}

void TFoldersPanel::Reload()
{
    foldersModel->Reload();
}

QWidget* TFoldersPanel::CreateFoldersPanel()
{
    // This local hides the member of the same name, which the constructor sets from the returned
    // value.
    auto* pages = new QTabWidget(&window);
    pages->setObjectName(QStringLiteral("RightPageControl"));
    foldersPanel = new QWidget(pages);
    foldersPanel->setObjectName(QStringLiteral("FoldersTabSheet"));
    auto* layout = new QVBoxLayout(foldersPanel);

    // The model works on the finder's own vector, so edits in the grid take effect there at once.
    foldersModel = new TFoldersModel(finder.Folders, &window);
    foldersModel->SetHeaderIcons(ThemeIcon("emblem-readonly", QStyle::SP_DialogNoButton),
                                 ThemeIcon("view-refresh", QStyle::SP_BrowserReload),
                                 ThemeIcon("object-locked", QStyle::SP_MessageBoxWarning));
    // Without this link a protected folder would lose its protection once it is removed and added
    // again.
    foldersModel->RememberProtectionIn(&settings.ProtectedFolders);
    foldersGrid = new QTableView(foldersPanel);
    foldersGrid->setObjectName(QStringLiteral("FoldersGrid"));
    foldersGrid->setAccessibleName(tr("Folders to Scan"));
    foldersGrid->setModel(foldersModel);
    // A view does not take ownership of its delegate, so the grid is handed over as its parent.
    foldersGrid->setItemDelegate(new TCheckBoxDelegate(foldersGrid));
    foldersGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    foldersGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    foldersGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then leaves the grid for the next control instead of walking through its cells.
    foldersGrid->setTabKeyNavigation(false);
    foldersGrid->verticalHeader()->hide();
    foldersGrid->horizontalHeader()->setSectionResizeMode(TFoldersModel::colExcluded, QHeaderView::Fixed);
    foldersGrid->horizontalHeader()->setSectionResizeMode(TFoldersModel::colNoSelfScan, QHeaderView::Fixed);
    foldersGrid->horizontalHeader()->setSectionResizeMode(TFoldersModel::colProtected, QHeaderView::Fixed);
    // The path is the last column, so it takes the width that the three fixed flag columns leave.
    foldersGrid->horizontalHeader()->setStretchLastSection(true);
    foldersGrid->setColumnWidth(TFoldersModel::colExcluded, 32);
    foldersGrid->setColumnWidth(TFoldersModel::colNoSelfScan, 32);
    foldersGrid->setColumnWidth(TFoldersModel::colProtected, 32);
    foldersGrid->horizontalHeader()->setSectionsClickable(true);
    connect(foldersGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFoldersPanel::FoldersHeaderClicked);
    foldersGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(foldersGrid, &QWidget::customContextMenuRequested, this, &TFoldersPanel::ShowFoldersPopup);
    auto* removeKey = new QAction(foldersGrid);
    removeKey->setShortcut(QKeySequence::Delete);
    // Limits the Delete key to the time when the grid itself has the focus, so that it keeps its
    // usual meaning in other widgets.
    removeKey->setShortcutContext(Qt::WidgetShortcut);
    connect(removeKey, &QAction::triggered, this, &TFoldersPanel::RemoveFolderButtonClick);
    foldersGrid->addAction(removeKey);
    layout->addWidget(foldersGrid, 1);

    auto* buttons = new QHBoxLayout;
    addFolderButton = new QPushButton(actions.actionAddFolder->icon(), tr("Add Folder"), foldersPanel);
    addFolderButton->setObjectName(QStringLiteral("AddFolderButton"));
    connect(addFolderButton, &QPushButton::clicked, this, &TFoldersPanel::AddFolderButtonClick);
    removeFolderButton = new QPushButton(actions.actionRemoveFolder->icon(), tr("Remove Folder"), foldersPanel);
    removeFolderButton->setObjectName(QStringLiteral("RemoveFolderButton"));
    connect(removeFolderButton, &QPushButton::clicked, this, &TFoldersPanel::RemoveFolderButtonClick);
    scanSubFolders = new QCheckBox(tr("Scan subfolders"), foldersPanel);
    scanSubFolders->setObjectName(QStringLiteral("ScanSubFolders"));
    connect(scanSubFolders, &QCheckBox::clicked, this, [this](bool on) { settings.Recurse = on; });
    buttons->addWidget(addFolderButton);
    buttons->addWidget(removeFolderButton);
    buttons->addStretch(1);
    buttons->addWidget(scanSubFolders);
    auto* helpButton = new QToolButton(foldersPanel);
    helpButton->setObjectName(QStringLiteral("FoldersHelpButton"));
    helpButton->setIcon(ThemeIcon("help-contextual", QStyle::SP_TitleBarContextHelpButton));
    helpButton->setToolTip(tr("Help on the folder switches"));
    helpButton->setAccessibleName(tr("Help on the folder switches"));
    connect(helpButton, &QToolButton::clicked, this, [this]() {
        const QUrl help = QUrl::fromLocalFile(qApp->property("helpLocation").toString());
        // The page is resolved against the help location: a relative name replaces what follows
        // the last slash, so "/doc/index.html" and "page.html" give "/doc/page.html".
        TPageOpener::Open(help.resolved(QUrl(WebLinks::FolderSwitchesPage)), &window);
    });
    buttons->addWidget(helpButton);
    layout->addLayout(buttons);
    pages->addTab(foldersPanel, tr("Folders to Scan"));
    infoGrid = new TInfoGrid(pages);
    pages->addTab(infoGrid, tr("Image Information"));
    return pages;
}

void TFoldersPanel::AddFolderButtonClick()
{
    // The dialog starts in the folder chosen last if it still exists, otherwise in the last one of
    // the list, and with an empty list in no given folder.
    QString start = finder.Folders.empty() ? QString() : finder.Folders.back().Path;
    if (!settings.LastFolder.isEmpty() && QFileInfo(settings.LastFolder).isDir())
        start = settings.LastFolder;
    TBrowseForFoldersForm browser(&window);
    browser.SetStartFolder(start);
    if (browser.exec() != QDialog::Accepted || browser.Folders().isEmpty())
        return;
    for (const QString& folder : browser.Folders())
        foldersModel->AddFolder(folder);
    // Stored even when the folder was listed already and AddFolder refused it, since it is still
    // where the user browsed last.
    settings.LastFolder = WithTrailingDelimiter(browser.Folders().last());
}

void TFoldersPanel::AddDroppedFolders(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        // A URL that is not a local file gives an empty path, and dropped files are passed over.
        // cleanPath takes out parts such as "..", so "/pics/../pics" is recognised as "/pics" when
        // AddFolder looks for duplicates.
        if (!path.isEmpty() && QFileInfo(path).isDir())
            foldersModel->AddFolder(QDir::cleanPath(path));
    }
}

std::vector<int> TFoldersPanel::SelectedFolderRows() const
{
    std::vector<int> rows;
    // selectedRows gives one index for each fully selected row, in no promised order;
    // RemoveFolders sorts them itself.
    for (const QModelIndex& index : foldersGrid->selectionModel()->selectedRows())
        rows.push_back(index.row());
    return rows;
}

void TFoldersPanel::SelectFolderRow(int row)
{
    foldersGrid->clearSelection();
    // The model returns -1 when no folder is left; the selection then stays empty.
    if (row >= 0)
        foldersGrid->selectRow(row);
}

void TFoldersPanel::RemoveFolderButtonClick()
{
    const std::vector<int> rows = SelectedFolderRows();
    if (rows.empty())
        return;
    // Selecting the row that the model returns lets the user press Delete again and go on down the
    // list.
    SelectFolderRow(foldersModel->RemoveFolders(rows));
}

void TFoldersPanel::SetFolderFlag(int bit, bool on)
{
    foldersModel->SetFlag(SelectedFolderRows(), bit, on);
}

void TFoldersPanel::FoldersHeaderClicked(int section)
{
    // The path column has no flag behind it, and its number must not reach ToggleFlagOnAll as a
    // bit.
    if (section == TFoldersModel::colPath)
        return;
    // The toggle acts on the whole list whatever rows were selected, so the selection is dropped
    // with it.
    foldersGrid->clearSelection();
    foldersModel->ToggleFlagOnAll(section);
}

void TFoldersPanel::ShowFoldersPopup(const QPoint& position)
{
    QMenu menu(&window);
    const bool selected = !SelectedFolderRows().empty();
    // Each entry names a bit and the value it gets. The first bit means "excluded", so "Include in
    // Auto-check" clears it. QT_TR_NOOP only marks the texts for translation; tr below looks them
    // up when the menu is built.
    const struct
    {
        const char* text;
        int bit;
        bool on;
    } entries[] = {{QT_TR_NOOP("Include in Auto-check"), ffExcludedFromAutoCheck, false},
                   {QT_TR_NOOP("Exclude from Auto-check"), ffExcludedFromAutoCheck, true},
                   {QT_TR_NOOP("Enable Self-scan"), ffSelfScanDisabled, false},
                   {QT_TR_NOOP("Disable Self-scan"), ffSelfScanDisabled, true},
                   {QT_TR_NOOP("Protect"), ffProtected, true},
                   {QT_TR_NOOP("Remove Protection"), ffProtected, false}};
    for (const auto& entry : entries) {
        QAction* action = menu.addAction(tr(entry.text));

        // With no row selected the entries are still shown, but greyed out.
        action->setEnabled(selected);
        // Copied so that the lambda holds plain values and not a reference to the loop's entry.
        const int bit = entry.bit;
        const bool on = entry.on;
        connect(action, &QAction::triggered, this, [this, bit, on]() { SetFolderFlag(bit, on); });
    }
    menu.addSeparator();
    QAction* remove = menu.addAction(tr("Remove from List"));
    remove->setEnabled(selected);
    connect(remove, &QAction::triggered, this, &TFoldersPanel::RemoveFolderButtonClick);
    // The position of a scroll area's context menu signal is relative to its viewport; mapping it
    // from the grid would shift the menu by the height of the header. exec returns after the menu
    // closes, so the local menu lives long enough.
    menu.exec(foldersGrid->viewport()->mapToGlobal(position));
}
