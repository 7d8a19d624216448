/*
 * Shows the old and new name parts of one file and carries out the rename when OK is pressed.
 * SetFile splits a path into the edits, and Request puts a TFileRename together again from the
 * edits and the remembered folder. accept checks and performs that request and closes the dialog
 * only on success, so an accepted result means the file was renamed.
 */
#include "ui/dialogs/renamefileform.h"

#include "ui/dialogs/dialogcontrols.h"
#include "ui/dialogs/messageboxes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLineEdit* AddEdit(QFormLayout* form, const QString& objectName, const QString& caption, bool readOnly)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    // The accessible name goes without the colon: "Old Extension:" is announced as "Old
    // Extension".
    edit->setAccessibleName(QString(caption).remove(u':'));
    edit->setMinimumWidth(280);
    if (readOnly) {
        edit->setReadOnly(true);
        edit->setEnabled(false);
    }
    auto* label = new QLabel(caption);
    label->setAccessibleName(caption);
    label->setBuddy(edit);
    form->addRow(label, edit);
    return edit;
}

} // namespace

// These window flags leave out the close button, so the dialog is left through its buttons or the
// keyboard.
TRenameFileForm::TRenameFileForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(tr("Rename File"));
    setObjectName(u"RenameFileForm"_s);

    auto* form = new QFormLayout;
    OldFileName = AddEdit(form, u"OldFileName"_s, tr("Old File Name:"), true);
    OldExt = AddEdit(form, u"OldExt"_s, tr("Old Extension:"), true);
    NewFileName = AddEdit(form, u"NewFileName"_s, tr("New File Name:"), false);
    NewExt = AddEdit(form, u"NewExt"_s, tr("New Extension:"), false);

    OKButton = NewButton(tr("OKButton"), tr("OK"));
    OKButton->setDefault(true);
    CancelButton = NewButton(u"CancelButton"_s, tr("Cancel"));
    CancelButton->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, &TRenameFileForm::accept);
    connect(CancelButton, &QPushButton::clicked, this, &TRenameFileForm::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    NewFileName->setFocus();
}

void TRenameFileForm::SetFile(const QString& fullPath)
{
    const TFileRename rename = TFileRename::ForFile(fullPath);
    // No edit shows the folder, so it is kept here for Request.
    folder = rename.Folder;
    OldFileName->setText(rename.OldName);
    OldExt->setText(rename.OldExt);
    NewFileName->setText(rename.NewName);
    NewExt->setText(rename.NewExt);
}

TFileRename TRenameFileForm::Request() const
{
    return {folder, OldFileName->text(), OldExt->text(), NewFileName->text(), NewExt->text()};
}

void TRenameFileForm::accept()
{
    const TFileRename rename = Request();
    QString error = rename.Problem();
    // Perform runs only if Problem had no objection; error then carries the reason from whichever
    // step failed.
    if (error.isEmpty() && rename.Perform(error)) {
        QDialog::accept();
        return;
    }
    ShowError(error, this);
    NewFileName->setFocus();
}
