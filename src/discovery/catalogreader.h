#pragma once

#include <QCoreApplication>
#include <QString>

#include <atomic>
#include <functional>

class TFinderData;

// How long a read waits for a catalog that another program is writing before it gives up.
constexpr int CatalogBusyTimeoutMs = 1000;

// The one error text of every failed catalog read, whatever the cause.
// Marked for translation here, translated where the window shows it.
inline const QString CatalogErrorText = QStringLiteral(QT_TRANSLATE_NOOP(
    "TCatalogReader", "Error opening database.\r\nThe database is in use - locked. Stop Lightroom and retry."));

// How long the catalog's query may run before it is stopped: a damaged or hostile catalog (a view that
// recurses for ever) must not hold the scan.
constexpr int CatalogTimeLimitMs = 60000;

// The error text of a query that ran past its time limit.
QString CatalogTimeLimitText(int timeLimitMs);
// The error text of a query stopped through the abort flag.
inline const QString CatalogStoppedText =
    QStringLiteral(QT_TRANSLATE_NOOP("TCatalogReader", "Reading the catalog was stopped."));

// What can stop a catalog read while its query runs. The query is watched every few thousand SQLite steps.
struct TCatalogReadControl
{
    // Stops the query when it becomes true.
    const std::atomic<bool>* Abort = nullptr;
    int TimeLimitMs = CatalogTimeLimitMs;
    // Called now and then while the query runs, so that a window can process its messages.
    std::function<void()> Pump;
};

// Replaces the finder's catalog files by the full path of every image file the photo catalog lists (an
// SQLite database, opened read-only). Returns true when the whole list was read; false with an empty
// errorText when the catalog file does not exist; false with CatalogErrorText when the database cannot be
// opened or queried, SQLite's own error then going to the log (the paths read until then stay in the
// list); false with CatalogStoppedText or CatalogTimeLimitText when the query was stopped.
bool ReadCatalogFiles(const QString& catalogFile, TFinderData& finder, QString& errorText,
                      const TCatalogReadControl& control = {});
