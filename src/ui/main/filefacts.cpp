/*
 * Collects a file's own facts as name and value rows, reading the file system afresh on each call
 * and taking only the dimensions from the caller's parameters.
 */
#include "ui/main/filefacts.h"

#include "base/filetime.h"
#include "base/textutils.h"
#include "imaging/exifparams.h"

#include <QFileInfo>
#include <QMimeDatabase>

std::vector<TFileFacts::TRow> TFileFacts::Rows(const QString& path, const TExifParams& params)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return {};
    std::vector<TRow> rows;
    if (params.Width > 0 && params.Height > 0)
        rows.emplace_back(tr("Dimensions"), QStringLiteral("%1x%2").arg(params.Width).arg(params.Height));
    rows.emplace_back(tr("File Size"), FormatByteSize(info.size()));
    // By content first: an extension may lie.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    // Without a type description the extension stands in: "photo.jpg" gives "JPG".
    rows.emplace_back(tr("Format"), type.comment().isEmpty() ? info.suffix().toUpper() : type.comment());
    rows.emplace_back(tr("Date Modified"), LocaleDateTimeText(info.lastModified()));
    // Some file systems keep no creation time; the row is then left out.
    if (info.birthTime().isValid())
        rows.emplace_back(tr("Date Created"), LocaleDateTimeText(info.birthTime()));
    return rows;
}
