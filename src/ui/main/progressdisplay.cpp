/*
 * Turns a scan's phase and counters into the texts and bar values to show, without touching a
 * widget. Each call fills a fresh view, so a phase sets just what it wants changed.
 */
#include "ui/main/progressdisplay.h"

#include "ui/main/windowcaption.h"

#include <algorithm>
#include <cmath>

int TProgressDisplay::RoundPercent(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

std::optional<TProgressView> TProgressDisplay::Compute(int phase, int total, int position, bool aborted,
                                                       const QString& baseTitle)
{
    if (aborted)
        return std::nullopt;
    TProgressView view;
    switch (phase) {
    case 0:
        view.Status = tr("Building files list... (%Ln files)", nullptr, total);
        view.Marquee = true;
        break;
    case 1:
    case 2:
        // The range is twice total in both phases: with total 200, position 50 gives 12.5, which
        // rounds to 12%. With total 0 there is no division and Status stays unset.
        view.Maximum = total * 2;
        view.Position = position;
        if (total > 0) {
            const int percent = RoundPercent(double(position) * 100.0 / view.Maximum);
            view.Status = phase == 1 ? tr("Preprocessing files...(%1%)").arg(percent)
                                     : tr("Comparing files... (%1%)").arg(percent);
        }
        break;
    case 3:
        view.Caption = TWindowCaption::Done(baseTitle);
        // An empty hint is still a set value, so it replaces the old one.
        view.TrayHint = QString();
        view.Marquee = true;
        view.Status = tr("Preparing results... Please wait...");
        break;
    case 4:
        view.TrayHint = tr("100% done");
        view.Caption = TWindowCaption::Done(baseTitle);
        view.Maximum = 100;
        break;
    default:
        break;
    }
    if (!view.Marquee && view.Maximum > 0 && (phase == 1 || phase == 2)) {
        // A negative position shows as 0% here; the upper end is not limited.
        const int percent = std::max(0, RoundPercent(double(view.Position) / view.Maximum * 100.0));
        view.TrayHint = tr("%1% done").arg(percent);
        view.Caption = TWindowCaption::Progress(baseTitle, percent);
    }
    return view;
}
