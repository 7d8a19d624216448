/*
 * Keeps a checkable list of extension entries that the user can extend by typing. SetEntries fills
 * it from stored text, and Entries reads it back from the list items, which are the only place the
 * entries are held. The Add button and Enter in the edit box both lead to AddExtension, while the
 * event filter catches the keys before the controls or the dialog see them.
 */
#include "ui/dialogs/extensionlistbox.h"

#include "ui/dialogs/dialogcontrols.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

TExtensionListBox::TExtensionListBox(bool deleteKeyRemoves, QWidget* parent)
    : QWidget(parent), deleteKeyRemoves(deleteKeyRemoves)
{
    ExtCheckListBox = new QListWidget(this);
    ExtCheckListBox->setObjectName(QStringLiteral("ExtCheckListBox"));
    ExtCheckListBox->setAccessibleName(tr("Extensions"));
    ExtCheckListBox->installEventFilter(this);
    ExtEdit = new QLineEdit(this);
    ExtEdit->setObjectName(QStringLiteral("ExtEdit"));
    ExtEdit->setAccessibleName(tr("Extension to add"));
    ExtEdit->setPlaceholderText(tr("*.jpg"));
    ExtEdit->installEventFilter(this);
    QPushButton* addButton = NewButton(QStringLiteral("AddButton"), tr("Add"));
    // A push button in a dialog is auto-default unless told otherwise, and could then be the one
    // that Enter presses.
    addButton->setAutoDefault(false);
    connect(addButton, &QPushButton::clicked, this, &TExtensionListBox::AddExtension);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(ExtEdit, 1);
    addRow->addWidget(addButton);
    layout->addWidget(ExtCheckListBox);
    layout->addLayout(addRow);
}

bool TExtensionListBox::CanAddExtension(const QStringList& entries, const QString& text)
{
    // The length test comes first because it guards the two index accesses. "*.c" is the shortest
    // form that passes, "*." is too short, and "*.JPG" is refused when "*.jpg" is listed.
    return text.size() >= 3 && text[0] == u'*' && text[1] == u'.' && !entries.contains(text, Qt::CaseInsensitive);
}

void TExtensionListBox::SetEntries(const QString& text, const QStringList& checkedEntries)
{
    ExtCheckListBox->clear();
    // "*.jpg||*.png *.gif" gives three entries, as empty parts are skipped.
    for (const QString& entry : text.split(QRegularExpression(QStringLiteral("[| ]")), Qt::SkipEmptyParts))
        AddEntry(entry, checkedEntries.contains(entry, Qt::CaseInsensitive));
}

void TExtensionListBox::AddEntry(const QString& entry, bool checked)
{
    // Passing the list to the constructor appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(entry, ExtCheckListBox);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QStringList TExtensionListBox::Entries(bool checkedOnly) const
{
    QStringList entries;
    for (int row = 0; row < ExtCheckListBox->count(); ++row) {
        const QListWidgetItem* item = ExtCheckListBox->item(row);
        if (!checkedOnly || item->checkState() == Qt::Checked)
            entries << item->text();
    }
    return entries;
}

void TExtensionListBox::AddExtension()
{
    const QString text = ExtEdit->text().trimmed();
    // Unchecked entries are compared too, so an entry that is merely switched off is not added
    // twice.
    if (CanAddExtension(Entries(false), text))
        AddEntry(text, true);
}

bool TExtensionListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in the extension box adds the extension and does not close the dialog.
        if (watched == ExtEdit && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            AddExtension();
            return true;
        }
        if (watched == ExtCheckListBox && key == Qt::Key_Delete && deleteKeyRemoves) {
            // Deleting an item also takes it out of the list. Without a current item the pointer
            // is null and nothing happens.
            delete ExtCheckListBox->currentItem();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
