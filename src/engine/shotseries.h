#pragma once

#include <QDateTime>
#include <QString>

#include <unordered_map>
#include <vector>

class TDImage;

// Two shots of a series (a burst, or the same scene taken again a moment later) look alike but are two
// pictures: the same camera model and original dates a few seconds apart. Copies of one shot keep its
// date to the second, so equal dates are no series.
class TShotSeries
{
public:
    // The largest distance of two dates of one series.
    static constexpr int SeriesSeconds = 5;

    // Whether a and b are two shots of one series; their EXIF is read once per image and remembered.
    bool InSeries(const TDImage& a, const TDImage& b);
    // Reads the EXIF of the images not read yet, on a thread per processor (ParallelFor): one file at a time
    // would keep the decoder workers waiting on this thread.
    void Read(const std::vector<const TDImage*>& images);

    struct TShot
    {
        QString Model;
        QDateTime Taken; // invalid when the file has no original date
    };
    static bool InSeries(const TShot& a, const TShot& b);

private:
    const TShot& ShotOf(const TDImage& image);
    static TShot ReadShot(const TDImage& image);

    std::unordered_map<const TDImage*, TShot> shots;
};
