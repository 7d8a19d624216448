#pragma once

#include <QString>

class QWidget;

// Modal message boxes, centred on their owner: the given window, else the active window, else the main
// window. Main thread only.

// Caption "Error", error icon, OK.
void ShowError(const QString& text, QWidget* owner = nullptr);
// Caption "Warning", warning icon, OK.
void ShowWarning(const QString& text, QWidget* owner = nullptr);
// Caption "Confirm", warning icon, Yes and No; true when the user chose Yes.
bool Confirm(const QString& text, QWidget* owner = nullptr);
