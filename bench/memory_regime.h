#pragma once
// How a benchmark's large blocks meet memory, and how much of it is resident.
//
// A one-shot command gets fresh pages for each large block: the allocator maps them from
// the system, and each page costs a fault on its first write. A long-running program
// reuses blocks it freed, whose pages are already there. glibc moves between the two on
// its own (its mapping threshold rises after the first large free), so each benchmark
// states the regime it measures.
#include <malloc.h>
#include <cstddef>
#include <fstream>
#include <string>

namespace bench {

// Every block above 128 KiB mapped anew and given back when freed: first-touch memory.
inline void useFreshMemory() {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    malloc_trim(0);
}

// Blocks up to 32 MiB (glibc's largest threshold) taken from the heap and kept there
// when freed: memory that a previous run has already touched.
inline void useWarmMemory() {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
}

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"), 0 where there is none.
inline size_t statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, field.size() + 1, field + ":") == 0) return size_t(std::stoull(line.substr(field.size() + 1))) * 1024;
    return 0;
}

inline size_t residentBytes() { return statusBytes("VmRSS"); }

// Starts the resident peak (VmHWM) again from what is resident now.
inline void restartResidentPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }
inline size_t residentPeakBytes() { return statusBytes("VmHWM"); }

}  // namespace bench
