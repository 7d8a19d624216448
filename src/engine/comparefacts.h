#pragma once

#include <QString>

#include <vector>

struct TImageFacts;

// The facts of two files row by row, as the compare view lists them, each row marked with the side whose
// value is better or, where neither is better, whether the two differ.
class TCompareFacts
{
public:
    enum class TMark { Same, Differ, LeftBetter, RightBetter };

    struct TRow
    {
        QString Name;
        QString Left;
        QString Right;
        TMark Mark = TMark::Same;
    };

    // Dimensions, file size, format, compression, bit depth, bits per pixel, date taken, file date and
    // camera, then each EXIF field that one of the two has and the other lacks.
    static std::vector<TRow> Rows(const TImageFacts& left, const TImageFacts& right);

    // The dimensions, file size and format of one file, marked against another's (LeftBetter: this file's
    // value is the better one); unmarked while the other is unknown.
    static std::vector<TRow> Brief(const TImageFacts& facts, const TImageFacts& other);

    // Higher is better; unknown (negative) values are never better.
    static TMark HigherIsBetter(double left, double right);
};
