#pragma once

#include <QString>

#include <cstdint>

// Small text routines shared by many parts of the program.

// False when prefix is empty; else whether text begins with prefix, ignoring letter case.
// Not for paths: PathStartsWith (pathutils.h) knows how the file system compares them.
bool StartsWithText(const QString& text, const QString& prefix);

// 1-based position of the last occurrence of sub in text, 0 when there is none (or sub is empty).
qsizetype LastPos(const QString& sub, const QString& text);

// The locale's short byte-size text, a number with a unit ("532 bytes", "1.21 kB", "3.40 MB").
QString FormatByteSize(std::int64_t bytes);

// text with a backslash and every control character (C0, DEL, C1) written as JSON writes them: "\\", "\n",
// "\t", "\u001b" and so on, so that one line of text output is one name, unmistakably.
QString EscapeControlCharacters(const QString& text);
