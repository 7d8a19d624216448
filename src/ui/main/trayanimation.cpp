/*
 * Draws the frames of a turning arc over the icon once, in the constructor, and lets a timer step
 * through them on the tray. Stop restores the plain icon and goes back to the first frame. The
 * tray icon is borrowed and must exist whenever a frame is set.
 */
#include "ui/main/trayanimation.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace {

constexpr int FrameSize = 32;

QIcon Frame(const QIcon& icon, int index)
{
    QPixmap pixmap = icon.pixmap(FrameSize, FrameSize);
    // An icon without an image gives a null pixmap, which cannot be painted on.
    if (pixmap.isNull()) {
        pixmap = QPixmap(FrameSize, FrameSize);
        pixmap.fill(Qt::transparent);
    }
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // In the lower right quarter: a square of 13 pixels starting at 17, 17.
    const QRectF corner(FrameSize / 2.0 + 1, FrameSize / 2.0 + 1, FrameSize / 2.0 - 3, FrameSize / 2.0 - 3);
    // The wider pale ring comes first, so the blue arc stands out against the icon.
    painter.setPen(QPen(QColor(255, 255, 255, 220), 5));
    painter.drawEllipse(corner);
    painter.setPen(QPen(QColor(32, 96, 200), 3, Qt::SolidLine, Qt::RoundCap));
    // Qt angles are in 1/16 degree, counter-clockwise; the arc turns clockwise by 45 degrees a frame.
    painter.drawArc(corner, (90 - index * 360 / TTrayAnimation::FrameCount) * 16, -120 * 16);
    return QIcon(pixmap);
}

} // namespace

TTrayAnimation::TTrayAnimation(QSystemTrayIcon* tray, const QIcon& icon, QObject* parent)
    : QObject(parent), tray(tray), icon(icon)
{
    for (int index = 0; index < FrameCount; ++index)
        frames.push_back(Frame(icon, index));
    timer.setInterval(FrameMilliseconds);
    connect(&timer, &QTimer::timeout, this, &TTrayAnimation::NextFrame);
}

void TTrayAnimation::Start()
{
    // Starting a running timer again would restart its interval, and rapid calls could hold the
    // arc still.
    if (IsRunning())
        return;
    tray->setIcon(frames[size_t(frame)]);
    timer.start();
}

void TTrayAnimation::Stop()
{
    timer.stop();
    frame = 0;
    tray->setIcon(icon);
}

void TTrayAnimation::NextFrame()
{
    frame = (frame + 1) % FrameCount;
    tray->setIcon(frames[size_t(frame)]);
}
