#pragma once

#include <QByteArray>
#include <QString>

class TDFinder;

// The result file of the batch mode: for every group in creation order a header line with the group's
// first member and one line per further member, CR LF line ends, UTF-8. With checkMarks every line
// starts with "[x] " when its image is checked, else "[ ] ".
QByteArray BatchResultText(const TDFinder& finder, bool checkMarks = false);

// Replaces the whole file at once; false, with the reason in error, when it cannot be written (an older
// file then stays as it was).
bool WriteBatchResult(const TDFinder& finder, const QString& path, QString& error);
