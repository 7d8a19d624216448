#include "engine/shotseries.h"

#include "engine/dimage.h"
#include "engine/exiftags.h"
#include "imaging/workerdecode.h"

#include <cstdlib>

bool TShotSeries::InSeries(const TShot& a, const TShot& b)
{
    if (a.Model.isEmpty() || a.Model != b.Model || !a.Taken.isValid() || !b.Taken.isValid())
        return false;
    const qint64 seconds = std::llabs(a.Taken.secsTo(b.Taken));
    return seconds > 0 && seconds <= SeriesSeconds;
}

bool TShotSeries::InSeries(const TDImage& a, const TDImage& b)
{
    return InSeries(ShotOf(a), ShotOf(b));
}

const TShotSeries::TShot& TShotSeries::ShotOf(const TDImage& image)
{
    const auto found = shots.find(&image);
    if (found != shots.end())
        return found->second;
    TShot shot;
    const TExifParams params = DecodeExifParams(image.FullName());
    if (params.HasExif) {
        shot.Model = params.Model.trimmed();
        ParseExifDateTime(params.DateTimeOriginal.trimmed(), shot.Taken);
    }
    return shots.emplace(&image, shot).first->second;
}
