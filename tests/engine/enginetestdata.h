#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cmath>
#include <functional>
#include <numbers>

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

// A smooth picture of one colour: `base` (red, green, blue) plus a ramp of 0 to 110, the same on every
// channel, rising at `degrees` across a side x side square. Whatever the colour, the sum of the channels
// (all a signature sees) is the same surface, turned.
inline bool WriteGradientPpm(const QString& path, int side, double degrees, const uint8_t (&base)[3])
{
    const double angle = degrees * std::numbers::pi / 180;
    const double centre = (side - 1) / 2.0;
    const double reach = centre * std::numbers::sqrt2;
    QByteArray bytes = "P6\n" + QByteArray::number(side) + ' ' + QByteArray::number(side) + "\n255\n";
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double along = ((x - centre) * std::cos(angle) + (y - centre) * std::sin(angle)) / reach;
            const int ramp = static_cast<int>(std::lround(55 + 55 * along));
            for (const uint8_t channel : base)
                bytes.append(static_cast<char>(channel + ramp));
        }
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Six gradients, each turned 15 degrees further than the one before and each of another colour, in `folder`
// (ending in "/") as g0.ppm to g5.ppm: neighbours correlate at about cos 15 degrees, the ends hardly at all.
// With `oneColour`, all six are red.
inline bool WriteGradientChain(const QString& folder, bool oneColour = false)
{
    static const uint8_t colours[6][3] = {{140, 40, 40},  {140, 140, 40}, {40, 140, 40},
                                          {40, 140, 140}, {40, 40, 140},  {140, 40, 140}};
    for (int k = 0; k < 6; ++k) {
        if (!WriteGradientPpm(folder + "g" + QString::number(k) + ".ppm", 128, 15.0 * k, colours[oneColour ? 0 : k]))
            return false;
    }
    return true;
}

// A progressive JPEG of side x side grey pixels that repeats one AC scan (each covering every block with
// end-of-band runs) `scans` times. Each repeat costs the decoder a pass over every block, so a few
// thousand of them keep libjpeg-turbo busy for minutes on a file of a few hundred KiB: a decoder that
// practically never ends.
inline bool WriteEndlessScansJpeg(const QString& path, int side = 8192, int scans = 5000)
{
    const auto segment = [](uint8_t marker, const QByteArray& body) {
        const int length = static_cast<int>(body.size()) + 2;
        return QByteArray("\xff") + char(marker) + char(length >> 8) + char(length & 0xff) + body;
    };
    const auto word = [](int value) { return QByteArray(1, char(value >> 8)) + char(value & 0xff); };
    QByteArray bytes("\xff\xd8", 2);
    bytes += segment(0xdb, QByteArray(1, 0) + QByteArray(64, 1));                             // quantisation table
    bytes += segment(0xc2, QByteArray(1, 8) + word(side) + word(side) + QByteArray("\x01\x01\x11\x00", 4));
    bytes += segment(0xc4, QByteArray(1, 0x10) + char(1) + QByteArray(15, 0) + char(0xe0)); // AC: one code, EOB run 2^14
    const int blocks = ((side + 7) / 8) * ((side + 7) / 8);
    const int runs = (blocks + 16383) / 16384;
    const int codes = (runs + 7) / 8 * 8;                          // 15 zero bits each: whole zero bytes
    const QByteArray scan = segment(0xda, QByteArray("\x01\x01\x00\x01\x3f\x00", 6)) + QByteArray(codes * 15 / 8, 0);
    for (int i = 0; i < scans; ++i)
        bytes += scan;
    bytes += QByteArray("\xff\xd9", 2);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// ImageMagick's arguments for a window of one file-manager-like program, 800 x 600: a title bar, a side bar
// and a listing of 25 files, the 13th of them named `name`.
inline QStringList ScreenshotArguments(const QString& name)
{
    QStringList arguments{"-size", "800x600", "xc:rgb(246,245,244)", "-fill", "rgb(53,132,228)", "-draw",
                          "rectangle 0,0 800,28", "-fill", "rgb(228,228,228)", "-draw", "rectangle 0,29 170,600",
                          "-font", "DejaVu-Sans", "-pointsize", "12", "-fill", "white", "-annotate", "+10+19",
                          "Files", "-fill", "rgb(40,40,40)"};
    for (int i = 0; i < 25; ++i) {
        const QString y = QString::number(52 + 19 * i);
        arguments << "-annotate" << "+180+" + y << (i == 12 ? name : QStringLiteral("file%1.conf").arg(i))
                  << "-annotate" << "+640+" + y << QStringLiteral("%1 kB").arg(i * 37 % 900);
    }
    return arguments;
}
