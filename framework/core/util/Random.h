#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace qel {

/// The game's one source of random numbers, for any thread. Every integer range includes both of its ends.
class Random {
public:
    /// Makes the numbers that follow repeatable. Without it they are seeded from the system's random device.
    static void seed(uint64_t value);

    static uint32_t i32RandomUniform();
    /// In [0, n].
    static uint32_t i32RandomUniform(uint32_t n);
    static uint32_t i32RandomUniform(uint32_t low, uint32_t high);

    static uint64_t i64RandomUniform();
    /// In [0, n].
    static uint64_t i64RandomUniform(uint64_t n);
    static uint64_t i64RandomUniform(uint64_t low, uint64_t high);

    /// In [0, 1].
    static double dRandomUniform1();
    /// In [0, 1).
    static double dRandomUniform2();
    /// In (0, 1].
    static double dRandomUniform3();
    /// In (0, 1).
    static double dRandomUniform4();

    // Weighted choice: the index or entry that was drawn, or the first one when no weight is positive.
    // `stride` is the distance between two weights in bytes, so that they may lie inside an array of records.
    static uint32_t i32RandomUniformSelect(const uint32_t* weights, uint32_t count, int stride);
    static uint32_t i32RandomUniformSelect(const std::vector<uint32_t>& weights);
    static std::map<int, uint32_t>::const_iterator i32RandomUniformSelect(const std::map<int, uint32_t>& weights);
    static uint32_t i64RandomUniformSelect(const uint64_t* weights, uint32_t count, int stride);
    static uint32_t i64RandomUniformSelect(const std::vector<uint64_t>& weights);
    static std::map<int, uint64_t>::const_iterator i64RandomUniformSelect(const std::map<int, uint64_t>& weights);
};

} // namespace qel
