// pelorix-decoder: the worker process that decodes a user's files for the scan, shut in so that a
// decoder bug can neither reach the scan nor harm the user's files.
#include "imaging/decodesandbox.h"
#include "imaging/decodeserver.h"

#include <QCoreApplication>

#include <csignal>
#include <sys/prctl.h>

int main(int argc, char** argv)
{
    // The worker belongs to the thread that started it; it must not outlive it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    QCoreApplication app(argc, argv);
    EnterDecoderSandbox(DecoderMemoryLimit);
    ServeDecodeJobs(DecoderWorkerSocket);
    return 0;
}
