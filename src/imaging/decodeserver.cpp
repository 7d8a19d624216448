#include "imaging/decodeserver.h"

#include "imaging/decodeprotocol.h"
#include "imaging/skewdetector.h"

#include <cerrno>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

TDecodeAnswer AnswerDecodeJob(const TDecodeJob& job, int descriptor)
{
    TDecodeAnswer answer;
    switch (job.Kind) {
    case TDecodeKind::Load:
        answer.Load = LoadImageDescriptor(descriptor, job.FileName, job.Options, answer.Bitmap);
        break;
    case TDecodeKind::IdentifyRaw:
        answer.Raw = IdentifyRawDescriptor(descriptor, job.FileName);
        break;
    case TDecodeKind::ReadExif:
        answer.Exif = ReadExifParams(DescriptorPath(descriptor), job.FileName);
        break;
    case TDecodeKind::Deskew:
        answer.Bitmap = DeskewAndResample(job.Bitmap, job.Options.RequestedWidth);
        // Deskewing reports no status of its own, so an empty bitmap stands for failure.
        answer.Load.Status = answer.Bitmap.IsEmpty() ? TLoadStatus::Corrupt : TLoadStatus::Ok;
        break;
    }
    return answer;
}

void ServeDecodeJobs(int socket)
{
    // Ready: the start-up is not counted against the first file's time limit.
    if (!SendMessage(socket, QByteArray(), -1))
        return;
    for (;;) {
        QByteArray message;
        int descriptor = -1;
        if (ReceiveMessage(socket, message, &descriptor, std::chrono::steady_clock::time_point::max()) != TReceived::Ok)
            return;
        TDecodeJob job;
        // A deskew job brings its bitmap inside the message, so it alone may come without a
        // descriptor.
        const bool valid = DecodeJob(message, job) && (descriptor >= 0 || job.Kind == TDecodeKind::Deskew);
        const TDecodeAnswer answer = valid ? AnswerDecodeJob(job, descriptor) : TDecodeAnswer();
        // The loop closes each received descriptor itself, or they would pile up from job to job.
        if (descriptor >= 0)
            close(descriptor);
        if (!valid || !SendMessage(socket, EncodeAnswer(job.Kind, answer), -1))
            return;
    }
}

bool ServeWorkerRequests(int control)
{
    // Workers that ended are reaped now and then, so that their processor time reaches the program through
    // the server's (a zombie holds no memory, and the program watches each worker through a descriptor).
    const auto reap = [] {
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
    };
    for (;;) {
        reap();
        pollfd request{control, POLLIN, 0};
        const int ready = poll(&request, 1, 1000);
        if (ready == 0 || (ready < 0 && errno == EINTR))
            continue;
        QByteArray message;
        int socket = -1;
        if (ReceiveMessage(control, message, &socket, std::chrono::steady_clock::time_point::max()) != TReceived::Ok)
            break;
        const pid_t worker = socket >= 0 ? fork() : -1;
        if (worker == 0) {
            // Over the control socket, which the worker must not hold.
            dup2(socket, DecoderWorkerSocket);
            close(socket);
            return true;
        }
        if (socket >= 0)
            close(socket);
        if (!SendMessage(control, QByteArray::number(worker), -1))
            break;
    }
    reap();
    return false;
}
