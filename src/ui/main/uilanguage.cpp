/*
 * Picks the folder with the translation files and installs up to two translators, Qt's and the
 * program's own. Only the program's own file decides the result; when Qt's is not found, the rest
 * goes on without it.
 */
#include "ui/main/uilanguage.h"

#include "installlayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

QString TUiLanguage::Folder(const QString& programFolder)
{
    const QDir folder(programFolder);
    const QString beside = folder.filePath(QStringLiteral("translations"));
    const QString installed = QDir::cleanPath(folder.filePath(QStringLiteral(PELORIX_TRANSLATIONS_FROM_PROGRAM)));
    // The installed folder is chosen only when it exists and the one beside the program does not;
    // with neither present, the path beside the program is returned.
    if (!QFileInfo::exists(beside) && QFileInfo::exists(installed))
        return installed;
    return beside;
}

bool TUiLanguage::Install(QCoreApplication& app, const QLocale& locale, const QString& folder)
{
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    auto* own = new QTranslator(&app);
    if (!own->load(locale, QStringLiteral("pelorix"), QStringLiteral("_"), folder)) {
        delete own;
        return false;
    }
    // Qt searches the translator installed last first, so the program's texts take precedence over
    // Qt's.
    QCoreApplication::installTranslator(own);
    return true;
}
