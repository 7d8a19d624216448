#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A push button with its form name, named for accessibility tools by its caption.
QPushButton* NewButton(const QString& objectName, const QString& caption);
// The width a small window needs for its whole title beside the title bar's icon and buttons, in the title
// bar's font, which is often larger than the window's own; a narrower window's title is cut short.
int TitleWidth(const QWidget* window);
