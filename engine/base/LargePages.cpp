#include "engine/base/LargePages.h"

#include <sys/mman.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace engine {

namespace {

constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
// The kernels that lack it refuse the advice, and the heap then stays as it is.
#ifndef MADV_COLLAPSE
constexpr int MADV_COLLAPSE = 25; // NOLINT(readability-identifier-naming)
#endif

struct Range {
    uintptr_t start = 0;
    uintptr_t end = 0;
};

/// Where the heap that grows by `brk` lies, or nothing. Advice given to a part of it splits it in the system's list.
Range findHeap() {
    Range heap;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const size_t dash = line.find('-');
        const size_t space = line.find(' ', dash);
        if (!line.ends_with("[heap]") || dash == std::string::npos || space == std::string::npos)
            continue;
        const uintptr_t end = std::stoull(line.substr(dash + 1, space - dash - 1), nullptr, 16);
        if (heap.end == 0)
            heap.start = std::stoull(line.substr(0, dash), nullptr, 16);
        heap.end = end;
    }
    return heap;
}

} // namespace

void holdHeapInLargePages() {
    const Range heap = findHeap();
    const uintptr_t start = (heap.start + kLargePage - 1) & ~(kLargePage - 1);
    const uintptr_t end = heap.end & ~(kLargePage - 1);
    if (end <= start)
        return;
    auto* first = reinterpret_cast<void*>(start); // NOLINT(performance-no-int-to-ptr)
    // The advice lets the heap's later growth take large pages too; the collapse moves what it holds now.
    (void)madvise(first, end - start, MADV_HUGEPAGE);
    (void)madvise(first, end - start, MADV_COLLAPSE);
}

} // namespace engine
