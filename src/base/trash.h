#pragma once

#include <QDateTime>
#include <QString>

class TTrashJournal;

// Sends files to the freedesktop.org trash. A file on the file system of the home trash
// ($XDG_DATA_HOME/Trash) goes there; a file on another mounted file system goes to the trash at the top of
// that file system ($topdir/.Trash/$uid when $topdir/.Trash is a sticky folder and no symbolic link, else
// $topdir/.Trash-$uid). A file is only ever renamed into a trash, never copied: when no trash on its own
// file system can take it, it stays where it is and the call fails with a message.
class TTrash
{
public:
    // Moves the file (or symbolic link) at path into the trash. On success trashedPath, when given, receives
    // where it went. deletionTime is the time recorded in the trash's info file.
    static bool MoveToTrash(const QString& path, QString& error, QString* trashedPath = nullptr,
                            const QDateTime& deletionTime = QDateTime::currentDateTime());
    // The same for the file of path's name inside the open folder (a descriptor): the file is found and
    // moved through the folder, path only names it in the info file and the messages. journal, when given,
    // hears of each info file created.
    static bool MoveToTrash(int folder, const QString& path, QString& error, QString* trashedPath,
                            TTrashJournal* journal, const QDateTime& deletionTime = QDateTime::currentDateTime());

    // The home trash folder: $XDG_DATA_HOME/Trash, or ~/.local/share/Trash when the variable is unset or
    // not an absolute path.
    static QString HomeTrashFolder();

    // The info file that a trash keeps for its file trashedFile: TRASH/info/NAME.trashinfo beside
    // TRASH/files/NAME; empty for a file that is not in a trash's files folder.
    static QString InfoFileOf(const QString& trashedFile);

    // The contents of the .trashinfo file for a file that was at originalPath (absolute for the home trash,
    // relative to the top folder for a top-folder trash): the path's bytes URL-escaped with "/" kept.
    static QByteArray TrashInfo(const QString& originalPath, const QDateTime& deletionTime);
};
