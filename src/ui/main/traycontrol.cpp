/*
 * Drives a system tray icon that stands in for the main window while it is hidden. The constructor
 * builds the icon, its menu and the animation, then connects the restore and exit actions.
 * HideToTray and RestoreFromTray are a pair: one shows the icon and hides the window, the other
 * reverses both. The icon, menu and animation are children of the window, as this object is, so
 * they end with it.
 */
#include "ui/main/traycontrol.h"

#include "ui/main/mainactions.h"
#include "ui/main/trayanimation.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

constexpr int TrayBalloonMilliseconds = 5000;

} // namespace

TTrayControl::TTrayControl(TMainActions& actions, const QString& title, QMainWindow& window)
    : QObject(&window), window(window)
{
    CreateTray(actions, title);
    connect(actions.actionRestore, &QAction::triggered, this, &TTrayControl::RestoreFromTray);
    connect(actions.actionTrayExit, &QAction::triggered, this, [this]() {
        // The window comes back first, so that close() acts on a visible window.
        RestoreFromTray();
        this->window.close();
    });
}

void TTrayControl::CreateTray(TMainActions& actions, const QString& title)
{
    tray = new QSystemTrayIcon(window.windowIcon(), &window);
    tray->setToolTip(title);
    // The tray icon does not take ownership of its context menu, so the window is made the parent.
    auto* menu = new QMenu(&window);
    menu->addAction(actions.actionStartScan);
    menu->addAction(actions.actionStopScan);
    menu->addAction(actions.actionPause);
    menu->addSeparator();
    menu->addAction(actions.actionRestore);
    menu->addSeparator();
    menu->addAction(actions.actionTrayExit);
    tray->setContextMenu(menu);
    trayAnimation = new TTrayAnimation(tray, window.windowIcon(), &window);
    trayAnimation->setObjectName(QStringLiteral("TrayAnimation"));
    connect(tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Trigger is a plain click, so a single click restores the window as well as a double one.
        if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
            RestoreFromTray();
    });
}

void TTrayControl::HideToTray()
{
    tray->show();
    // The zero timer hides the window from the event loop, after the event being handled now has
    // finished.
    QTimer::singleShot(0, &window, &QWidget::hide);
    // A balloon appears only on a visible icon, so show() has to come before this.
    tray->showMessage(QStringLiteral("Pelorix"),
                      tr("%1 is still running\nClick on its icon in the system tray to restore.")
                          .arg(QStringLiteral("Pelorix")),

                      QSystemTrayIcon::Information, TrayBalloonMilliseconds);
}

void TTrayControl::RestoreFromTray()
{
    window.showNormal();
    tray->hide();
    window.raise();
    window.activateWindow();
}

void TTrayControl::Hide()
{
    tray->hide();
}

void TTrayControl::SetHint(const QString& hint)
{
    tray->setToolTip(hint);
}

void TTrayControl::StartAnimation()
{
    trayAnimation->Start();
}

void TTrayControl::StopAnimation()
{
    trayAnimation->Stop();
}
