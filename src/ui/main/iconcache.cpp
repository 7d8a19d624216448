/*
 * Supplies file icons by extension through a replaceable lookup and remembers the usable ones. A
 * failed lookup is not remembered, so it is tried again on the next request.
 */
#include "ui/main/iconcache.h"

#include <QFileIconProvider>
#include <QIcon>
#include <QMimeDatabase>

TIconCache::TIconCache() : TIconCache(&TIconCache::ThemeIcon)
{
}

TIconCache::TIconCache(TLookup lookup) : lookup(std::move(lookup))
{
}

QPixmap TIconCache::Icon(const QString& ext)
{
    const auto cached = icons.constFind(ext);
    if (cached != icons.constEnd())
        return *cached;
    const QPixmap icon = lookup(ext);
    // The size is compared after dividing by the pixel ratio, so a pixmap with twice the pixels at
    // ratio 2 passes.
    if (icon.isNull() || icon.deviceIndependentSize().toSize() != QSize(IconSize, IconSize))
        return QPixmap();
    icons.insert(ext, icon);
    return icon;
}

QPixmap TIconCache::ThemeIcon(const QString& ext)
{
    // By the name only: the file itself is never touched.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("file") + ext, QMimeDatabase::MatchExtension);
    // The specific icon is tried first, then the generic one of its type, then the plain file
    // icon.
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull())
        icon = QFileIconProvider().icon(QAbstractFileIconProvider::File);
    return icon.pixmap(QSize(IconSize, IconSize));
}
