#pragma once

#include <cstdint>

// What the kernel granted when a decoder worker shut itself in.
struct TSandboxState
{
    bool MemoryCapped = false; // address space limited
    bool Landlocked = false;   // no file can be created, changed or removed (Landlock)
    bool Filtered = false;     // seccomp: no sockets, no new processes, no file opened for writing
};

// Shuts the calling process in for decoding files nobody checked: its address space capped at
// memoryLimit bytes, no network, no new processes, no writes to the file system. Reads stay open, since
// the decoders load their plug-ins and tables by name. Each layer the kernel lacks is skipped; the
// others still hold. Irreversible. Call it before the process starts a thread: Landlock binds only the
// calling thread and those it starts later.
TSandboxState EnterDecoderSandbox(int64_t memoryLimit);
