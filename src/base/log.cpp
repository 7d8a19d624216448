/*
 * Writes timestamped or bare lines to a text file and keeps one process-wide current log that
 * LogLine reaches through an atomic pointer. Log formats a message and hands it to WriteLine,
 * which shares a mutex with SetFileName and the destructor, so the file is not swapped or closed
 * in the middle of a line. A log without an open file drops its lines silently.
 */
#include "base/log.h"

#include "base/specialfolders.h"

#include <QDateTime>
#include <QLocale>

#include <atomic>

namespace {

// Does not own the log; whoever holds the object decides its lifetime.
std::atomic<TLog*> currentLog{nullptr};

QString KindText(int kind)
{
    switch (kind) {
    case lkInformation: return QStringLiteral("Information");
    case lkWarning: return QStringLiteral("Warning");
    case lkError: return QStringLiteral("Error");
    case lkFatalError: return QStringLiteral("FATAL ERROR");
    default: return QString();
    }
}

} // namespace

TLog::~TLog()
{
    TLog* self = this;
    // Clears the pointer only if it still names this log, so destroying an old log leaves a newer
    // current one in place. The exchange overwrites its first argument on failure, hence the local
    // copy.
    currentLog.compare_exchange_strong(self, nullptr);
    const std::lock_guard<std::mutex> guard(lock);
    file.close();
}

void TLog::SetFileName(const QString& name)
{
    if (name == fileName)
        return;
    const std::lock_guard<std::mutex> guard(lock);
    file.close();
    fileName = name;
    Open();
}

// Expects the caller to hold the mutex, which is not recursive.
bool TLog::Open()
{
    if (file.isOpen())
        return true;
    if (fileName.isEmpty())
        return false;
    file.setFileName(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void TLog::WriteLine(const QString& text)
{
    const std::lock_guard<std::mutex> guard(lock);
    if (!file.isOpen())
        return;
    file.write((text + QStringLiteral("\r\n")).toUtf8());
    file.flush();
}

void TLog::Log(int kind, const QString& text)
{
    if (MessageMode == lmmSimple) {
        WriteLine(text);
        return;
    }
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    const QString stamp = locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                          locale.toString(now.time(), QLocale::LongFormat);
    // A plain message has an empty kind text and reads "[stamp]  : text".
    WriteLine(QStringLiteral("[") + stamp + QStringLiteral("] ") + KindText(kind) + QStringLiteral(" : ") + text);
}

TLog* TLog::Current()
{
    return currentLog.load();
}

void TLog::SetCurrent(TLog* log)
{
    currentLog.store(log);
}

std::unique_ptr<TLog> OpenScanLog()
{
    auto log = std::make_unique<TLog>();
    log->MessageMode = lmmSimple;
    log->SetFileName(SpecialFolder(SpecialFolderDocuments) + QStringLiteral("PELRX_Log.txt"));
    TLog::SetCurrent(log.get());
    return log;
}

void LogLine(const QString& text)
{
    if (TLog* log = currentLog.load())
        log->LogMessage(text);
}
