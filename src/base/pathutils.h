#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Paths are absolute POSIX paths; folders carry a trailing "/".

inline constexpr QChar PathDelimiter = QLatin1Char('/');

// path with a trailing "/" added when missing; an empty path stays empty.
QString WithTrailingDelimiter(const QString& path);

// How two paths compare: as the file system does, which on Linux means letter case counts.
// Every comparison of paths goes through this rule (or the two helpers below).
Qt::CaseSensitivity PathCaseSensitivity();
bool PathsEqual(const QString& a, const QString& b);
// False when prefix is empty.
bool PathStartsWith(const QString& path, const QString& prefix);

// The clean absolute path of path + "/.." with a trailing "/"; the parent of "/" is "/".
// Relative paths are taken from the current folder.
QString ParentFolder(const QString& path);

// Follows a symbolic link named by path (a trailing "/" is ignored). Returns path unchanged when it is not a
// symbolic link; the link's fully resolved target with a trailing "/" when it is; empty when path cannot be
// read or the link cannot be resolved (dangling, a loop, longer than PATH_MAX). Safe on any thread.
QString ResolveLink(const QString& path);

// The size of the file at path (links followed), 0 when there is no such file or it is not a regular file.
std::int64_t FileSize64(const QString& path);

// False for an empty name; else true when it holds none of the characters " * / : < > ? \ |.
bool IsValidFileName(const QString& name);

// Whether a file name, as the bytes the file system holds, survives the trip through a QString: Qt holds
// names as UTF-8 text, so a name that is not valid UTF-8 comes back as other bytes, which name another
// file or none.
bool IsTextName(const QByteArray& name);

// A name that IsTextName refuses, readable in messages: its valid UTF-8 as text, every other byte as
// \xHH and each backslash doubled, so that two different names never read alike.
QString EscapedName(const QByteArray& name);
