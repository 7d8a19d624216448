/*
 * Keeps the window's progress bar and the launcher entry in step by passing each progress change
 * to both. Create must run first, as the widget pointers are null until then.
 */
#include "ui/main/statusarea.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include <algorithm>

TStatusArea::TStatusArea() : taskbar(QStringLiteral("pelorix")) {}

void TStatusArea::Create(QStatusBar* bar)
{
    statusBar = bar;
    statusText = new QLabel(statusBar);
    statusText->setObjectName(QStringLiteral("StatusText"));
    statusText->setAccessibleName(tr("Status"));
    statusBar->addWidget(statusText, 1);
    auto* progressPanel = new QWidget(statusBar);
    progressPanel->setFixedWidth(380);
    auto* layout = new QHBoxLayout(progressPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Progress:"), progressPanel));
    progressBar = new QProgressBar(progressPanel);
    progressBar->setObjectName(QStringLiteral("ProgressBar"));
    progressBar->setAccessibleName(tr("Progress"));
    progressBar->setTextVisible(false);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    layout->addWidget(progressBar, 1);
    statusBar->addPermanentWidget(progressPanel);
}

void TStatusArea::SetText(const QString& text)
{
    statusText->setText(text);
}

void TStatusArea::Clear()
{
    statusText->clear();
}

void TStatusArea::ApplyProgressView(int maximum, int position, bool marquee)
{
    if (marquee) {
        // Qt shows a range of 0 to 0 as a busy bar; the next call with a real maximum ends that
        // state.
        progressBar->setRange(0, 0);
        taskbar.SetMarquee();
        return;
    }
    progressBar->setRange(0, std::max(0, maximum));
    // Keeps the position inside the range: 120 of 100 shows as 100, and a negative maximum counts
    // as 0.
    progressBar->setValue(std::clamp(position, 0, std::max(0, maximum)));
    taskbar.SetProgress(position, maximum);
}

void TStatusArea::ResetProgress()
{
    ApplyProgressView(100, 0, false);
    // The call above reports a running bar at 0 of 100, so the entry has to be cleared after it.
    taskbar.Reset();
}

void TStatusArea::Repaint()
{
    statusBar->repaint();
}
