#pragma once

#include <QDateTime>
#include <QString>

struct TExifParams;

// The displayable EXIF tags: 72 entries, the tag list of the window and the values that the
// "Compare EXIF Tag" method compares.
constexpr int ExifTagCount = 72;

// The display name of an entry; empty outside 0 to ExifTagCount - 1.
QString ExifTagName(int index);

// The display text of one tag of a file's parameters; empty when the tag is absent or the index unknown.
QString FormatExifTag(const TExifParams& params, int index);

// The date-time of an EXIF date text "yyyy:mm:dd hh:nn:ss" (the time may be left out), the clock reading as
// written held in UTC (EXIF dates carry no zone); false when the text does not parse.
bool ParseExifDateTime(const QString& text, QDateTime& value);
