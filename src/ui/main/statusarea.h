#pragma once

#include "ui/main/taskbarprogress.h"

#include <QCoreApplication>
#include <QString>

class QLabel;
class QProgressBar;
class QStatusBar;

// The status bar's text and progress bar, and the launcher entry's progress that follows the bar.
class TStatusArea
{
    Q_DECLARE_TR_FUNCTIONS(TStatusArea)

public:
    TStatusArea();

    // Fills the window's status bar.
    void Create(QStatusBar* bar);

    void SetText(const QString& text);
    void Clear();
    void ApplyProgressView(int maximum, int position, bool marquee);
    // An empty bar, and no progress on the launcher entry.
    void ResetProgress();
    // Draws the bar now, while the scan keeps the event loop busy.
    void Repaint();

private:
    TTaskbarProgress taskbar;
    QStatusBar* statusBar = nullptr;
    QLabel* statusText = nullptr;
    QProgressBar* progressBar = nullptr;
};
