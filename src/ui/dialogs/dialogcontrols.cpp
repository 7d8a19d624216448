#include "ui/dialogs/dialogcontrols.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QWidget>

namespace {

// The icon and three buttons of a common title bar, with their margins.
constexpr int TitleBarControls = 160;

} // namespace

QPushButton* NewButton(const QString& objectName, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(objectName);
    // Strips the mnemonic mark, so "&Add" is announced as "Add".
    button->setAccessibleName(QString(caption).remove(u'&'));
    return button;
}

int TitleWidth(const QWidget* window)
{
    QFont titleFont = window->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(window->windowTitle()) + TitleBarControls;
}
