/*
 * Sets up a bare window whose whole content is one centred hint label; the window owns it as its
 * central widget.
 */
#include "ui/main/mainwindow.h"

#include "engine/startup.h"

#include <QLabel>

TMainWindow::TMainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(Startup::ApplicationTitle());
    auto* label = new QLabel(tr("Add folders and start a scan to find duplicate images."), this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(1000, 700);
}
