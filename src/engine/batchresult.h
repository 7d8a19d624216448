#pragma once

#include <QByteArray>
#include <QString>

class TDFinder;

// The result file of the batch mode: for every group in creation order a header line with the group's
// first member and one line per further member, CR LF line ends, UTF-8.
QByteArray BatchResultText(const TDFinder& finder);

// Replaces the whole file; false when it cannot be written.
bool WriteBatchResult(const TDFinder& finder, const QString& path);
