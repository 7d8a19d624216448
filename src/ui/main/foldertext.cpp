#include "ui/main/foldertext.h"

namespace {

const QString Ellipsis = QStringLiteral("...");

// The folder above this one, with its trailing "/"; the root stays the root.
QString Parent(const QString& folder)
{
    const qsizetype end = folder.endsWith(QLatin1Char('/')) ? folder.size() - 2 : folder.size() - 1;
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'), end);
    return slash < 0 ? QString() : folder.left(slash + 1);
}

} // namespace

QString TFolderText::SharedStart(const QStringList& folders)
{
    if (folders.isEmpty())
        return QString();
    QString shared = Parent(folders.first());
    for (const QString& folder : folders) {
        const QString parent = Parent(folder);
        qsizetype length = 0;
        while (length < shared.size() && length < parent.size() && shared[length] == parent[length])
            ++length;
        // Back to the last "/" the two have in common.
        shared = shared.left(shared.lastIndexOf(QLatin1Char('/'), length - 1) + 1);
        if (shared.size() <= 1)
            return QString();
    }
    return shared;
}

QString TFolderText::Shown(const QString& folder, const QString& sharedStart, int width, const TTextWidth& textWidth)
{
    if (textWidth(folder) <= width)
        return folder;
    QString rest = folder;
    if (!sharedStart.isEmpty() && folder.startsWith(sharedStart)) {
        // The "/" before the part that differs stays, so the text reads as the end of a path.
        rest = Ellipsis + folder.mid(sharedStart.size() - 1);
        if (textWidth(rest) <= width)
            return rest;
    }
    while (rest.size() > 1) {
        rest.chop(1);
        if (textWidth(rest + Ellipsis) <= width)
            return rest + Ellipsis;
    }
    return Ellipsis;
}
