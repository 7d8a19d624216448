// pelorix-decoder: the worker process that decodes a user's files for the scan, shut in so that a
// decoder bug can neither reach the scan nor harm the user's files.
#include "imaging/decodesandbox.h"
#include "imaging/decodeserver.h"
#include "imaging/libraryversions.h"
#include "imaging/vipscodec.h"
#include "buildversion.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

#include <csignal>
#include <malloc.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// A worker decodes one file after another, so its memory should hold one decode at a time. glibc keeps
// freed memory for reuse: every thread a decoder starts gets a heap of its own, and after a large block
// is freed the size from which blocks are mapped (and given back when freed) grows with it. Over a
// scan that turned each worker's peak into the sum of what several decoders had ever held. One heap,
// and every block of a decode's size mapped apart, give it back after each file. Smaller blocks stay in
// the heap: mapping each anew costs more page faults than it saves.
void KeepMemoryToOneDecode()
{
    constexpr int LargeBlock = 4 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_TRIM_THRESHOLD, LargeBlock);
}

// "pelorix-decoder VERSION", and with --verbose the decoding libraries, one a line.
int PrintVersion(bool verbose)
{
    std::printf("pelorix-decoder %d.%d.%d.%d\n", PELORIX_VERSION_MAJOR, PELORIX_VERSION_MINOR, PELORIX_VERSION_PATCH,
                PELORIX_VERSION_BUILD);
    if (verbose) {
        for (const QString& line : DecoderLibraryVersions())
            std::printf("%s\n", qPrintable(line));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Started by hand rather than by the scan: the only thing it answers is its version.
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0)
        return PrintVersion(argc > 2 && std::strcmp(argv[2], "--verbose") == 0);
    // The server must not outlive the program, which starts it from a thread that lasts as long.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    KeepMemoryToOneDecode();
    QCoreApplication app(argc, argv);
    // libvips loads its modules (ImageMagick's among them) as it starts: done here once, their pages stay
    // shared with every worker forked from the server instead of being loaded again in each. The start
    // runs no thread, so forking after it is safe; the first operation would start one, so none runs here.
    StartVips();
    const pid_t server = getpid();
    if (!ServeWorkerRequests(DecoderWorkerSocket))
        return 0;
    // A worker ends with its server, and so with the program.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != server)
        return 0;
    EnterDecoderSandbox(DecoderMemoryLimit);
    ServeDecodeJobs(DecoderWorkerSocket);
    return 0;
}
