#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// What the window shows of a running scan, worked out from the finder's Phase, Total and Position.
struct TProgressView
{
    // Unset members leave what the window shows as it is.
    std::optional<QString> Status;
    std::optional<QString> Caption;
    std::optional<QString> TrayHint;
    bool Marquee = false;
    int Maximum = 0;
    int Position = 0;
};

class TProgressDisplay
{
    Q_DECLARE_TR_FUNCTIONS(TProgressDisplay)

public:
    // Nothing when the scan is being stopped: the window keeps showing "Aborted by user...".
    static std::optional<TProgressView> Compute(int phase, int total, int position, bool aborted,
                                                const QString& baseTitle);

private:
    // Rounds halves to the even neighbour.
    static int RoundPercent(double value);
};
