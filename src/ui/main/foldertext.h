#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What the results grid's Folder column shows of a folder. Rows of one scan share the start of their
// folders, so a cut at the end would show the same few characters on every row: the shared start gives
// way first, then the end of the rest.
class TFolderText
{
public:
    using TTextWidth = std::function<int(const QString&)>;

    // The folder, ending in "/", that holds the parent folders of all of these folders; empty when they
    // share none but the root. The folder's own name is never part of it, so every row keeps at least that.
    static QString SharedStart(const QStringList& folders);
    // The folder as it fits width: whole; else "..." and the part after the shared start; else that part
    // cut at its end with "...".
    static QString Shown(const QString& folder, const QString& sharedStart, int width, const TTextWidth& textWidth);
};
