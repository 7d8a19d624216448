#include "ui/dialogs/pageopener.h"

#include "ui/dialogs/messageboxes.h"

#include <QDesktopServices>
#include <QUrl>

bool TPageOpener::Open(const QUrl& page, QWidget* parent)
{
    if (QDesktopServices::openUrl(page))
        return true;
    ShowError(FailureText(page), parent);
    return false;
}

QString TPageOpener::FailureText(const QUrl& page)
{
    const QString where = page.isLocalFile() ? page.toLocalFile() : page.toString();
    const QString what = page.isLocalFile() ? QStringLiteral("The help file") : QStringLiteral("The web page");
    return QStringLiteral("No program to show web pages was found.\r\n") + what +
           QStringLiteral(" can be opened by hand from:\r\n") + where;
}
