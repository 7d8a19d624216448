/*
 * Builds a folder list that can be edited through its buttons, the Delete key and the folder
 * picker. The texts of the list items are the only copy of the folders: adding reads them out with
 * Folders, extends them with WithNewFolders and puts them back with SetFolders. Removing works on
 * the rows in place and then asks RowAfterRemoval what to select. An event filter brings the
 * Delete key and tooltip requests into the same methods.
 */
#include "ui/dialogs/folderlistbox.h"

#include "base/pathutils.h"
#include "ui/dialogs/browseforfoldersform.h"
#include "ui/dialogs/dialogcontrols.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

TFolderListBox::TFolderListBox(QString& lastFolder, QWidget* parent) : QWidget(parent), lastFolder(lastFolder)
{
    FoldersListBox = new QListWidget(this);
    FoldersListBox->setObjectName(QStringLiteral("FoldersListBox"));
    FoldersListBox->setAccessibleName(tr("Folders"));
    FoldersListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FoldersListBox->installEventFilter(this);
    // Key presses reach the list itself but tooltip events reach its viewport, so the filter has
    // to sit on both.
    FoldersListBox->viewport()->installEventFilter(this);
    QPushButton* addButton = NewButton(QStringLiteral("AddFolderButton"), tr("Add Folder..."));
    QPushButton* removeButton = NewButton(QStringLiteral("RemoveFolderButton"), tr("Remove"));
    for (QPushButton* button : {addButton, removeButton})
        button->setAutoDefault(false);
    connect(addButton, &QPushButton::clicked, this, &TFolderListBox::AddFolderButtonClick);
    connect(removeButton, &QPushButton::clicked, this, &TFolderListBox::RemoveFolderButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addButton);
    buttons->addWidget(removeButton);
    buttons->addStretch(1);
    layout->addWidget(FoldersListBox);
    layout->addLayout(buttons);
}

QStringList TFolderListBox::WithNewFolders(QStringList entries, const QStringList& picked)
{
    for (const QString& folder : picked) {
        const QString entry = WithTrailingDelimiter(folder);
        // The search covers entries as it grows, so a folder picked twice is added once: {"/a/"}
        // with the picks "/b" and "/b" gives {"/a/", "/b/"}.
        const bool listed = std::any_of(entries.begin(), entries.end(),
                                        [&entry](const QString& listedEntry) { return PathsEqual(listedEntry, entry); });
        if (!listed)
            entries << entry;
    }
    return entries;
}

int TFolderListBox::RowAfterRemoval(int lowestRemoved, int countLeft)
{
    // Taking rows 1 and 3 out of five leaves 3, and min(1, 2) selects row 1. Taking only row 4
    // leaves 4, and min(4, 3) selects the new last row.
    return std::min(lowestRemoved, countLeft - 1);
}

void TFolderListBox::SetFolders(const QStringList& folders)
{
    FoldersListBox->clear();
    FoldersListBox->addItems(folders);
}

QStringList TFolderListBox::Folders() const
{
    QStringList folders;
    for (int row = 0; row < FoldersListBox->count(); ++row)
        folders << FoldersListBox->item(row)->text();
    return folders;
}

void TFolderListBox::AddFolderButtonClick()
{
    QString start = FoldersListBox->currentItem() != nullptr ? FoldersListBox->currentItem()->text() : QString();
    // The current entry is only the fallback; a remembered folder that still exists wins over it.
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        start = lastFolder;
    TBrowseForFoldersForm browser(this);
    browser.SetStartFolder(start);
    if (browser.exec() != QDialog::Accepted || browser.Folders().isEmpty())
        return;
    SetFolders(WithNewFolders(Folders(), browser.Folders()));
    // lastFolder refers to the caller's string, so the caller sees the new value and has to keep
    // that string alive as long as this widget.
    lastFolder = WithTrailingDelimiter(browser.Folders().last());
}

void TFolderListBox::RemoveFolderButtonClick()
{
    std::vector<int> rows;
    for (const QModelIndex& index : FoldersListBox->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    if (rows.empty())
        return;
    // Rows go from the highest down, because taking an item shifts the later ones up: with row 1
    // gone first, old row 3 would be row 2. takeItem gives up ownership, hence the delete.
    std::sort(rows.begin(), rows.end());
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        delete FoldersListBox->takeItem(*row);
    const int next = RowAfterRemoval(rows.front(), FoldersListBox->count());
    if (next >= 0)
        FoldersListBox->setCurrentRow(next, QItemSelectionModel::ClearAndSelect);
}

void TFolderListBox::ShowHint(const QHelpEvent& event)
{
    const QListWidgetItem* item = FoldersListBox->itemAt(event.pos());
    const bool tooWide = item != nullptr && FoldersListBox->visualItemRect(item).left() +
                                                    FoldersListBox->fontMetrics().horizontalAdvance(item->text()) >
                                                FoldersListBox->viewport()->width();
    FoldersListBox->setToolTip(tooWide ? item->text() : QString());
    if (tooWide)
        QToolTip::showText(event.globalPos(), item->text(), FoldersListBox->viewport());
    else
        QToolTip::hideText();
}

bool TFolderListBox::eventFilter(QObject* watched, QEvent* event)
{
    // With a current item the key is consumed even when nothing is selected;
    // RemoveFolderButtonClick then changes nothing.
    if (watched == FoldersListBox && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && FoldersListBox->currentItem() != nullptr) {
        RemoveFolderButtonClick();
        return true;
    }
    if (watched == FoldersListBox->viewport() && event->type() == QEvent::ToolTip) {
        ShowHint(*static_cast<QHelpEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
