#pragma once

#include <QString>
#include <QStringList>

// The source and target lists of the batch mode: one image path per line.
namespace BatchList {

// The lines of a list file: UTF-8 or UTF-16 when a byte-order mark says so, UTF-8 otherwise;
// CR LF or LF line ends. A missing file gives no lines.
QStringList Read(const QString& path);

// A line wrapped in double quotes (and longer than one character) loses them, and each doubled
// quote inside becomes one.
QString Unquote(const QString& line);

} // namespace BatchList
