/*
 * Converts between a widget's geometry and the stored TWindowPlacement. Saving records the normal
 * rectangle plus a maximized flag; restoring fits that rectangle to the desktop, applies it and
 * then maximizes if needed.
 */
#include "ui/dialogs/windowgeometry.h"

#include "store/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The virtual geometry spans all screens of the desktop, so a window on a second screen counts as
// inside. Without any screen the rectangle is empty.
QRect Desktop(const QWidget* window)
{
    const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->virtualGeometry() : QRect();
}

} // namespace

bool RestorePlacement(QWidget* window, const QString& subKey, const QString& valueName)
{
    const std::optional<TWindowPlacement> placement = TWindowPlacement::Load(subKey, valueName);
    if (!placement)
        return false;
    const QRect current = window->geometry();
    const QRect restored = placement->RestoredGeometry(current, Desktop(window));
    // Moving a window that is not shown yet tells the platform not to centre it, so move only when the
    // stored position is used.
    const bool positioned =
        restored.left() == placement->Left || (!placement->Maximized && restored.top() == placement->Top);
    if (positioned)
        window->setGeometry(restored);
    else
        window->resize(restored.size());
    // Comes after the normal geometry is set, so that leaving the maximized state has that size to
    // return to. The OR keeps other state flags.
    if (placement->Maximized)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    return true;
}

void SavePlacement(const QWidget* window, const QString& subKey, const QString& valueName)
{
    const bool maximized = window->isMaximized();
    // The geometry of a maximized window fills the screen; normalGeometry gives the size it
    // returns to.
    const QRect normal = maximized ? window->normalGeometry() : window->geometry();
    TWindowPlacement placement;
    placement.Left = normal.left();
    placement.Top = normal.top();
    // Right and Bottom lie just past the window. Left 100 and width 800 store 900, while
    // QRect::right() would give 899.
    placement.Right = normal.left() + normal.width();
    placement.Bottom = normal.top() + normal.height();
    placement.Maximized = maximized;
    placement.Save(subKey, valueName);
}
