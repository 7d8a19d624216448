#pragma once

#include "engine/dfinder.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <vector>

// The folders grid's model over the finder's folder list: three check columns for the flag bits (excluded
// from auto-check, self-scan disabled, protected) and the path. Every edit changes the finder's list at once.
class TFoldersModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // A check column's number is its flag bit.
    enum TColumn : int { colExcluded = 0, colNoSelfScan = 1, colProtected = 2, colPath = 3, ColumnCount = 4 };

    TFoldersModel(std::vector<TScanFolder>& folders, QObject* parent = nullptr);

    // The header images of the three flag columns.
    void SetHeaderIcons(const QIcon& excluded, const QIcon& noSelfScan, const QIcon& protection);
    // The list (the settings') that remembers protected folders: a folder added at or below one of them, or
    // listed by an opened project, starts protected; protecting a folder adds it, unprotecting removes it.
    void RememberProtectionIn(QStringList* protectedFolders);

    // Appends the folder (a trailing "/" added) unless it is listed already, with its flags clear but for
    // a remembered protection.
    bool AddFolder(const QString& path);
    // Removes the rows and returns the row to select afterwards, -1 when none is left.
    int RemoveFolders(std::vector<int> rows);
    // Sets or clears a flag bit on the given rows.
    void SetFlag(const std::vector<int>& rows, int bit, bool on);
    // Clears the bit on every folder when all have it, else sets it on all.
    void ToggleFlagOnAll(int bit);
    // The finder's list was replaced (a project was opened, a new project started).
    void Reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    static bool HasFlag(const TScanFolder& folder, int bit) { return (folder.Flags >> bit) & 1U; }
    void ApplyFlag(TScanFolder& folder, int bit, bool on);
    bool RememberedAsProtected(const QString& folder) const;
    void FlagChanged(int row, int bit);

    std::vector<TScanFolder>& folders;
    QIcon excludedIcon;
    QIcon noSelfScanIcon;
    QIcon protectedIcon;
    QStringList* rememberedProtected = nullptr;
};
