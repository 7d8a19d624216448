#pragma once

#include <QCoreApplication>
#include <QString>

class QUrl;
class QWidget;

// Opens a help page or a web page in the desktop's browser; where no program takes it (no browser, no
// xdg-open), says so in an error box with the page's address or the help file's path, instead of doing
// nothing visible.
class TPageOpener
{
    Q_DECLARE_TR_FUNCTIONS(TPageOpener)

public:
    static bool Open(const QUrl& page, QWidget* parent);
    static QString FailureText(const QUrl& page);
};
