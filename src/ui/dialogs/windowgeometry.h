#pragma once

#include <QString>

class QWidget;

// Saves and restores a top-level window's placement in a subkey of the program's registry key (see
// TWindowPlacement). The rectangle is the window's client area in screen pixels.

// Applies the stored placement, if any, to window before or after it is shown; false when nothing was
// stored, so that the caller can pick its own initial placement.
bool RestorePlacement(QWidget* window, const QString& subKey, const QString& valueName);
void SavePlacement(const QWidget* window, const QString& subKey, const QString& valueName);
