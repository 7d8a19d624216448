#pragma once

#include <QBoxLayout>

// Two boxes side by side, each half the width, while the width gives both the room they ask for; in a narrower
// place the second goes below the first instead of both being squeezed.
class THalvesLayout : public QBoxLayout
{
public:
    THalvesLayout(QWidget* first, QWidget* second);

    void setGeometry(const QRect& rect) override;
};
