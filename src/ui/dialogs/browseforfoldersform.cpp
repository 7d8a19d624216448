/*
 * Lets the user pick folders in three ways: by checking them in a tree, by typing a path or by
 * selecting one row. Selecting a row copies its path into the edit box, and Go To moves the tree
 * to the typed path, so the two stay close together. As the tree fills in the background, a flag
 * and a zero-delay timer keep the folder gone to in view until the user moves about by hand. On
 * OK, accept takes the first source that holds something and stores the result in folders.
 */
#include "ui/dialogs/browseforfoldersform.h"

#include "ui/dialogs/dialogcontrols.h"
#include "ui/dialogs/foldertreemodel.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/dialogs/windowgeometry.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString PlacementKey = u"BrowseForm"_s;
const QString PlacementValue = u"BrowseForFoldersForm"_s;

} // namespace

TBrowseForFoldersForm::TBrowseForFoldersForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(tr("Browse For Folders"));
    setObjectName(u"BrowseForFoldersForm"_s);
    setMinimumSize(280, 150);
    resize(420, 480);
    setSizeGripEnabled(true);
    CreateControls();
    // Needs the model, the view and the connections from CreateControls: the row it selects also
    // puts the home folder's path into the edit box.
    GoToFolder(QDir::homePath());
    // Comes after the default resize, which would otherwise overwrite the restored size.
    RestorePlacement(this, PlacementKey, PlacementValue);
    FolderEdit->setFocus();
}

void TBrowseForFoldersForm::CreateControls()
{
    auto* hint = new QLabel(tr("Check multiple folders or select one folder to add"));
    hint->setAccessibleName(hint->text());

    model = new TFolderTreeModel(this);
    VET = new QTreeView;
    VET->setObjectName(u"VET"_s);
    VET->setAccessibleName(tr("Folders"));
    VET->setModel(model);
    VET->setHeaderHidden(true);
    // Column 0 holds the folder names; the file system model's other columns are hidden.
    for (int column = 1; column < model->columnCount(); ++column)
        VET->hideColumn(column);
    VET->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* folderLabel = new QLabel(tr("Folder:"));
    folderLabel->setAccessibleName(tr("Folder:"));
    FolderEdit = new QLineEdit;
    FolderEdit->setObjectName(u"FolderEdit"_s);
    FolderEdit->setAccessibleName(tr("Folder"));
    FolderEdit->installEventFilter(this);
    folderLabel->setBuddy(FolderEdit);
    GotoButton = NewButton(u"GotoButton"_s, tr("Go To"));
    OKButton = NewButton(tr("OKButton"), tr("OK"));
    CancelButton = NewButton(u"CancelButton"_s, tr("Cancel"));
    // Enter anywhere in the window goes to the typed folder.
    GotoButton->setDefault(true);
    // Push buttons in a dialog are auto-default and would take over Enter when focused; turning
    // that off leaves Enter to Go To.
    OKButton->setAutoDefault(false);
    CancelButton->setAutoDefault(false);

    auto* bottom = new QGridLayout;
    bottom->setHorizontalSpacing(6);
    bottom->addWidget(folderLabel, 0, 0);
    bottom->addWidget(FolderEdit, 0, 1, 1, 2);
    bottom->addWidget(GotoButton, 0, 3);
    bottom->addWidget(OKButton, 1, 2);
    bottom->addWidget(CancelButton, 1, 3);
    bottom->setColumnStretch(1, 1);
    bottom->setColumnMinimumWidth(2, 10);
    // Room for the size grip right of the buttons.
    bottom->setContentsMargins(0, 0, 18, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(VET, 1);
    layout->addLayout(bottom);

    connect(GotoButton, &QPushButton::clicked, this, &TBrowseForFoldersForm::GoToTypedFolder);
    connect(OKButton, &QPushButton::clicked, this, &TBrowseForFoldersForm::accept);
    connect(CancelButton, &QPushButton::clicked, this, &TBrowseForFoldersForm::reject);
    connect(VET->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this]() {
        const QString selected = SelectedFolder();
        // A cleared selection leaves the typed text alone. The button is updated here as well,
        // since setting an unchanged text emits no textChanged.
        if (!selected.isEmpty())
            FolderEdit->setText(QDir::toNativeSeparators(selected));
        UpdateOkButton();
    });
    connect(model, &TFolderTreeModel::ChecksChanged, this, &TBrowseForFoldersForm::UpdateOkButton);
    connect(FolderEdit, &QLineEdit::textChanged, this, &TBrowseForFoldersForm::UpdateOkButton);
    // Folders load in the background and are sorted after loading, which moves the rows: the folder gone to
    // is brought back into view after each such change, once the view has laid the rows out.
    scrollTimer = new QTimer(this);
    // Each start restarts the pending timer, so a burst of model changes ends in one scroll.
    scrollTimer->setSingleShot(true);
    scrollTimer->setInterval(0);
    connect(scrollTimer, &QTimer::timeout, this,
            [this]() { VET->scrollTo(VET->currentIndex(), QAbstractItemView::PositionAtCenter); });
    connect(model, &QFileSystemModel::directoryLoaded, this, &TBrowseForFoldersForm::KeepCurrentInView);
    connect(model, &QAbstractItemModel::rowsInserted, this, &TBrowseForFoldersForm::KeepCurrentInView);
    connect(model, &QAbstractItemModel::layoutChanged, this, &TBrowseForFoldersForm::KeepCurrentInView);
    // actionTriggered reports the user's use of the scroll bar but not a value set by code, so
    // scrollTo does not end the following.
    connect(VET->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this]() { followCurrent = false; });
    // The view receives the keys and its viewport the mouse and wheel events, so both are watched.
    VET->installEventFilter(this);
    VET->viewport()->installEventFilter(this);
    UpdateOkButton();
}

void TBrowseForFoldersForm::SetStartFolder(const QString& folder)
{
    GoToFolder(folder);
}

// Refuses relative paths, files and missing folders before touching the tree, so on false the
// selection and the following stay as they were.
bool TBrowseForFoldersForm::GoToFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isAbsolute() || !info.isDir())
        return false;
    const QModelIndex index = model->index(QDir::cleanPath(info.absoluteFilePath()));
    if (!index.isValid())
        return false;
    // Selecting the row fires selectionChanged, which rewrites the edit box with the cleaned path:
    // "/home/a/../b" becomes "/home/b". followCurrent must be set before KeepCurrentInView, which
    // does nothing without it.
    VET->setCurrentIndex(index);
    VET->expand(index);
    followCurrent = true;
    KeepCurrentInView();
    return true;
}

void TBrowseForFoldersForm::KeepCurrentInView()
{
    if (followCurrent)
        scrollTimer->start();
}

void TBrowseForFoldersForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A scroll done before the window was shown worked with a layout that may since have changed,
    // so it is asked for again.
    KeepCurrentInView();
}

void TBrowseForFoldersForm::GoToTypedFolder()
{
    const QString typed = TypedFolder();
    // An empty box is ignored without a message.
    if (!typed.isEmpty() && !GoToFolder(typed))
        ShowError(tr("Folder doesn't exist!"), this);
}

QString TBrowseForFoldersForm::TypedFolder() const
{
    const QString typed = FolderEdit->text();
    // Blanks alone count as nothing typed; otherwise the text is kept untrimmed, because a folder
    // name may itself begin or end with a blank.
    return typed.trimmed().isEmpty() ? QString() : QDir::fromNativeSeparators(typed);
}

QString TBrowseForFoldersForm::SelectedFolder() const
{
    const QModelIndexList selected = VET->selectionModel()->selectedRows();
    return selected.isEmpty() ? QString() : model->filePath(selected.first());
}

void TBrowseForFoldersForm::UpdateOkButton()
{
    // Only asks whether one of the three sources holds something; whether a typed folder exists is
    // checked in accept.
    OKButton->setEnabled(!model->Checks().IsEmpty() || !TypedFolder().isEmpty() || !SelectedFolder().isEmpty());
}

// Checked folders win over the typed path, and that over the selected row. With /home/a selected
// and /home/b typed, the result is /home/b; with anything checked, the typed text is not even
// examined. Each error returns before folders is assigned and leaves the dialog open.
void TBrowseForFoldersForm::accept()
{
    QStringList chosen = model->Checks().Folders();
    const QString typed = TypedFolder();
    if (chosen.isEmpty() && !typed.isEmpty()) {
        const QFileInfo info(typed);
        if (!info.isAbsolute() || !info.isDir()) {
            ShowError(tr("Folder doesn't exist!"), this);
            return;
        }
        chosen << QDir::cleanPath(info.absoluteFilePath());
    }
    if (chosen.isEmpty() && !SelectedFolder().isEmpty())
        chosen << SelectedFolder();
    if (chosen.isEmpty()) {
        ShowError(tr("Please check or select at least one folder that you want to add."), this);
        return;
    }
    folders = chosen;
    QDialog::accept();
}

// QDialog's accept and reject both end here, so the placement is saved after Cancel too, while the
// window still has its geometry.
void TBrowseForFoldersForm::done(int result)
{
    SavePlacement(this, PlacementKey, PlacementValue);
    QDialog::done(result);
}

bool TBrowseForFoldersForm::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the folder box selects its text, however the focus came.
    if (watched == FolderEdit && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, FolderEdit, &QLineEdit::selectAll);
    // Moving about the tree by hand ends the following of the folder gone to.
    const bool byHand = (watched == VET && event->type() == QEvent::KeyPress) ||
                        (watched == VET->viewport() &&
                         (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel));
    if (byHand)
        followCurrent = false;
    // The filter only observes: keys, clicks and wheel turns go on to the widgets as usual.
    return QDialog::eventFilter(watched, event);
}
