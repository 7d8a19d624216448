/*
 * Broadcasts progress as a signal on the session bus. SetProgress, SetMarquee and Reset all end in
 * Send, which remembers the last state and stays silent while it is unchanged. A signal expects no
 * reply, so nothing here waits for a listener.
 */
#include "ui/main/taskbarprogress.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

#include <algorithm>

// The suffix is added here, so the name must come without it.
TTaskbarProgress::TTaskbarProgress(const QString& desktopFileName)
    : appUri(QStringLiteral("application://") + desktopFileName + QStringLiteral(".desktop"))
{
}

void TTaskbarProgress::SetProgress(int position, int maximum)
{
    if (maximum <= 0) {
        Send(false, 0);
        return;
    }
    // A position beyond the maximum shows a full bar, and a negative one an empty bar.
    Send(true, std::clamp(double(position) / maximum, 0.0, 1.0));
}

void TTaskbarProgress::SetMarquee()
{
    Send(false, 0);
}

void TTaskbarProgress::Reset()
{
    Send(false, 0);
}

void TTaskbarProgress::Send(bool visible, double fraction)
{
    // Whole percents are enough for a dock and keep the bus quiet.
    const double rounded = double(int(fraction * 100)) / 100;
    // Percents are cut off, not rounded up: 1 of 3 is sent as 0.33. The remembered fraction starts
    // at -1, which matches no real value, so the first call is sent even when it hides the bar.
    if (visible == sentVisible && rounded == sentFraction)
        return;
    sentVisible = visible;
    sentFraction = rounded;
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/com/quarnel/pelorix"),
                                                     QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                     QStringLiteral("Update"));
    QVariantMap properties;
    properties.insert(QStringLiteral("progress-visible"), visible);
    properties.insert(QStringLiteral("progress"), rounded);
    signal << appUri << properties;
    QDBusConnection::sessionBus().send(signal);
}
