#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class TDFinder;

// The lines of the batch mode's result, without line ends: for every group in creation order a header line
// with the group's first member and one line per further member. With checkMarks every line starts with
// "[x] " when its image is checked, else "[ ] ".
QStringList BatchResultLines(const TDFinder& finder, bool checkMarks = false);

// The result file of the batch mode: its lines with CR LF line ends, UTF-8.
QByteArray BatchResultText(const TDFinder& finder);

// Replaces the whole file at once; false, with the reason in error, when it cannot be written (an older
// file then stays as it was).
bool WriteBatchResult(const TDFinder& finder, const QString& path, QString& error);
