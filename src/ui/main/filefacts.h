#pragma once

#include <QCoreApplication>
#include <QString>

#include <utility>
#include <vector>

struct TExifParams;

// What the "Image Information" grid shows of a file without EXIF: its own facts, named like tags.
class TFileFacts
{
    Q_DECLARE_TR_FUNCTIONS(TFileFacts)

public:
    using TRow = std::pair<QString, QString>;

    // Dimensions (when the header gave them), file size, format, and the dates the file system keeps; a file
    // that is gone gives none.
    static std::vector<TRow> Rows(const QString& path, const TExifParams& params);
};
