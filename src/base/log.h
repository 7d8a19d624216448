#pragma once

#include <QFile>
#include <QString>

#include <memory>
#include <mutex>

enum TLogMessageMode { lmmSimple, lmmFullTimeInfo };

enum TLogKind : int { lkPlain = 0, lkInformation = 1, lkWarning = 2, lkError = 3, lkFatalError = 4 };

// The diagnostic log: one UTF-8 text file, one line per message, flushed after every line.
// Safe to call from any thread.
class TLog
{
public:
    TLog() = default;
    ~TLog();
    TLog(const TLog&) = delete;
    TLog& operator=(const TLog&) = delete;

    QString FileName() const { return fileName; }
    // A new name closes the file and creates the named one anew (emptied); the same name does nothing.
    void SetFileName(const QString& name);
    QString Name;
    TLogMessageMode MessageMode = lmmFullTimeInfo;

    bool IsOpen() const { return file.isOpen(); }
    void WriteLine(const QString& text);
    void Log(int kind, const QString& text);
    void LogMessage(const QString& text) { Log(lkPlain, text); }

    // The process's current log, which LogLine writes to; none by default.
    static TLog* Current();
    static void SetCurrent(TLog* log);

private:
    bool Open();

    std::mutex lock;
    QFile file;
    QString fileName;
};

// The log of a scan or batch run: "PELRX_Log.txt" in the Documents folder, emptied, simple lines, made the
// current log until it is destroyed.
std::unique_ptr<TLog> OpenScanLog();

// Writes one line to the current log when there is one (it exists only while logging is on),
// so callers log unconditionally.
void LogLine(const QString& text);
