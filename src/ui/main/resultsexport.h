#pragma once

#include <QCoreApplication>
#include <QByteArray>
#include <QString>

#include <vector>

class TResultRows;

// "Export...": the result rows as a CSV file (RFC 4180: UTF-8, comma separated, CRLF line ends). The header
// line comes first, then one line per image in the order of the rows: its group number, then the texts of
// the given grid columns as the grid shows them.
class TResultsExport
{
    Q_DECLARE_TR_FUNCTIONS(TResultsExport)

public:
    // columns are grid columns 1 to 6; the group number always comes first, so the group column is not
    // repeated.
    static QByteArray Csv(const TResultRows& rows, const std::vector<int>& columns);
    // Writes the file in one piece (an old file is replaced only by a complete one); false with the reason
    // in errorText when it cannot.
    static bool Write(const QString& fileName, const TResultRows& rows, const std::vector<int>& columns,
                      QString& errorText);
};
