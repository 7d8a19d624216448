#include "ui/main/halveslayout.h"

#include <QWidget>

THalvesLayout::THalvesLayout(QWidget* first, QWidget* second) : QBoxLayout(LeftToRight)
{
    // Equal stretch gives equal halves; the layout still gives each box at least its minimum width.
    addWidget(first, 1);
    addWidget(second, 1);
}

// Changing the direction asks for one more layout pass, which then finds the direction right.
void THalvesLayout::setGeometry(const QRect& rect)
{
    const int both = itemAt(0)->minimumSize().width() + itemAt(1)->minimumSize().width() + spacing();
    setDirection(rect.width() >= both ? LeftToRight : TopToBottom);
    QBoxLayout::setGeometry(rect);
}
