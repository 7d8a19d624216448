#pragma once

#include <QString>
#include <QStringList>

// Reading the command line. The argument list is the process's, index 0 being the program.

// Clears value; at the first argument (after the program) equal to name ignoring letter case, sets value to
// the argument after it (empty when it is the last one) and returns true. False when no argument matches.
bool GetParamValue(const QStringList& arguments, const QString& name, QString& value);

// Whether any argument (after the program) equals name ignoring letter case.
bool HasSwitch(const QStringList& arguments, const QString& name);

// True when text is not empty and every character is "0" to "9".
bool IsAllDigits(const QString& text);
