/*
 * Runs decoding jobs in worker processes and brings their answers back to the calling program. The
 * public functions open the file, or put the bytes into a memory file, and pass the descriptor
 * with a job to RunJob, which waits on the shared pool under a time limit that grows with the
 * size. A worker that gives no answer becomes a load status and message here, while an answer's
 * own status is passed on unchanged.
 */
#include "imaging/workerdecode.h"

#include "imaging/decoderforkserver.h"
#include "imaging/decoderpool.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr int64_t TimeLimitStep = int64_t(256) << 20;

// Atomic because the limit may be changed while other threads are starting jobs.
std::atomic<int64_t> timeLimitSeconds{DefaultDecodeTimeLimit.count()};

// Runs a job on an open file; false when the worker gave no answer, with status and message set.
bool RunJob(const TDecodeJob& job, int descriptor, int64_t size, TDecodeAnswer& answer, TLoadStatus& status,
            QString& message)
{
    switch (SharedDecoderPool().Run(job, descriptor, DecodeTimeLimitFor(size), answer)) {
    case TDecoderClient::TOutcome::Answered:
        return true;
    case TDecoderClient::TOutcome::Crashed:
        status = TLoadStatus::DecoderCrashed;
        message = QStringLiteral("decoder crashed");
        return false;
    case TDecoderClient::TOutcome::TimedOut:
        status = TLoadStatus::DecoderTimedOut;
        message = QStringLiteral("decoder timed out");
        return false;
    case TDecoderClient::TOutcome::Cancelled:
        status = TLoadStatus::Cancelled;
        message = QStringLiteral("decode cancelled");
        return false;
    // Leaves the switch for the failure below, whose message names the program that was tried.
    case TDecoderClient::TOutcome::CannotStart:
        break;
    }
    status = TLoadStatus::Corrupt;
    message = QStringLiteral("decoder cannot start: ") + DecoderProgram();
    return false;
}

// The descriptor stays the caller's and must remain open until this returns. On success the
// worker's own result is handed on, which may itself report a failed decode.
TLoadResult LoadThroughWorker(int descriptor, int64_t size, const QString& fileName, const TLoadOptions& options,
                              TBitmap& bitmap)
{
    TDecodeAnswer answer;
    TLoadResult failed;
    if (!RunJob(TDecodeJob{TDecodeKind::Load, fileName, options}, descriptor, size, answer, failed.Status,
                failed.Message)) {
        bitmap.Clear();
        return failed;
    }
    bitmap = std::move(answer.Bitmap);
    return answer.Load;
}

TLoadResult AccessDenied(const QString& message)
{
    TLoadResult result;
    result.Status = TLoadStatus::AccessDenied;
    result.Message = message;
    return result;
}

} // namespace

TLoadResult DecodeImageFile(const QString& path, const TLoadOptions& options, TBitmap& bitmap)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        bitmap.Clear();
        return AccessDenied(file.errorString());
    }
    return LoadThroughWorker(file.handle(), file.size(), path, options, bitmap);
}

TLoadResult DecodeImageData(const QByteArray& data, const QString& fileName, const TLoadOptions& options,
                            TBitmap& bitmap)
{
    // The file exists only in memory and vanishes with its last descriptor; the close-on-exec flag
    // keeps it out of programs started meanwhile.
    const int memory = memfd_create("pelorix-decode", MFD_CLOEXEC);
    QFile file;
    // The flush moves Qt's buffered bytes into the memory file, and the seek puts the position the
    // descriptor shares with the worker back at the start.
    if (memory < 0 || !file.open(memory, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle) ||
        file.write(data) != data.size() || !file.flush() || !file.seek(0)) {
        // QFile owns the descriptor only once it has opened it; before that it must be closed by
        // hand.
        if (memory >= 0 && !file.isOpen())
            close(memory);
        bitmap.Clear();
        return AccessDenied(QStringLiteral("cannot hand the data to the decoder"));
    }
    return LoadThroughWorker(memory, data.size(), fileName, options, bitmap);
}

TRawInfo DecodeRawInfo(const QString& path)
{
    TRawInfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        info.Status = TLoadStatus::AccessDenied;
        info.Message = file.errorString();
        return info;
    }
    TDecodeAnswer answer;
    TDecodeJob job{TDecodeKind::IdentifyRaw, path, TLoadOptions{}};
    // Without an answer, info carries the status and message that RunJob set.
    return RunJob(job, file.handle(), file.size(), answer, info.Status, info.Message) ? answer.Raw : info;
}

// Status and message are dropped, so a file that cannot be opened gives the same empty params as a
// failed worker.
TExifParams DecodeExifParams(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TExifParams();
    TDecodeAnswer answer;
    TLoadStatus status;
    QString message;
    TDecodeJob job{TDecodeKind::ReadExif, path, TLoadOptions{}};
    return RunJob(job, file.handle(), file.size(), answer, status, message) ? answer.Exif : TExifParams();
}

TLoadResult DeskewInWorker(const TBitmap& bitmap, int size, TBitmap& square)
{
    TDecodeJob job{TDecodeKind::Deskew, QString(), TLoadOptions{}, bitmap};
    // The side of the square travels as the requested size.
    job.Options.RequestedWidth = job.Options.RequestedHeight = size;
    TDecodeAnswer answer;
    TLoadResult failed;
    // No file goes with this job, hence -1; the bitmap's bytes set the time limit instead.
    if (!RunJob(job, -1, static_cast<int64_t>(bitmap.ByteCount()), answer, failed.Status, failed.Message)) {
        square.Clear();
        return failed;
    }
    square = std::move(answer.Bitmap);
    return answer.Load;
}

void SetDecodeTimeLimit(std::chrono::seconds limit)
{
    // Zero or negative limits become one second, so a job always has some time.
    timeLimitSeconds = std::max<int64_t>(1, limit.count());
}

std::chrono::milliseconds DecodeTimeLimitFor(int64_t fileSize)
{
    // Subtracting one keeps a file of exactly 256 MiB in the first step, and the lower bound gives
    // an empty file one step too. At 30 seconds a step, 600 MiB makes 3 steps, or 90 seconds.
    const int64_t steps = 1 + std::max<int64_t>(0, fileSize - 1) / TimeLimitStep;
    return std::chrono::seconds(timeLimitSeconds.load() * steps);
}

void PrepareDecoders()
{
    TDecoderForkServer::Of(DecoderProgram()).Prepare();
}

QString DecoderProgram()
{
    // The search runs once per process, and later calls return the same path.
    static const QString program = [] {
        const QString folder = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).path();
        const QString candidates[] = {folder + QStringLiteral("/pelorix-decoder"),
                                      folder + QStringLiteral("/" PELORIX_DECODER_FROM_PROGRAM),
                                      QStringLiteral(PELORIX_DECODER_IN_BUILD)};
        // The first executable candidate wins, so the order of the list is the order of
        // preference.
        for (const QString& candidate : candidates) {
            if (QFileInfo(candidate).isExecutable())
                return QFileInfo(candidate).absoluteFilePath();
        }
        // With none found, a path is still returned for the failure message to name.
        return candidates[0];
    }();
    return program;
}
