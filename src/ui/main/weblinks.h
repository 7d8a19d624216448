#pragma once

#include <QString>

// The product's web pages that the Help menu opens in the default browser.
namespace WebLinks {

inline const QString Homepage = QStringLiteral("https://quarnel.com/pelorix/");
inline const QString Support = QStringLiteral("https://quarnel.com/pelorix/support/");
inline const QString Faq = QStringLiteral("https://quarnel.com/pelorix/faq/");
// The help page on the folder list's switches, within the help folder.
inline const QString FolderSwitchesPage = QStringLiteral("scanning.html#folders");

} // namespace WebLinks
