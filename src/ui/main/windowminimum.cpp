/*
 * Cuts the free area down by frame, panels and maximized size, then caps it at the designed size.
 */
#include "ui/main/windowminimum.h"

QSize TWindowMinimum::Fit(const QSize& area, bool areaKnown, const QMargins& frame, const QSize& maximized)
{
    QSize room = area.shrunkBy(frame);
    if (!areaKnown)
        room -= PanelRoom;
    if (maximized.isValid())
        room = room.boundedTo(maximized);
    // Width and height are limited separately: a known area of 1024 x 768 with a 30 pixel title
    // bar gives 1024 x 738. The floor of 1 x 1 keeps the result positive when nothing is left.
    return Designed.boundedTo(room.expandedTo(QSize(1, 1)));
}
