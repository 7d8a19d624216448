/*
 * Tells whether two pictures were taken moments apart from the EXIF model and date of their files,
 * which are read at first need and kept by image pointer; Read fills that store ahead in parallel.
 */
#include "engine/shotseries.h"

#include "base/parallelfor.h"
#include "model/dimage.h"
#include "engine/exiftags.h"
#include "imaging/workerdecode.h"

#include <cstdlib>

bool TShotSeries::InSeries(const TShot& a, const TShot& b)
{
    if (a.Model.isEmpty() || a.Model != b.Model || !a.Taken.isValid() || !b.Taken.isValid())
        return false;
    const qint64 seconds = std::llabs(a.Taken.secsTo(b.Taken));
    // Dates 5 seconds apart pass in either order; 0 or 6 fail.
    return seconds > 0 && seconds <= SeriesSeconds;
}

bool TShotSeries::InSeries(const TDImage& a, const TDImage& b)
{
    // The first reference survives an insertion by the second call, because unordered_map keeps
    // references valid when it rehashes.
    return InSeries(ShotOf(a), ShotOf(b));
}

const TShotSeries::TShot& TShotSeries::ShotOf(const TDImage& image)
{
    const auto found = shots.find(&image);
    if (found != shots.end())
        return found->second;
    return shots.emplace(&image, ReadShot(image)).first->second;
}

TShotSeries::TShot TShotSeries::ReadShot(const TDImage& image)
{
    TShot shot;
    const TExifParams params = DecodeExifParams(image.FullName());
    if (params.HasExif) {
        shot.Model = params.Model.trimmed();
        ParseExifDateTime(params.DateTimeOriginal.trimmed(), shot.Taken);
    }
    return shot;
}

void TShotSeries::Read(const std::vector<const TDImage*>& images)
{
    std::vector<const TDImage*> unread;
    for (const TDImage* image : images) {
        if (shots.find(image) == shots.end())
            unread.push_back(image);
    }
    std::vector<TShot> read(unread.size());
    // Each task writes only its own slot; the map, which has no lock, is filled afterwards on the
    // calling thread.
    ParallelFor(unread.size(), [&](size_t k) { read[k] = ReadShot(*unread[k]); });
    for (size_t k = 0; k < unread.size(); ++k)
        shots.emplace(unread[k], std::move(read[k]));
}
