/*
 * Answers the state of any folder in the tree from a flat list of checked paths, by comparing
 * paths alone. SetChecked keeps the entries from nesting, and State looks them up through
 * CheckedAncestor. The subfolder lister is called only when a folder is unchecked below a checked
 * one.
 */
#include "ui/dialogs/folderchecks.h"

#include "base/pathutils.h"

#include <QDir>

#include <algorithm>

TFolderChecks::TFolderChecks(TSubfolderLister lister) : listSubfolders(std::move(lister)) {}

QString TFolderChecks::Clean(const QString& folder)
{
    return QDir::cleanPath(folder);
}

// The delimiter keeps /photos2 from counting as below /photos. Equal paths are ruled out
// separately, since a path such as / begins with itself.
bool TFolderChecks::IsBelow(const QString& path, const QString& folder)
{
    return PathStartsWith(path, WithTrailingDelimiter(folder)) && !PathsEqual(path, folder);
}

QString TFolderChecks::CheckedAncestor(const QString& folder) const
{
    for (const QString& entry : checked) {
        if (PathsEqual(entry, folder) || IsBelow(folder, entry))
            return entry;
    }
    return {};
}

Qt::CheckState TFolderChecks::State(const QString& folder) const
{
    const QString path = Clean(folder);
    if (!CheckedAncestor(path).isEmpty())
        return Qt::Checked;
    const bool anyBelow = std::any_of(checked.cbegin(), checked.cend(),
                                      [&path](const QString& entry) { return IsBelow(entry, path); });
    return anyBelow ? Qt::PartiallyChecked : Qt::Unchecked;
}

void TFolderChecks::SetChecked(const QString& folder, bool check)
{
    const QString path = Clean(folder);
    const QString ancestor = CheckedAncestor(path);
    checked.removeIf([&path](const QString& entry) { return IsBelow(entry, path); });
    if (check) {
        // A checked ancestor covers the folder already; a second entry would nest.
        if (ancestor.isEmpty())
            checked << path;
        return;
    }
    if (PathsEqual(ancestor, path))
        checked.removeOne(ancestor);
    else if (!ancestor.isEmpty())
        UncheckBelowCheckedAncestor(ancestor, path);
}

// Replaces the checked ancestor by the siblings of each folder on the way down to folder.
void TFolderChecks::UncheckBelowCheckedAncestor(const QString& ancestor, const QString& folder)
{
    checked.removeOne(ancestor);
    QString level = ancestor;
    // With /a checked, holding b and c, and b holding d and e, unchecking /a/b/d first adds /a/c,
    // then goes down into b and adds /a/b/e.
    while (!PathsEqual(level, folder)) {
        QString next;
        for (const QString& subfolder : listSubfolders(level)) {
            const QString sub = Clean(subfolder);
            if (PathsEqual(sub, folder) || IsBelow(folder, sub))
                next = sub;
            else
                checked << sub;
        }
        // The way down is not in the listing, so the walk ends; the siblings added so far stay
        // checked.
        if (next.isEmpty())
            return;
        level = next;
    }
}

QStringList TFolderChecks::Folders() const
{
    QStringList folders = checked;
    std::sort(folders.begin(), folders.end(), [](const QString& a, const QString& b) {
        const int order = QString::compare(a, b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return folders;
}
