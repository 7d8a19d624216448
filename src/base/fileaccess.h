#pragma once

#include <QString>

// Opens a file for reading and writing, creating it when missing, and closes it again. Returns 0 on
// success, else the system's error code, with its text in errorText.
int CheckFileWritable(const QString& path, QString& errorText);
