#pragma once

#include "imaging/exifparams.h"

#include <QAbstractListModel>
#include <QCache>
#include <QImage>

#include <vector>

class TDGroup;
class TDImage;

// The thumbnails of one group for the "Multi Preview" strip: one item per member in group order, captioned
// with the file's name, dimensions and size, with the member's check box. Pictures arrive later from a loader (SetPicture); the last 200
// stay cached by path.
class TThumbnailModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int CacheSize = 200;
    static const QSize ThumbnailSize;

    explicit TThumbnailModel(QObject* parent = nullptr);

    // Shows the members of a group; false when it already does.
    bool SetGroup(const TDGroup* group);
    void Clear();
    const TDGroup* Group() const { return group; }

    int RowOf(const TDImage* image) const;
    TDImage* ImageAt(int row) const;
    // The paths of the members whose picture is not cached.
    QStringList MissingPictures() const;
    void SetPicture(const QString& path, const QImage& picture, const TExifParams& params);
    // The parameters of a member's file once its picture arrived; null before.
    const TExifParams* ParamsAt(int row) const;
    // Shows the check state each member holds now.
    void RefreshChecks();
    void RefreshCheck(const TDImage* image);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    // The user checked or unchecked a member here; its CheckState is already set (2 or 0).
    void CheckToggled(TDImage* image);

private:
    struct TThumbnail
    {
        QImage Picture;
        TExifParams Params;
    };

    QString Caption(const TDImage& image) const;

    const TDGroup* group = nullptr;
    std::vector<TDImage*> members;
    QCache<QString, TThumbnail> cache;
};
