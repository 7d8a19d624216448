#include "base/textutils.h"

#include <QLocale>

bool StartsWithText(const QString& text, const QString& prefix)
{
    return !prefix.isEmpty() && text.startsWith(prefix, Qt::CaseInsensitive);
}

qsizetype LastPos(const QString& sub, const QString& text)
{
    if (sub.isEmpty())
        return 0;
    return text.lastIndexOf(sub) + 1;
}

QString FormatByteSize(std::int64_t bytes)
{
    // Units of 1024 named KB, MB, ... as file managers traditionally show them.
    return QLocale().formattedDataSize(bytes, 2, QLocale::DataSizeTraditionalFormat);
}
