// The main window's start: the time from the process's start until the window has painted for the first
// time, whether a decoder worker was running by then, and when the codec tests had ended. One run a
// process, as the program starts: run it under QT_QPA_PLATFORM=offscreen, several times (bench/README.md).
#include "engine/startup.h"
#include "imaging/decoderpool.h"
#include "store/settings.h"
#include "ui/main/mainform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Milliseconds since the kernel started this process (its start time has the resolution of a clock tick).
double SinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22 of the whole line
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (now.tv_sec + now.tv_nsec / 1e9) * 1000.0 - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double OwnCpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

class TFirstPaint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            // After the pass that paints every widget of the window.
            QTimer::singleShot(0, this, [this]() { Painted(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Painted()
    {
        const double painted = SinceProcessStart();
        const double cpu = OwnCpuMilliseconds();
        const int workers = SharedDecoderPool().RunningWorkers();
        TSettings::TestAllCodecs();
        std::printf("first paint %.1f ms (process CPU %.1f ms, decoder workers running %d), codec tests done "
                    "%.1f ms\n",
                    painted, cpu, workers, SinceProcessStart());
        QCoreApplication::quit();
    }

    bool seen = false;
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.filePath(QStringLiteral("config")).toUtf8());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quarnel"));
    QCoreApplication::setApplicationName(QStringLiteral("Pelorix"));
    Startup::InstallCodecTests();
    TMainForm form;
    form.CreatePreviewForm();
    TFirstPaint watch;
    form.installEventFilter(&watch);
    form.show();
    return app.exec();
}
