/*
 * Converts a window's edges to and from a 16-byte registry value and works out the rectangle to
 * restore from them. Load and Save only add the registry access around FromBytes and ToBytes,
 * while RestoredGeometry decides edge by edge what still fits the present desktop.
 */
#include "store/windowplacement.h"

#include "base/registry.h"
#include "store/registryroot.h"

#include <QtEndian>

namespace {

constexpr qsizetype StoredSize = 4 * sizeof(int32_t);

QString KeyOf(const QString& subKey)
{
    return RegistryRoot + subKey;
}

} // namespace

std::optional<TWindowPlacement> TWindowPlacement::Load(const QString& subKey, const QString& valueName)
{
    const TRegistry registry;
    // A missing value arrives as the empty default, whose size of 0 makes FromBytes return
    // nothing.
    return FromBytes(registry.ReadBinary(KeyOf(subKey), valueName, QByteArray()));
}

void TWindowPlacement::Save(const QString& subKey, const QString& valueName) const
{
    TRegistry registry;
    registry.WriteBinary(KeyOf(subKey), valueName, ToBytes());
    registry.Save();
}

QByteArray TWindowPlacement::ToBytes() const
{
    const int32_t values[4] = {Left, Maximized ? MaximizedTop : Top, Right, Bottom};
    QByteArray bytes(StoredSize, '\0');
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<int32_t>(values[i], bytes.data() + i * sizeof(int32_t));
    return bytes;
}

std::optional<TWindowPlacement> TWindowPlacement::FromBytes(const QByteArray& bytes)
{
    if (bytes.size() != StoredSize)
        return std::nullopt;
    const auto valueAt = [&bytes](int i) {
        return qFromLittleEndian<int32_t>(bytes.constData() + i * sizeof(int32_t));
    };
    TWindowPlacement placement;
    placement.Left = valueAt(0);
    placement.Top = valueAt(1);
    placement.Right = valueAt(2);
    placement.Bottom = valueAt(3);
    placement.Maximized = placement.Top == MaximizedTop;
    return placement;
}

QRect TWindowPlacement::RestoredGeometry(const QRect& current, const QRect& desktop) const
{
    QRect restored = current;
    // 64-bit sums: stored values come from a file and may be anything.
    const auto width = int64_t(Right) - Left;
    const auto height = int64_t(Bottom) - Top;
    // On a desktop from 0 with width 1920, a left of 1909 is applied (1919 < 1920) and 1910 is
    // not. Moving keeps the size, so the order of moves and resizes does not matter.
    if (int64_t(Left) + 10 < int64_t(desktop.left()) + desktop.width())
        restored.moveLeft(Left);
    if (!Maximized && int64_t(Top) + 10 < int64_t(desktop.top()) + desktop.height())
        restored.moveTop(Top);
    // The width comes from the stored edges even when the left edge was refused; the upper bound
    // keeps the cast to int from overflowing.
    if (Right > desktop.left() && width > 0 && width <= INT32_MAX)
        restored.setWidth(int(width));
    if (!Maximized && Bottom > desktop.top() && height > 0 && height <= INT32_MAX)
        restored.setHeight(int(height));
    return restored;
}
