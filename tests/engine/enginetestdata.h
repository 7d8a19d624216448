#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>

// Writes a grey picture as a binary PPM (each pixel's three bytes the value `grey` gives for it).
inline bool WriteGreyPpm(const QString& path, int width, int height, const std::function<uint8_t(int, int)>& grey)
{
    QByteArray bytes = "P6\n" + QByteArray::number(width) + ' ' + QByteArray::number(height) + "\n255\n";
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bytes.append(3, static_cast<char>(grey(x, y)));
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
