// pelorix-decoder: the worker process that decodes a user's files for the scan, shut in so that a
// decoder bug can neither reach the scan nor harm the user's files.
#include "imaging/decodesandbox.h"
#include "imaging/decodeserver.h"

#include <QCoreApplication>

#include <csignal>
#include <malloc.h>
#include <sys/prctl.h>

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

} // namespace

int main(int argc, char** argv)
{
    // The worker must not outlive the program; its client starts it from a thread that lasts as long.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    KeepMemoryToOneDecode();
    QCoreApplication app(argc, argv);
    EnterDecoderSandbox(DecoderMemoryLimit);
    ServeDecodeJobs(DecoderWorkerSocket);
    return 0;
}
