/*
 * Builds each caption around the base title, joining strings or filling a translatable pattern.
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
    // Only "%1" is a marker here; the percent sign after it stays, so 42 gives "(42% done)".
    return tr("(%1% done) - %2 - Press ESC to abort").arg(percent).arg(base);
}

QString TWindowCaption::Done(const QString& base)
{
    return tr("(100% done) - %1").arg(base);

}
