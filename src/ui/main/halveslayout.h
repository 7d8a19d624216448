#pragma once

#include <QBoxLayout>

// Two boxes side by side, each half the width where both fit in half; where one needs more, it takes the
// room it needs and the other the rest. In a place too narrow for both side by side the second goes below
// the first instead of both being squeezed.
class THalvesLayout : public QBoxLayout
{
public:
    THalvesLayout(QWidget* first, QWidget* second);

    void setGeometry(const QRect& rect) override;
};
