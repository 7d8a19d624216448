/*
 * Works out zoom percentages: fixed steps up to 100, steps of 100 above that, and a zoom that fits
 * an image into an area.
 */
#include "ui/dialogs/zoomsteps.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double FullSize = 100;
constexpr double LargestZoom = 2000;

std::vector<double> StepValues()
{
    std::vector<double> values;
    for (const QString& step : TZoomSteps::Steps())
        values.push_back(step.toDouble());
    return values;
}

} // namespace

// Must stay in ascending order, because the searches in ZoomIn and ZoomOut are binary; the last
// step equals FullSize.
const QStringList& TZoomSteps::Steps()
{
    static const QStringList steps = {"5", "10", "25", "33", "50", "66", "75", "100"};
    return steps;
}

double TZoomSteps::ZoomIn(double zoom)
{
    if (zoom >= LargestZoom)
        return zoom;
    // From 100 on the fixed steps no longer apply: 100 goes to 200, 150 to 250.
    if (zoom >= FullSize)
        return zoom + FullSize;
    const std::vector<double> steps = StepValues();
    // A zoom inside a step (33.3 shown as 33) goes to the next step, not back to the one it shows.
    const double whole = std::trunc(zoom);
    const auto exact = std::find(steps.begin(), steps.end(), whole);
    if (exact != steps.end() && whole != FullSize)
        return *(exact + 1);
    // Between steps the next larger one is taken: 40 gives 50. A zoom below 100 has a larger step,
    // so the result is never end().
    return *std::upper_bound(steps.begin(), steps.end(), zoom);
}

double TZoomSteps::ZoomOut(double zoom)
{
    if (zoom > FullSize)
        return zoom - FullSize;
    const std::vector<double> steps = StepValues();
    const double whole = std::trunc(zoom);
    const auto exact = std::find(steps.begin(), steps.end(), whole);
    // 33.3 counts as 33 and goes to 25. The first step has no predecessor and is left to the
    // search below.
    if (exact != steps.end() && exact != steps.begin())
        return *(exact - 1);
    const auto larger = std::lower_bound(steps.begin(), steps.end(), zoom);
    // 40 finds 50 and steps back to 33; 5 finds the first step and stays at 5.
    return larger == steps.begin() ? steps.front() : *(larger - 1);
}

// The smaller ratio makes both sides fit: 4000 x 2000 in 1000 x 1000 gives 0.25 and 0.5, so 25
// percent if shrink is set, otherwise 100. An empty size returns 100 before any division by zero.
double TZoomSteps::FitZoom(QSize imageSize, QSize area, bool shrink, bool stretch)
{
    if (imageSize.isEmpty() || area.isEmpty())
        return FullSize;
    const double fit = std::min(double(area.width()) / imageSize.width(), double(area.height()) / imageSize.height());
    const bool larger = fit < 1;
    if ((larger && shrink) || (!larger && stretch))
        return fit * FullSize;
    return FullSize;
}
