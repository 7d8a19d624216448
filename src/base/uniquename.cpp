/*
 * Splices the number in before the last dot, so "a.tar.gz" with n = 2 becomes "a.tar (2).gz".
 */
#include "base/uniquename.h"

QString NumberedFileName(const QString& fileName, int n)
{
    if (n == 0)
        return fileName;
    const QString number = QStringLiteral(" (%1)").arg(n);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return fileName + number;
    return fileName.left(dot) + number + fileName.mid(dot);
}
