#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The window's language: Pelorix's own translation for a locale and Qt's, so that file dialogs and standard
// buttons speak the same language. English needs no file: the source texts are English.
class TUiLanguage
{
public:
    // Where the .qm files are: beside the program in a build folder, in the data folder when installed.
    static QString Folder(const QString& programFolder);
    // Installs the translations for locale into app; returns whether Pelorix's own file was found. The
    // translators live as long as app.
    static bool Install(QCoreApplication& app, const QLocale& locale, const QString& folder);
};
