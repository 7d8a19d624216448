/*
 * Creates buttons without a parent; the window whose layout takes one in becomes its owner.
 */
#include "ui/dialogs/dialogcontrols.h"

#include <QPushButton>

QPushButton* NewButton(const QString& objectName, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(objectName);
    // Strips the mnemonic mark, so "&Add" is announced as "Add".
    button->setAccessibleName(QString(caption).remove(u'&'));
    return button;
}
