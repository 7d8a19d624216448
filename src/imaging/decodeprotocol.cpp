/*
 * Turns decode jobs and answers into flat bytes and back, and carries such bytes over a local
 * stream socket. A job goes through EncodeJob and SendMessage, then ReceiveMessage and DecodeJob;
 * its answer returns the same way through EncodeAnswer and DecodeAnswer. The bytes name no fields,
 * so each reader must follow its writer's order exactly. The socket keeps no message borders, so a
 * length goes first and both directions loop over partial transfers.
 */
#include "imaging/decodeprotocol.h"

#include "imaging/imagelimits.h"

#include <QDataStream>
#include <QIODevice>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A message holds at most the largest bitmap a decode may give, and a little more.
constexpr quint64 MaxMessageBytes = quint64(MaxImagePixels) * 3 + (quint64(1) << 20);

// One list serves both directions: EncodeAnswer passes an op that writes, DecodeAnswer one that
// reads, so their orders cannot drift apart. A TExifParams field travels only if it is listed
// here.
template <typename Op> void VisitExif(TExifParams& p, Op op)
{
    op(p.HasExif), op(p.Width), op(p.Height);
    op(p.ImageDescription), op(p.UserComment), op(p.Make), op(p.Model), op(p.Artist), op(p.Copyright);
    op(p.Software), op(p.DateTime), op(p.DateTimeOriginal), op(p.DateTimeDigitized);
    op(p.XResolution), op(p.YResolution), op(p.ResolutionUnit), op(p.Orientation);
    op(p.ExposureTime), op(p.ShutterSpeedValue), op(p.FNumber), op(p.ApertureValue), op(p.MaxApertureValue);
    op(p.ExposureProgram), op(p.IsoSpeed), op(p.DigitalZoomRatio);
    op(p.SceneCaptureType), op(p.MeteringMode), op(p.LightSource), op(p.Flash);
    op(p.FocalLength), op(p.FocalLengthIn35mmFilm);
    op(p.ColorSpace), op(p.SensingMethod), op(p.SceneType), op(p.YCbCrPositioning);
    op(p.BrightnessValue), op(p.ExposureBiasValue), op(p.Gamma), op(p.ExposureIndex);
    op(p.ExposureMode), op(p.WhiteBalance), op(p.GainControl), op(p.Contrast), op(p.Saturation), op(p.Sharpness);
    op(p.FocalPlaneXResolution), op(p.FocalPlaneResolutionUnit);
    op(p.FileSource), op(p.SubjectDistanceRange), op(p.SubjectDistance);
    op(p.SubjectArea), op(p.SubjectLocationX), op(p.SubjectLocationY);
    op(p.LensMake), op(p.LensModel), op(p.LensSerialNumber), op(p.CameraOwnerName), op(p.BodySerialNumber);
    op(p.GpsLatitude), op(p.GpsLongitude), op(p.GpsAltitude), op(p.GpsAltitudeRef);
    op(p.GpsImgDirection), op(p.GpsTrack), op(p.GpsSpeed);
    op(p.GpsImgDirectionRef), op(p.GpsTrackRef), op(p.GpsSpeedRef), op(p.GpsDateStamp);
    op(p.GpsHour), op(p.GpsMinute), op(p.GpsSecond), op(p.GpsSatellites), op(p.GpsVersion);
    op(p.XPTitle), op(p.XPComment), op(p.XPAuthor), op(p.XPKeywords), op(p.XPSubject), op(p.Rating);
    op(p.RelatedSoundFile), op(p.FlashPixVersion), op(p.ExifVersion), op(p.InteropVersion);
    op(p.ResolutionText), op(p.ExposureTimeText), op(p.ShutterSpeedText), op(p.FNumberText);
    op(p.ApertureText), op(p.MaxApertureText), op(p.LatitudeText), op(p.LongitudeText);
}

// Takes four bytes whatever the enum's own type, even for the one-byte TDecodeKind.
template <typename Enum> void WriteEnum(QDataStream& out, Enum value)
{
    out << static_cast<qint32>(value);
}

template <typename Enum> void ReadEnum(QDataStream& in, Enum& value)
{
    qint32 raw = 0;
    in >> raw;
    value = static_cast<Enum>(raw);
}

// The pixels go without a length of their own; ReadBitmap works it out from width and height.
void WriteBitmap(QDataStream& out, const TBitmap& bitmap)
{
    out << bitmap.Width() << bitmap.Height();
    out.writeRawData(reinterpret_cast<const char*>(bitmap.Data()), static_cast<int>(bitmap.ByteCount()));
}

bool ReadBitmap(QDataStream& in, TBitmap& bitmap)
{
    int width = 0;
    int height = 0;
    in >> width >> height;
    // The limit must apply before Resize takes memory for the pixels. It is asked only for two
    // positive sides, so a 0 by 0 picture passes without it.
    if (in.status() != QDataStream::Ok || width < 0 || height < 0 ||
        (width > 0 && height > 0 && !PixelCountAllowed(width, height)))
        return false;
    bitmap.Resize(width, height);
    const auto bytes = static_cast<int>(bitmap.ByteCount());
    // A message that ends early gives fewer bytes than asked for and is refused.
    return in.readRawData(reinterpret_cast<char*>(bitmap.Data()), bytes) == bytes;
}

void WriteLoad(QDataStream& out, const TLoadResult& r, const TBitmap& bitmap)
{
    WriteEnum(out, r.Status);
    WriteEnum(out, r.Format);
    out << r.Message << r.FullWidth << r.FullHeight << r.Orientation << r.FromThumbnail;
    WriteBitmap(out, bitmap);
}

bool ReadLoad(QDataStream& in, TLoadResult& r, TBitmap& bitmap)
{
    ReadEnum(in, r.Status);
    ReadEnum(in, r.Format);
    in >> r.Message >> r.FullWidth >> r.FullHeight >> r.Orientation >> r.FromThumbnail;
    return ReadBitmap(in, bitmap);
}

// True may also mean a closed or failed socket; the recvmsg that follows tells which. False means
// the deadline passed or poll itself failed.
bool WaitFor(int socket, short events, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        int timeout = -1;
        // max() keeps poll's endless -1; the milliseconds left until then would not fit in an int.
        if (deadline != std::chrono::steady_clock::time_point::max()) {
            // Rounded up so that poll does not give up early: 0.4 ms left becomes 1 ms, not 0. A
            // passed deadline becomes 0, since poll takes a negative timeout as endless; data
            // already there is still accepted.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            timeout = static_cast<int>(std::max<int64_t>(0, left.count()));
        }
        pollfd entry{socket, events, 0};
        const int ready = poll(&entry, 1, timeout);
        if (ready > 0)
            return true;
        // After a signal the time left is worked out again, so interruptions do not stretch the
        // wait.
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// Reads exactly size bytes; the first read also takes a passed descriptor.
TReceived ReceiveExactly(int socket, char* data, size_t size, int* descriptor,
                         std::chrono::steady_clock::time_point deadline)
{
    size_t done = 0;
    while (done < size) {
        if (!WaitFor(socket, POLLIN, deadline))
            return TReceived::TimedOut;
        iovec part{data + done, size - done};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        if (descriptor) {
            message.msg_control = control;
            message.msg_controllen = sizeof(control);
        }
        const ssize_t read = recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
        // Nothing was read, so wait again under the same deadline.
        if (read < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (read <= 0)
            return TReceived::Closed;
        if (descriptor) {
            for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
                if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS)
                    std::memcpy(descriptor, CMSG_DATA(c), sizeof(int));
            }
            // SendMessage ties the descriptor to its first bytes, so later rounds look for none.
            descriptor = nullptr;
        }
        done += static_cast<size_t>(read);
    }
    return TReceived::Ok;
}

} // namespace

QByteArray EncodeJob(const TDecodeJob& job)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    WriteEnum(out, job.Kind);
    out << job.FileName << job.Options.RequestedWidth << job.Options.RequestedHeight
        << job.Options.UseExifThumbnail << job.Options.AutoOrient;
    WriteEnum(out, job.Options.RawRoad);
    WriteBitmap(out, job.Bitmap);
    return bytes;
}

bool DecodeJob(const QByteArray& bytes, TDecodeJob& job)
{
    QDataStream in(bytes);
    ReadEnum(in, job.Kind);
    in >> job.FileName >> job.Options.RequestedWidth >> job.Options.RequestedHeight >>
        job.Options.UseExifThumbnail >> job.Options.AutoOrient;
    ReadEnum(in, job.Options.RawRoad);
    // A failed read stays marked in the stream's status, so the fields before the bitmap need no
    // checks of their own. On false, job may be partly filled.
    return ReadBitmap(in, job.Bitmap) && in.status() == QDataStream::Ok;
}

// The kind is not written: DecodeAnswer must be given the kind of the job that was sent, or it
// takes the bytes for other fields.
QByteArray EncodeAnswer(TDecodeKind kind, const TDecodeAnswer& answer)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    switch (kind) {
    case TDecodeKind::Load:
    case TDecodeKind::Deskew:
        WriteLoad(out, answer.Load, answer.Bitmap);
        break;
    case TDecodeKind::IdentifyRaw:
        WriteEnum(out, answer.Raw.Status);
        out << answer.Raw.Message << answer.Raw.Width << answer.Raw.Height << answer.Raw.EmbeddedImageCount;
        break;
    case TDecodeKind::ReadExif:
        // VisitExif takes a changeable object because DecodeAnswer fills one through it; this op
        // only reads.
        VisitExif(const_cast<TExifParams&>(answer.Exif), [&](auto& field) { out << field; });
        break;
    }
    return bytes;
}

bool DecodeAnswer(const QByteArray& bytes, TDecodeKind kind, TDecodeAnswer& answer)
{
    QDataStream in(bytes);
    switch (kind) {
    case TDecodeKind::Load:
    case TDecodeKind::Deskew:
        if (!ReadLoad(in, answer.Load, answer.Bitmap))
            return false;
        break;
    case TDecodeKind::IdentifyRaw:
        ReadEnum(in, answer.Raw.Status);
        in >> answer.Raw.Message >> answer.Raw.Width >> answer.Raw.Height >> answer.Raw.EmbeddedImageCount;
        break;
    case TDecodeKind::ReadExif:
        VisitExif(answer.Exif, [&](auto& field) { in >> field; });
        break;
    }
    return in.status() == QDataStream::Ok;
}

// True means that the socket took all the bytes, not that the other side has read them. The length
// keeps the machine's own byte order, as both ends run on one machine.
bool SendMessage(int socket, const QByteArray& payload, int descriptor)
{
    const quint64 length = static_cast<quint64>(payload.size());
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    iovec parts[2] = {{const_cast<quint64*>(&length), sizeof(length)},
                      {const_cast<char*>(payload.constData()), static_cast<size_t>(payload.size())}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = 2;
    if (descriptor >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof(control);
        cmsghdr* c = CMSG_FIRSTHDR(&message);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(c), &descriptor, sizeof(int));
    }
    size_t left = sizeof(length) + static_cast<size_t>(payload.size());
    while (left > 0) {
        // Without MSG_NOSIGNAL a vanished receiver would raise SIGPIPE, which ends the process by
        // default, instead of returning an error.
        const ssize_t sent = sendmsg(socket, &message, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        left -= static_cast<size_t>(sent);
        // The descriptor went with the first bytes; left attached, it would be passed again with
        // the rest.
        message.msg_control = nullptr;
        message.msg_controllen = 0;
        // Skip what went out.
        size_t skip = static_cast<size_t>(sent);
        // With a 100-byte payload and 20 bytes sent, the 8-byte length is dropped, skip falls to
        // 12, and the payload starts 12 bytes further on with 88 left.
        while (message.msg_iovlen > 0 && skip >= message.msg_iov->iov_len) {
            skip -= message.msg_iov->iov_len;
            ++message.msg_iov;
            --message.msg_iovlen;
        }
        if (message.msg_iovlen > 0) {
            message.msg_iov->iov_base = static_cast<char*>(message.msg_iov->iov_base) + skip;
            message.msg_iov->iov_len -= skip;
        }
    }
    return true;
}

// After a result other than Ok the stream may stand in the middle of a message, so the socket
// cannot carry another; TDecoderClient::Run stops its worker then. The descriptor comes with the
// length, so it may already be set when the payload fails.
TReceived ReceiveMessage(int socket, QByteArray& payload, int* descriptor,
                         std::chrono::steady_clock::time_point deadline)
{
    if (descriptor)
        *descriptor = -1;
    quint64 length = 0;
    TReceived received = ReceiveExactly(socket, reinterpret_cast<char*>(&length), sizeof(length), descriptor, deadline);
    if (received != TReceived::Ok)
        return received;
    // Checked before resize, so a nonsense length is refused without claiming memory.
    if (length > MaxMessageBytes)
        return TReceived::Closed;
    payload.resize(static_cast<qsizetype>(length));
    // The deadline is the one the length had, not a new one. An empty payload reads nothing and
    // gives Ok.
    return ReceiveExactly(socket, payload.data(), static_cast<size_t>(length), nullptr, deadline);
}
