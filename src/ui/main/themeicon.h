#pragma once

#include <QIcon>
#include <QStyle>

// The icon theme's icon of that name, else the style's stand-in.
QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback);
