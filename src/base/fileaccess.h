#pragma once

#include <QByteArray>
#include <QString>

// Opens a file for reading and writing, creating it when missing, and closes it again. Returns 0 on
// success, else the system's error code, with its text in errorText.
int CheckFileWritable(const QString& path, QString& errorText);

// Renames from (in the folder fromFolder, a descriptor or AT_FDCWD) to to (in toFolder) without ever
// replacing a file there: 0, or the errno (EEXIST when the name is taken). Where the file system cannot
// refuse the replacement itself, a hard link to the new name and removing the old one do the same; where it
// has no hard links either, the name is checked just before a plain rename.
int RenameWithoutReplacing(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to);

// Flushes a folder's entries to disk (a file created or renamed in it stays after a crash); folder is a
// descriptor of any kind, O_PATH too.
void SyncFolder(int folder);
