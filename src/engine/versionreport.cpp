/*
 * Builds the version text: the program's own line, then, if verbose, the Qt and SQLite versions
 * asked of the running libraries and the lines of the decoder program. That program runs as a
 * child process, and the caller blocks until it ends or is given up.
 */
#include "engine/versionreport.h"

#include "base/systeminfo.h"
#include "imaging/workerdecode.h"

#include <QProcess>

#include <sqlite3.h>

namespace {

// The worker's own lines after its name, or one line that says why there are none.
QString DecoderLines()
{
    constexpr int TimeLimitMs = 10000;
    QProcess decoder;
    decoder.start(DecoderProgram(), {QStringLiteral("--version"), QStringLiteral("--verbose")});
    // A program that cannot be started also fails the wait. The exit status is tested before the
    // exit code, which means nothing after a crash.
    if (!decoder.waitForFinished(TimeLimitMs) || decoder.exitStatus() != QProcess::NormalExit ||
        decoder.exitCode() != 0) {
        // Ends a worker that overran the limit and waits for it, so that the QProcess is not
        // destroyed while its child runs.
        decoder.kill();
        decoder.waitForFinished();
        return QStringLiteral("decoder libraries: unknown (%1 did not answer)\n").arg(DecoderProgram());
    }
    const QString output = QString::fromUtf8(decoder.readAllStandardOutput());
    // Drops the first line: "name 1\nlib 2\n" leaves "lib 2\n".
    return output.section(QLatin1Char('\n'), 1);
}

} // namespace

QString VersionReport(const QString& program, bool verbose)
{
    QString text = program + QLatin1Char(' ') + VersionText() + QLatin1Char('\n');
    if (!verbose)
        return text;
    text += QStringLiteral("Qt %1\n").arg(QString::fromLatin1(qVersion()));
    text += QStringLiteral("SQLite %1\n").arg(QString::fromLatin1(sqlite3_libversion()));
    return text + DecoderLines();
}
