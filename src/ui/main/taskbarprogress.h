#pragma once

#include <QString>

// The progress shown on the program's launcher or taskbar entry, for docks that listen to the launcher
// entry signal on the session bus. Only changes are sent.
class TTaskbarProgress
{
public:
    explicit TTaskbarProgress(const QString& desktopFileName);

    // A running bar; a maximum of 0 or less shows no fraction.
    void SetProgress(int position, int maximum);
    // The bar has no position to show (a marquee); the entry shows no progress then.
    void SetMarquee();
    void Reset();

private:
    void Send(bool visible, double fraction);

    QString appUri;
    bool sentVisible = false;
    double sentFraction = -1;
};
