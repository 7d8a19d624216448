/*
 * Hands a page to the desktop through QDesktopServices; if that reports failure, a message names
 * where the page is.
 */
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
    // A local file is shown as a plain path without the URL scheme, ready for a file dialog.
    const QString where = page.isLocalFile() ? page.toLocalFile() : page.toString();
    return (page.isLocalFile() ? tr("No program to show web pages was found.\r\nThe help file can be opened by hand "
                                    "from:\r\n%1")
                               : tr("No program to show web pages was found.\r\nThe web page can be opened by hand "
                                    "from:\r\n%1"))
        .arg(where);

}
