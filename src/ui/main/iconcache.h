#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

#include <functional>

// The small file-type icons of the results grid, one per file extension, asked for once per extension
// for as long as the window lives. An extension whose icon lookup gives no 16 x 16 picture is asked again
// next time.
class TIconCache
{
public:
    // The lookup gives an extension's picture (with its dot, lower case); by default the icon theme's icon
    // of the extension's file type, by the name alone.
    using TLookup = std::function<QPixmap(const QString& ext)>;
    TIconCache();
    explicit TIconCache(TLookup lookup);

    // The icon of an extension, or a null picture.
    QPixmap Icon(const QString& ext);

    static constexpr int IconSize = 16;

private:
    static QPixmap ThemeIcon(const QString& ext);

    TLookup lookup;
    QHash<QString, QPixmap> icons;
};
