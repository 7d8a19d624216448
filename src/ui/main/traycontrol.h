#pragma once

#include <QObject>
#include <QString>

class QMainWindow;
class QSystemTrayIcon;
class TMainActions;
class TTrayAnimation;

// The tray icon: its menu, its hint, the animation while a scan runs, and the window hidden to it.
class TTrayControl : public QObject
{
    Q_OBJECT
public:
    TTrayControl(TMainActions& actions, const QString& title, QMainWindow& window);

    // Hides the minimized window, leaving the icon and a balloon that says where it went.
    void HideToTray();
    void RestoreFromTray();
    void Hide();
    void SetHint(const QString& hint);
    void StartAnimation();
    void StopAnimation();

private:
    void CreateTray(TMainActions& actions, const QString& title);

    QMainWindow& window;
    QSystemTrayIcon* tray = nullptr;
    TTrayAnimation* trayAnimation = nullptr;
};
