#pragma once

#include <QIcon>
#include <QObject>
#include <QTimer>

#include <vector>

class QSystemTrayIcon;

// The tray icon's animation while a scan runs: the program icon with a spinner arc turning round its
// corner. Stop puts the plain icon back.
class TTrayAnimation : public QObject
{
    Q_OBJECT
public:
    static constexpr int FrameCount = 8;
    static constexpr int FrameMilliseconds = 150;

    TTrayAnimation(QSystemTrayIcon* tray, const QIcon& icon, QObject* parent = nullptr);

    void Start();
    void Stop();
    bool IsRunning() const { return timer.isActive(); }
    // The frame the tray shows now; -1 while stopped.
    int CurrentFrame() const { return IsRunning() ? frame : -1; }

private:
    void NextFrame();

    QSystemTrayIcon* tray;
    QIcon icon;
    std::vector<QIcon> frames;
    QTimer timer;
    int frame = 0;
};
