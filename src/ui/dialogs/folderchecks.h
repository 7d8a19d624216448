#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The check marks of a folder tree. Checking a folder checks everything below it; a folder that is not
// checked but has checked folders below it shows as partly checked. Only the top-most checked folders are
// kept, so the result never holds a folder together with one of its subfolders. Paths are absolute, without
// a trailing "/" (except "/" itself).
class TFolderChecks
{
public:
    // The full paths of the folders directly below a folder, as the tree offers them.
    using TSubfolderLister = std::function<QStringList(const QString& folder)>;

    explicit TFolderChecks(TSubfolderLister lister);

    Qt::CheckState State(const QString& folder) const;
    // Unchecking a folder below a checked one keeps its siblings on every level up to that one checked.
    void SetChecked(const QString& folder, bool checked);

    bool IsEmpty() const { return checked.isEmpty(); }
    // The checked folders in alphabetical order, letter case mattering only between otherwise equal paths.
    QStringList Folders() const;

private:
    static QString Clean(const QString& folder);
    static bool IsBelow(const QString& path, const QString& folder);
    QString CheckedAncestor(const QString& folder) const;
    void UncheckBelowCheckedAncestor(const QString& ancestor, const QString& folder);

    TSubfolderLister listSubfolders;
    QStringList checked;
};
