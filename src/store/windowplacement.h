#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>

// Where a window was when it closed: a 16-byte binary value in a subkey of the program's registry key,
// holding left, top, right and bottom as little-endian signed 32-bit integers. A maximized window is stored
// with top = MaximizedTop; the other three values then describe its normal (not maximized) rectangle.
struct TWindowPlacement
{
    static constexpr int32_t MaximizedTop = -999;

    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    // When set, Top is not stored: it reads back as MaximizedTop.
    bool Maximized = false;

    // The stored placement; nothing when the value is missing or is not 16 bytes of binary data.
    static std::optional<TWindowPlacement> Load(const QString& subKey, const QString& valueName);
    void Save(const QString& subKey, const QString& valueName) const;

    QByteArray ToBytes() const;
    static std::optional<TWindowPlacement> FromBytes(const QByteArray& bytes);

    // The window's rectangle after restoring on a desktop, starting from its current one. Each stored edge
    // is applied only where it keeps the window reachable: left while left + 10 lies inside the desktop's
    // width, top likewise with the height, the width while right lies beyond the desktop's left edge, the
    // height while bottom lies below its top edge. A maximized placement keeps the current top and height.
    QRect RestoredGeometry(const QRect& current, const QRect& desktop) const;
};
