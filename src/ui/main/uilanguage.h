#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// The window's language: Pelorix's own translation for a locale and Qt's, so that file dialogs and standard
// buttons speak the same language. English needs no file: the source texts are English. The translations
// are in use while the object lives.
class TUiLanguage
{
public:
    TUiLanguage() = default;
    TUiLanguage(const TUiLanguage&) = delete;
    TUiLanguage& operator=(const TUiLanguage&) = delete;
    ~TUiLanguage();

    // Where the .qm files are: beside the program in a build folder, in the data folder when installed.
    static QString Folder(const QString& programFolder);
    // Installs the translations for locale, replacing those installed before; returns whether Pelorix's own
    // file for it was found. Dates, numbers and sizes follow the locale too.
    bool Install(const QLocale& locale, const QString& folder);

private:
    void Remove();

    QTranslator qt;
    QTranslator own;
    bool installed = false;
};
