/*
 * Builds CSV text from the result rows and saves it to a file: Write calls Csv, which puts each
 * line together through Line and Field.
 */
#include "ui/main/resultsexport.h"

#include "model/dgroup.h"
#include "ui/main/resultrows.h"

#include <QSaveFile>
#include <QStringList>

namespace {

QString Field(const QString& text)
{
    // Quotes are added only where a comma, quote or line break demands them: a,"b" becomes
    // "a,""b""".
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QString Line(const QStringList& fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields)
        quoted << Field(field);
    return quoted.join(u',') + QStringLiteral("\r\n");
}

} // namespace

QByteArray TResultsExport::Csv(const TResultRows& rows, const std::vector<int>& columns)
{
    QStringList header{TResultRows::Header(TResultRows::colGroup, rows.FindMode())};
    for (const int column : columns)
        header << TResultRows::Header(column, rows.FindMode());
    QString text = Line(header);
    for (int row = 0; row < rows.Count(); ++row) {
        // Taken from the group and not from Text, so a returned group exports a bare number
        // without the "(back)" mark.
        QStringList fields{QString::number(rows.Row(row).Group->GroupNumber)};
        for (const int column : columns)
            fields << rows.Text(row, column);
        text += Line(fields);
    }
    return text.toUtf8();
}

bool TResultsExport::Write(const QString& fileName, const TResultRows& rows, const std::vector<int>& columns,
                           QString& errorText)
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly)) {
        const QByteArray bytes = Csv(rows, columns);
        // Nothing appears under the target name before commit succeeds; after a short write the
        // object goes out of scope uncommitted and an existing file stays untouched.
        if (file.write(bytes) == bytes.size() && file.commit())
            return true;
    }
    errorText = tr("Cannot export the results to %1\r\n%2").arg(fileName, file.errorString());

    return false;
}
