#pragma once

#include <QSize>
#include <QStringList>

// The zoom percentages of the preview window: fixed steps up to 100, then 100 at a time up to 2000.
class TZoomSteps
{
public:
    static const QStringList& Steps();
    static double ZoomIn(double zoom);
    static double ZoomOut(double zoom);
    // The zoom that shows a picture of imageSize in area: shrunk to fit when it is larger and shrink is on,
    // stretched to fit when it is smaller and stretch is on, else 100.
    static double FitZoom(QSize imageSize, QSize area, bool shrink, bool stretch);
};
