#pragma once

#include <QString>

class QPushButton;

// A push button with its form name, named for accessibility tools by its caption.
QPushButton* NewButton(const QString& objectName, const QString& caption);
