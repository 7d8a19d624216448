/*
 * Puts a message box together from the options set beforehand, runs it and keeps the state of its
 * check box for the caller to ask afterwards.
 */
#include "ui/dialogs/messagedlg.h"

#include "engine/startup.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

TMessageDlg::TMessageDlg() : checkBoxCaption(tr("&Don't show this message again.")) {}

QString TMessageDlg::Caption(QMessageBox::Icon type)
{
    switch (type) {
    case QMessageBox::Warning:
        return tr("Warning");
    case QMessageBox::Critical:
        return tr("Error");
    case QMessageBox::Information:
        return tr("Information");
    case QMessageBox::Question:
        return tr("Confirm");
    case QMessageBox::NoIcon:
        break;
    }
    return Startup::ApplicationTitle();
}

int TMessageDlg::Execute(QWidget* parent, const QString& text, QMessageBox::Icon type,
                         QMessageBox::StandardButtons buttons)
{
    QMessageBox box(type, Caption(type), text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    QCheckBox* checkBox = nullptr;
    if (showCheckBox) {
        checkBox = new QCheckBox(checkBoxCaption);
        // The ampersand only marks the shortcut letter and has no place in the name a screen
        // reader speaks.
        checkBox->setAccessibleName(QString(checkBoxCaption).remove(u'&'));
        box.setCheckBox(checkBox);
    }
    const int result = box.exec();
    // Read while the box, which owns the check box, still exists. A run without a check box resets
    // the answer to false.
    checked = checkBox != nullptr && checkBox->isChecked();
    return result;
}
