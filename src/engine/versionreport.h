#pragma once

#include <QString>

// What --version prints: "PROGRAM VERSION" and, with verbose, one line per main library with the version that
// runs: Qt, SQLite and the decoder worker's libraries (which the worker itself reports).
QString VersionReport(const QString& program, bool verbose);
