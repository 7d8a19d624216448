#pragma once

#include "ui/dialogs/folderchecks.h"

#include <QFileSystemModel>

// The file system's folders from "/" down, hidden ones included, with a tri-state check box in the name
// column. Only real folders are offered: archives that a file manager may open like folders (.zip, .cab)
// are files here and never appear.
class TFolderTreeModel : public QFileSystemModel
{
    Q_OBJECT
public:
    explicit TFolderTreeModel(QObject* parent = nullptr);

    // The folders directly below folder, as the tree lists them.
    static QStringList Subfolders(const QString& folder);

    const TFolderChecks& Checks() const { return checks; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    void ChecksChanged();

private:
    void EmitCheckStatesChanged(const QModelIndex& parent);

    TFolderChecks checks;
};
