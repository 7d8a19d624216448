#pragma once

#include <QString>

#include <cstdint>

// The program's file version as four decimal numbers joined by "." (major.minor.release.build).
QString VersionText();

// Five lines, each ending with CR LF, describing where the program runs (for the log): its folder, the
// operating system, the processor, the memory size and the memory load.
QString SystemDescription();

// The pieces of SystemDescription, each without its line end.
// "Application Directory: " + folder, with a trailing "/" added when missing.
QString ApplicationDirectoryLine(const QString& programFolder);
// From the text of /proc/cpuinfo: the first "model name", ", ", the first "cpu MHz" rounded, "Mhz".
QString ProcessorLine(const QString& cpuInfo);
// total bytes / 1048576 + 1, rounded, + " MB of RAM".
QString MemoryLine(std::uint64_t totalBytes);
// From the text of /proc/meminfo: the share of MemTotal not in MemAvailable, in whole percent,
// + "% memory in use".
QString MemoryLoadLine(const QString& memInfo);

// Hands the heap's free pages back to the system. After a scan the allocator keeps every page the freed
// cache index and dropped images used (in every thread's arena), which can be hundreds of megabytes.
void ReturnFreeMemory();

// Two heaps for the whole process instead of one per thread that ever allocated: the scan's threads spend
// their time waiting for decoder workers, so they hardly contend for the heap, and fifteen heaps each
// holding a few megabytes of free pages made the scan's memory grow with the processors.
void LimitHeapArenas();
