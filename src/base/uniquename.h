#pragma once

#include <QString>

// The n-th candidate for a free name in a folder: the name itself for n = 0, else "stem (n).ext", e.g.
// "photo (1).jpg", "photo (2).jpg"; a name with no extension (or only a leading dot) gets " (n)" at the end.
QString NumberedFileName(const QString& fileName, int n);
