#include "base/errorbox.h"
#include "base/instancelock.h"
#include "base/systeminfo.h"
#include "engine/startup.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/main/mainform.h"
#include "ui/main/uilanguage.h"


#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <memory>

namespace {

QStringList ArgumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// One argument names a project to open, as a file manager passes it.
int RunWindowRoad(int& argc, char** argv, const QStringList& arguments)
{
    QApplication app(argc, argv);
    // No display name: the platform would append it to every window title.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quarnel.Pelorix"));
    // A bare X session names no icon theme; file-type icons then come from the common desktop theme.
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    app.setProperty("helpLocation", Startup::HelpLocation(QCoreApplication::applicationDirPath()));
    // Only the window follows the desktop's language: the batch road's log and the CLI stay English.
    TUiLanguage language;
    language.Install(QLocale::system(), TUiLanguage::Folder(QCoreApplication::applicationDirPath()));

    // Before the window loads the settings: they switch off the formats this system cannot decode.
    Startup::InstallCodecTests();
    ErrorBox::SetHandler([](const QString& text) { ShowError(text); });
    TMainForm mainForm;
    mainForm.CreatePreviewForm();
    if (arguments.size() == 2)
        mainForm.SetStartProject(QFileInfo(arguments[1]).absoluteFilePath());
    mainForm.show();
    app.exec();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    LimitHeapArenas();
    const QStringList arguments = ArgumentsOf(argc, argv);
    // Asked only what it is: answered without a display, the instance lock or the settings.
    if (Startup::AsksForInformation(arguments)) {
        QCoreApplication app(argc, argv);
        std::fputs(qPrintable(Startup::InformationText(arguments)), stdout);
        return 0;
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Quarnel"));
    QCoreApplication::setApplicationName(QStringLiteral("Pelorix"));
    TInstanceLock instanceLock(QStringLiteral("PELRXMutex"));
    Startup::SetNoWindow(false);
    Startup::LogDecoderMessages();
    // The batch road names its files in lists and never asks which file types a scan takes, so it skips
    // the codec tests, which would start a decoder worker before the options are even checked.

    if (Startup::TakesBatchRoad(arguments)) {
        // The batch road needs no display: a core application is enough.
        QCoreApplication app(argc, argv);
        Startup::SetExitCode(Startup::RunBatchRoad(arguments));
    }
    if (!Startup::NoWindow())
        return RunWindowRoad(argc, argv, arguments);
    return Startup::ExitCode();
}
