#include "ui/main/uilanguage.h"

#include "installlayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

TUiLanguage::~TUiLanguage()
{
    Remove();
}

QString TUiLanguage::Folder(const QString& programFolder)
{
    const QDir folder(programFolder);
    const QString beside = folder.filePath(QStringLiteral("translations"));
    const QString installed = QDir::cleanPath(folder.filePath(QStringLiteral(PELORIX_TRANSLATIONS_FROM_PROGRAM)));
    if (!QFileInfo::exists(beside) && QFileInfo::exists(installed))
        return installed;
    return beside;
}

bool TUiLanguage::Install(const QLocale& locale, const QString& folder)
{
    Remove();
    QLocale::setDefault(locale);
    if (qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    const bool found = own.load(locale, QStringLiteral("pelorix"), QStringLiteral("_"), folder);
    if (found)
        QCoreApplication::installTranslator(&own);
    installed = true;
    return found;
}

void TUiLanguage::Remove()
{
    if (!installed)
        return;
    QCoreApplication::removeTranslator(&own);
    QCoreApplication::removeTranslator(&qt);
    installed = false;
}
