#pragma once

#include <QCoreApplication>
#include <QString>

// Renaming one file within its folder: the old and new name, each split into the name and the extension
// (with its dot), and the checks made before the file is touched.
struct TFileRename
{
    Q_DECLARE_TR_FUNCTIONS(TFileRename)

public:

    // Folder with a trailing "/".
    QString Folder;
    QString OldName;
    QString OldExt;
    QString NewName;
    QString NewExt;

    // Splits fullPath into folder, name and extension; the new name starts as the old one. The extension
    // is the text from the last dot of the file name on; a name that only starts with a dot has none.
    static TFileRename ForFile(const QString& fullPath);

    QString OldFullName() const { return Folder + OldName + OldExt; }
    QString NewFullName() const { return Folder + NewName + NewExt; }
    bool NameChanged() const { return NewFullName() != OldFullName(); }

    // Why the new name cannot be used, as the user is told; empty when it can.
    QString Problem() const;
    // Renames the file on disk; never replaces an existing file. On failure error says why.
    bool Perform(QString& error) const;
};
