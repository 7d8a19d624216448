#pragma once

#include <QString>

class TFinderData;

// How long a read waits for a catalog that another program is writing before it gives up.
constexpr int CatalogBusyTimeoutMs = 1000;

// The one error text of every failed catalog read, whatever the cause.
inline const QString CatalogErrorText =
    QStringLiteral("Error opening database.\r\nThe database is in use - locked. Stop Lightroom and retry.");

// Replaces the finder's catalog files by the full path of every image file the photo catalog lists (an
// SQLite database, opened read-only). Returns true when the whole list was read; false with an empty
// errorText when the catalog file does not exist; false with CatalogErrorText when the database cannot be
// opened or queried (the paths read until then stay in the list).
bool ReadCatalogFiles(const QString& catalogFile, TFinderData& finder, QString& errorText);
