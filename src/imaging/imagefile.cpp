/*
 * Pulls an open device through one reusable block and lets the first block decide, before anything
 * is appended, whether the rest is read at all.
 */
#include "imaging/imagefile.h"

#include "imaging/imageformat.h"

#include <vector>

TImageFileRead ReadImageFile(QIODevice& file, const QString& fileName, QByteArray* data, QString& message)
{
    std::vector<char> block(ImageFileBlock);
    for (bool first = true;; first = false) {
        const qint64 read = file.read(block.data(), ImageFileBlock);
        if (read < 0) {
            message = file.errorString();
            return TImageFileRead::Unreadable;
        }
        if (first && ContentRulesOutImage(QByteArray::fromRawData(block.data(), read), fileName)) {
            message = QStringLiteral("not an image: its first bytes match no known format");
            return TImageFileRead::NotAnImage;
        }
        if (data)
            data->append(block.data(), read);
        // A short block is taken as the end. Exactly 131072 bytes therefore need a second read,
        // which returns 0.
        if (read < ImageFileBlock)
            return TImageFileRead::Ok;
    }
}
