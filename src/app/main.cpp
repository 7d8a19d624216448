#include "base/errorbox.h"
#include "base/instancelock.h"
#include "engine/startup.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

#include <memory>

namespace {

QStringList ArgumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int RunWindowRoad(int& argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationDisplayName(Startup::ApplicationTitle());
    app.setProperty("helpLocation", Startup::HelpLocation(QCoreApplication::applicationDirPath()));
    ErrorBox::SetHandler([](const QString& text) { ShowError(text); });
    TMainWindow mainWindow;
    mainWindow.show();
    app.exec();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QStringList arguments = ArgumentsOf(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quarnel"));
    QCoreApplication::setApplicationName(QStringLiteral("Pelorix"));
    TInstanceLock instanceLock(QStringLiteral("PELRXMutex"));
    Startup::SetNoWindow(false);

    if (Startup::TakesBatchRoad(arguments)) {
        // The batch road needs no display: a core application is enough.
        QCoreApplication app(argc, argv);
        Startup::SetExitCode(Startup::RunBatchRoad(arguments));
    }
    if (!Startup::NoWindow())
        return RunWindowRoad(argc, argv);
    return Startup::ExitCode();
}
