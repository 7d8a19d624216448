/*
 * Builds the style's icon on every call, so a QApplication must exist.
 */
#include "ui/main/themeicon.h"

#include <QApplication>

QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QLatin1String(name), QApplication::style()->standardIcon(fallback));
}
