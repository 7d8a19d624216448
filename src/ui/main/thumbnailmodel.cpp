/*
 * Offers the images of one group as a flat, checkable list. SetGroup copies the group's image
 * pointers, MissingPictures names the files still without a thumbnail, and SetPicture delivers
 * them one by one. Thumbnails are cached by full path apart from the rows, so they can outlast a
 * change of group. The images are not owned and must live as long as they are shown.
 */
#include "ui/main/thumbnailmodel.h"

#include "base/textutils.h"
#include "model/dgroup.h"
#include "model/dimage.h"

#include <QColor>

const QSize TThumbnailModel::ThumbnailSize(150, 130);

TThumbnailModel::TThumbnailModel(QObject* parent) : QAbstractListModel(parent), cache(CacheSize)
{
}

// Groups are compared by pointer, so a group whose Members changed is not read again; call Clear
// first to force that. Returns whether the rows were replaced.
bool TThumbnailModel::SetGroup(const TDGroup* shown)
{
    if (shown == group)
        return false;
    beginResetModel();
    group = shown;
    members = group != nullptr ? group->Members : std::vector<TDImage*>{};
    endResetModel();
    return true;
}

void TThumbnailModel::Clear()
{
    SetGroup(nullptr);
}

int TThumbnailModel::RowOf(const TDImage* image) const
{
    const auto found = std::find(members.begin(), members.end(), image);
    return found == members.end() ? -1 : int(found - members.begin());
}

TDImage* TThumbnailModel::ImageAt(int row) const
{
    return row >= 0 && row < int(members.size()) ? members[size_t(row)] : nullptr;
}

// A file whose picture came back null is in the cache too, so it is not asked for again while its
// entry stays.
QStringList TThumbnailModel::MissingPictures() const
{
    QStringList paths;
    for (const TDImage* image : members) {
        if (!cache.contains(image->FullName()))
            paths << image->FullName();
    }
    return paths;
}

void TThumbnailModel::SetPicture(const QString& path, const QImage& picture, const TExifParams& params)
{
    // The cache owns the entry and may drop older ones to make room.
    cache.insert(path, new TThumbnail{picture, params});
    // The picture may arrive after the group has changed; then no row matches and it is only
    // cached. The caption is refreshed as well, since it uses the size from the params.
    for (int row = 0; row < int(members.size()); ++row) {
        if (members[size_t(row)]->FullName() == path)
            Q_EMIT dataChanged(index(row), index(row), {Qt::DecorationRole, Qt::DisplayRole});
    }
}

// The pointer belongs to the cache, so use it before the next SetPicture, which can delete the
// entry.
const TExifParams* TThumbnailModel::ParamsAt(int row) const
{
    const TDImage* image = ImageAt(row);
    const TThumbnail* thumbnail = image != nullptr ? cache.object(image->FullName()) : nullptr;
    return thumbnail != nullptr ? &thumbnail->Params : nullptr;
}

void TThumbnailModel::RefreshChecks()
{
    // Without rows the last index would be row -1, which is not valid.
    if (!members.empty())
        Q_EMIT dataChanged(index(0), index(int(members.size()) - 1), {Qt::CheckStateRole});
}

void TThumbnailModel::RefreshCheck(const TDImage* image)
{
    const int row = RowOf(image);
    if (row >= 0)
        Q_EMIT dataChanged(index(row), index(row), {Qt::CheckStateRole});
}

int TThumbnailModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(members.size());
}

// Width and height each come from the loaded params when above 0, else from the image. If either
// is still unknown, the caption shows just the name and the file size.
QString TThumbnailModel::Caption(const TDImage& image) const
{
    const TThumbnail* thumbnail = cache.object(image.FullName());
    const int width = thumbnail && thumbnail->Params.Width > 0 ? thumbnail->Params.Width : image.Width;
    const int height = thumbnail && thumbnail->Params.Height > 0 ? thumbnail->Params.Height : image.Height;
    const QString size = FormatByteSize(image.FileSize);
    if (width <= 0 || height <= 0)
        return image.FileName + QLatin1Char('\n') + size;
    return QStringLiteral("%1\n%2x%3, %4").arg(image.FileName).arg(width).arg(height).arg(size);
}

QVariant TThumbnailModel::data(const QModelIndex& index, int role) const
{
    const TDImage* image = ImageAt(index.row());
    if (!index.isValid() || image == nullptr)
        return {};
    switch (role) {
    case Qt::DisplayRole: return Caption(*image);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: return image->FullName();
    // Any state other than 0 shows as ticked, while setData stores 2 for a tick.
    case Qt::CheckStateRole: return image->CheckState != 0 ? Qt::Checked : Qt::Unchecked;
    case Qt::DecorationRole: {
        const TThumbnail* thumbnail = cache.object(image->FullName());
        if (thumbnail == nullptr || thumbnail->Picture.isNull()) {
            // Until the picture arrives, and for a file that shows none, a plain frame keeps the layout.
            QImage empty(ThumbnailSize, QImage::Format_RGB32);
            empty.fill(QColor(Qt::lightGray));
            return empty;
        }
        return thumbnail->Picture;
    }
    default: return {};
    }
}

// Handles the tick made in the view. CheckToggled is sent only here, after the state is stored;
// RefreshCheck and RefreshChecks merely redraw ticks that were changed elsewhere.
bool TThumbnailModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    TDImage* image = ImageAt(index.row());
    if (role != Qt::CheckStateRole || image == nullptr)
        return false;
    image->CheckState = value.toInt() == Qt::Checked ? 2 : 0;
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    Q_EMIT CheckToggled(image);
    return true;
}

Qt::ItemFlags TThumbnailModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}
