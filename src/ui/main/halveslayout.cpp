#include "ui/main/halveslayout.h"

#include <QWidget>

#include <algorithm>

THalvesLayout::THalvesLayout(QWidget* first, QWidget* second) : QBoxLayout(LeftToRight)
{
    addWidget(first, 1);
    addWidget(second, 1);
}

// Changing the direction asks for one more layout pass, which then finds the direction right.
void THalvesLayout::setGeometry(const QRect& rect)
{
    const int half = std::max(itemAt(0)->sizeHint().width(), itemAt(1)->sizeHint().width());
    setDirection(rect.width() >= 2 * half + spacing() ? LeftToRight : TopToBottom);
    QBoxLayout::setGeometry(rect);
}
