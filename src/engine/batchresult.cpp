/*
 * Turns the finder's groups into the text of the batch result and saves it. BatchResultLines
 * builds the lines, BatchResultText joins them and WriteBatchResult stores the bytes, each step
 * calling the one before.
 */
#include "engine/batchresult.h"

#include "engine/dfinder.h"

#include <QSaveFile>

namespace {

QString CheckMark(const TDImage& image, bool checkMarks)
{
    if (!checkMarks)
        return QString();
    return image.CheckState != 0 ? QStringLiteral("[x] ") : QStringLiteral("[ ] ");
}

} // namespace

QStringList BatchResultLines(const TDFinder& finder, bool checkMarks)
{
    QStringList lines;
    for (const auto& group : finder.Groups) {
        if (group->Members.empty())
            continue;
        lines << CheckMark(*group->First(), checkMarks) + QStringLiteral("* DUPLICATES OF SOURCE IMAGE * : ") +
                     group->First()->FullName();
        // Starts at 1 because the header already shows member 0: three members give a header and
        // duplicates 1 and 2. A similarity of 97.5 prints as 97.50.
        for (int k = 1; k < group->Count(); ++k) {
            const TDImage* member = group->Members[static_cast<size_t>(k)];
            // A target listed under several sources shows the similarity it keeps in its record: that of
            // the last pair that appended it.
            lines << CheckMark(*member, checkMarks) + QStringLiteral("*** DUPLICATE %1 (SIMILARITY %2) *** : ")
                                                          .arg(k)
                                                          .arg(double(member->Similarity), 0, 'f', 2) +
                         member->FullName();
        }
    }
    return lines;
}

QByteArray BatchResultText(const TDFinder& finder)
{
    QString text;
    // The last line gets a line end too; without groups the text is empty and is still written.
    for (const QString& line : BatchResultLines(finder))
        text += line + QStringLiteral("\r\n");
    return text.toUtf8();
}

bool WriteBatchResult(const TDFinder& finder, const QString& path, QString& error)
{
    QSaveFile file(path);
    const QByteArray text = BatchResultText(finder);
    // A short write counts as failure. Without commit, QSaveFile drops its temporary file and
    // leaves the target untouched.
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    error = file.errorString();
    return false;
}
