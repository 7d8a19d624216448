/*
 * Joins fixed English text around a base the caller supplies, keeping no state between calls, so
 * an earlier caption must not be passed back in.
 */
#include "ui/main/windowcaption.h"

QString TWindowCaption::Project(const QString& base, const QString& fileName, bool modified)
{
    QString caption = base + QStringLiteral(" - [") + fileName + QLatin1Char(']');
    if (modified)
        caption += QStringLiteral(" *");
    return caption;
}

QString TWindowCaption::Progress(const QString& base, int percent)
{
    // The number is filled in before base is joined, so a "%1" inside base stays as it is.
    return QStringLiteral("(%1% done) - ").arg(percent) + base + QStringLiteral(" - Press ESC to abort");
}

QString TWindowCaption::Done(const QString& base)
{
    return QStringLiteral("(100% done) - ") + base;
}
