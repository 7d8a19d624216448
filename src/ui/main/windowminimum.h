#pragma once

#include <QMargins>
#include <QSize>

// The main window's smallest size: 1085 x 750 where the screen's free area holds it with the window's
// frame, else as much of it as the area holds. A window held larger than its desktop lets it be overflows
// the screen on X11, and on Wayland the compositor ends a maximized window whose size is not the one it
// gave.
class TWindowMinimum
{
public:
    static constexpr QSize Designed{1085, 750};
    // Room kept for panels where the platform does not tell the free area (Wayland reports the whole
    // screen): a top bar, a bottom panel or a dock fit in it.
    static constexpr QSize PanelRoom{64, 48};

    // area: the screen's available area as the platform reports it; areaKnown: whether that area leaves
    // out the panels; frame: the window's frame around its contents; maximized: the contents' size the
    // desktop gave the maximized window (invalid before it did), the true free area.
    static QSize Fit(const QSize& area, bool areaKnown, const QMargins& frame, const QSize& maximized);
};
