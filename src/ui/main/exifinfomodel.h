#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <vector>

struct TExifParams;

// The "Image Information" grid's rows: the name and value text of every EXIF tag a file has, or for a file
// without EXIF its own facts (dimensions, size, format, dates), sorted by name.
class TExifInfoModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TExifInfoModel(QObject* parent = nullptr);

    void Fill(const QString& path, const TExifParams& params);
    void Clear();

    // The rows as text for the clipboard: "name:" padded to 35 characters, then the value, one per line.
    QString CopyText(const std::vector<int>& rows) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Only "Tag Name" sorts.
    void sort(int column, Qt::SortOrder order) override;

private:
    struct TRow
    {
        QString Name;
        QString Value;
    };

    std::vector<TRow> rows;
    Qt::SortOrder nameOrder = Qt::AscendingOrder;
};
