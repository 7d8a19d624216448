/*
 * Splits a path into parts that can be edited, checks the new name and renames the file. ForFile
 * comes first, the caller then changes NewName or NewExt, and Problem and Perform work on the
 * joined result.
 */
#include "ui/dialogs/filerename.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

TFileRename TFileRename::ForFile(const QString& fullPath)
{
    TFileRename rename;
    const qsizetype nameStart = fullPath.lastIndexOf(u'/') + 1;
    rename.Folder = fullPath.left(nameStart);
    const QString fileName = fullPath.mid(nameStart);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // "cat.jpg" has its dot at 3 and splits into "cat" and ".jpg"; ".profile" has it at 0 and
    // stays whole.
    const qsizetype extStart = dot > 0 ? dot : fileName.size();
    rename.OldName = fileName.left(extStart);
    rename.OldExt = fileName.mid(extStart);
    rename.NewName = rename.OldName;
    rename.NewExt = rename.OldExt;
    return rename;
}

QString TFileRename::Problem() const
{
    const QString fileName = NewName + NewExt;
    if (NewName.trimmed().isEmpty())
        return tr("Please enter a new file name.");
    if (fileName.contains(u'/') || fileName.contains(QChar(0)) || fileName == "."_L1 || fileName == ".."_L1)
        return tr("\"%1\" is not a valid file name.\nA file name cannot contain \"/\".").arg(fileName);
    // An unchanged name is exempt, since the file itself would be found.
    if (NameChanged() && QFileInfo::exists(NewFullName()))
        return tr("A file named \"%1\" already exists.").arg(fileName);
    return {};
}

bool TFileRename::Perform(QString& error) const
{
    if (!NameChanged())
        return true;
    // QFile::rename refuses to replace an existing file.
    QFile file(OldFullName());
    if (file.rename(NewFullName()))
        return true;
    // One arg() call fills all three places at once, so a "%2" within a file name stays as it is.
    error =
        tr("Cannot rename \"%1\" to \"%2\".\n%3").arg(OldName + OldExt, NewName + NewExt, file.errorString());
    return false;
}
