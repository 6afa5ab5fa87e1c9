#include "engine/base/LargePages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

/// The kilobytes of the heap that lie in large pages, as the system tells, over all the parts that it lists.
long heapInLargePages() {
    std::ifstream maps("/proc/self/smaps");
    bool inHeap = false;
    long kilobytes = 0;
    for (std::string line; std::getline(maps, line);) {
        if (line.starts_with("AnonHugePages:") && inHeap)
            kilobytes += std::stol(line.substr(line.find_first_of("0123456789")));
        else if (const size_t dash = line.find('-'); dash != std::string::npos && dash < line.find(' '))
            inHeap = line.ends_with("[heap]");
    }
    return kilobytes;
}

bool systemOffersLargePages() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string text;
    std::getline(setting, text);
    return !text.empty() && text.find("[never]") == std::string::npos;
}

TEST(LargePages, TheHeapKeepsWhatItHoldsAndTakesLargePagesWhereTheSystemOffersThem) {
    // Blocks below the size that the allocator maps apart, so that they lie in the heap, some megabytes in all.
    constexpr size_t kBlocks = 2048;
    constexpr size_t kBlockSize = 4096;
    std::vector<std::unique_ptr<uint32_t[]>> blocks;
    for (size_t block = 0; block < kBlocks; ++block) {
        blocks.push_back(std::make_unique<uint32_t[]>(kBlockSize));
        for (size_t word = 0; word < kBlockSize; ++word)
            blocks.back()[word] = static_cast<uint32_t>(block * kBlockSize + word);
    }

    // Twice, as a window that falls still again does, once the first advice has split the heap in the system's list.
    engine::holdHeapInLargePages();
    engine::holdHeapInLargePages();

    for (size_t block = 0; block < kBlocks; ++block) {
        for (size_t word = 0; word < kBlockSize; ++word)
            ASSERT_EQ(blocks[block][word], static_cast<uint32_t>(block * kBlockSize + word));
    }
    if (!systemOffersLargePages())
        GTEST_SKIP() << "the system offers no large pages";
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's allocator keeps its blocks outside the heap";
#endif
    EXPECT_GT(heapInLargePages(), 0);
}

} // namespace
