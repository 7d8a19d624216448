/*
 * Packs picture colours into fixed-size binary records, unpacks them again, and keeps them in a
 * file that grows at its end. Open has to succeed before Append can: it replays the stored records
 * through the callback, trims the file to a record boundary and leaves it open for writing.
 * RecordBytes and RecordOf share one byte layout, so a change to either needs the same change in
 * the other and a new Version, which makes Open discard files of the old layout.
 */
#include "store/colourfile.h"

#include <QByteArray>
#include <QtEndian>

namespace {

const char Magic[4] = {'P', 'L', 'X', 'C'};
constexpr uint8_t ColourKnown = 1;
constexpr uint8_t CropColourKnown = 2;
constexpr uint8_t FromEmbeddedImage = 4;

void PutColour(char* out, const TPictureColour& colour)
{
    out[0] = static_cast<char>(colour.Red);
    out[1] = static_cast<char>(colour.Green);
    out[2] = static_cast<char>(colour.Blue);
    out[3] = static_cast<char>(colour.Spread);
}

// The known flag comes from the record's flag byte, because four zero bytes are also a valid
// colour (black). Without it the stored bytes are ignored and a default-constructed colour is
// returned.
TPictureColour ColourAt(const char* in, bool known)
{
    TPictureColour colour;
    if (!known)
        return colour;
    colour.Red = static_cast<uint8_t>(in[0]);
    colour.Green = static_cast<uint8_t>(in[1]);
    colour.Blue = static_cast<uint8_t>(in[2]);
    colour.Spread = static_cast<uint8_t>(in[3]);
    colour.Known = true;
    return colour;
}

QByteArray Header()
{
    QByteArray header(Magic, 4);
    header.resize(TColourFile::HeaderSize);
    // The resize leaves bytes 4 to 7 unset; the version fills exactly those four.
    qToLittleEndian<quint32>(TColourFile::Version, header.data() + 4);
    return header;
}

} // namespace

QString TColourFile::NameOf(const QString& indexFileName)
{
    QString name = indexFileName;
    // "a.idx" becomes "a.col"; a name without that exact lower-case ending keeps all of its text,
    // so "a" also gives "a.col".
    if (name.endsWith(QStringLiteral(".idx")))
        name.chop(4);
    return name + QStringLiteral(".col");
}

QByteArray TColourFile::RecordBytes(const TRecord& record)
{
    // The fields take bytes 0 to 34; byte 35 is spare and stays 0.
    QByteArray bytes(RecordSize, '\0');
    char* out = bytes.data();
    qToLittleEndian<qint64>(record.RecordOffset, out);
    qToLittleEndian<qint64>(record.FileSize, out + 8);
    qToLittleEndian<qint64>(record.FileTime, out + 16);
    PutColour(out + 24, record.Colour);
    PutColour(out + 28, record.CropColour);
    // Both colours known and no embedded image gives 1 | 2 | 0 = 3.
    out[32] = static_cast<char>((record.Colour.Known ? ColourKnown : 0) |
                                (record.CropColour.Known ? CropColourKnown : 0) |
                                (record.FromEmbeddedImage ? FromEmbeddedImage : 0));
    out[33] = static_cast<char>(record.FrameShare);
    out[34] = static_cast<char>(record.FineDetail);
    return bytes;
}

TColourFile::TRecord TColourFile::RecordOf(const char* in)
{
    TRecord record;
    record.RecordOffset = qFromLittleEndian<qint64>(in);
    record.FileSize = qFromLittleEndian<qint64>(in + 8);
    record.FileTime = qFromLittleEndian<qint64>(in + 16);
    const auto flags = static_cast<uint8_t>(in[32]);
    record.Colour = ColourAt(in + 24, flags & ColourKnown);
    record.CropColour = ColourAt(in + 28, flags & CropColourKnown);
    record.FrameShare = static_cast<uint8_t>(in[33]);
    record.FromEmbeddedImage = (flags & FromEmbeddedImage) != 0;
    record.FineDetail = static_cast<uint8_t>(in[34]);
    return record;
}

bool TColourFile::Open(const QString& fileName, const std::function<void(const TRecord&)>& take)
{
    file.close();
    file.setFileName(fileName);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = file.readAll();
    // One comparison checks both the magic and the version.
    if (bytes.size() < HeaderSize || bytes.left(HeaderSize) != Header())
        return StartAnew();
    const int64_t whole = (bytes.size() - HeaderSize) / RecordSize;
    for (int64_t k = 0; k < whole; ++k)
        take(RecordOf(bytes.constData() + HeaderSize + k * RecordSize));
    // For 90 bytes, whole is (90 - 8) / 36 = 2 and end is 80, so 10 torn bytes go. Left in place,
    // they would shift the records that Append adds after them.
    const int64_t end = HeaderSize + whole * RecordSize;
    return end == bytes.size() || file.resize(end);
}

bool TColourFile::StartAnew()
{
    return file.isOpen() && file.resize(0) && file.seek(0) && file.write(Header()) == HeaderSize;
}

bool TColourFile::Append(const TRecord& record)
{
    if (!file.isOpen() || !file.seek(file.size()))
        return false;
    const QByteArray bytes = RecordBytes(record);
    return file.write(bytes) == bytes.size();
}
