#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <concepts>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <limits>
#include <random>

namespace qel {

/// The Mersenne Twister on words of 32 or 64 bits: MT19937 or MT19937-64. Not thread-safe; see Random.
template <std::unsigned_integral T>
class MTRandom {
    static constexpr int kWordBits = std::numeric_limits<T>::digits;
    /// Only the published constants are taken from the standard engine, whose state cannot be filled directly.
    using Constants = std::conditional_t<kWordBits == 32, std::mt19937, std::mt19937_64>;
    static constexpr size_t N = Constants::state_size;

public:
    static constexpr size_t M = Constants::shift_size;

    MTRandom() { seed(); }
    explicit MTRandom(T value) { seed(value); }

    /// Fills the state from the system's random device, or from the time where there is none.
    void seed() {
        std::ifstream device("/dev/urandom", std::ios::binary);
        if (device.read(reinterpret_cast<char*>(m_state.data()), sizeof m_state))
            reload();
        else
            seed(hash(std::time(nullptr), std::clock()));
    }

    void seed(T value) {
        for (T k = 0; k < N; ++k) {
            m_state[k] = value;
            value = static_cast<T>(Constants::initialization_multiplier * (value ^ (value >> (kWordBits - 2))) + k + 1);
        }
        reload();
    }

    /// Makes the next N words.
    void reload() {
        for (size_t k = 0; k < N; ++k)
            m_state[k] = twist(m_state[(k + M) % N], m_state[k], m_state[(k + 1) % N]);
        m_next = 0;
    }

    T iRandomUniform() {
        if (m_next >= N)
            reload();
        return hashFunction(m_state[m_next++]);
    }

    /// In [0, 1].
    double dRandomUniform1() { return fraction(kFractionBits) / (range(kFractionBits) - 1); }
    /// In [0, 1).
    double dRandomUniform2() { return fraction(kFractionBits) / range(kFractionBits); }
    /// In (0, 1].
    double dRandomUniform3() { return 1 - dRandomUniform2(); }
    /// In (0, 1).
    double dRandomUniform4() { return (fraction(kOpenFractionBits) + 0.5) / range(kOpenFractionBits); }

    /// A seed made of two clock readings; two calls within one tick still differ.
    static T hash(long time, long ticks) {
        static std::atomic<T> differ;
        return fold(ticks) ^ (fold(time) + differ++);
    }

private:
    static constexpr int kFractionBits = std::min(kWordBits, std::numeric_limits<double>::digits);
    /// Leaves a double room for the added half.
    static constexpr int kOpenFractionBits = std::min(kWordBits, std::numeric_limits<double>::digits - 1);

    static constexpr double range(int bits) { return static_cast<double>(uint64_t{1} << bits); }
    double fraction(int bits) { return static_cast<double>(iRandomUniform() >> (kWordBits - bits)); }

    static T twist(T m, T s0, T s1) {
        constexpr T kLowerBits = (T{1} << Constants::mask_bits) - 1;
        const T mixed = (s0 & ~kLowerBits) | (s1 & kLowerBits);
        return m ^ (mixed >> 1) ^ (s1 & 1 ? static_cast<T>(Constants::xor_mask) : 0);
    }

    /// Tempers a word of the state.
    static T hashFunction(T word) {
        word ^= (word >> Constants::tempering_u) & Constants::tempering_d;
        word ^= (word << Constants::tempering_s) & Constants::tempering_b;
        word ^= (word << Constants::tempering_t) & Constants::tempering_c;
        return word ^ (word >> Constants::tempering_l);
    }

    static T fold(long value) {
        constexpr T kBase = 257;
        T folded = 0;
        for (const uint8_t byte : std::bit_cast<std::array<uint8_t, sizeof value>>(value))
            folded = folded * kBase + byte;
        return folded;
    }

    std::array<T, N> m_state{};
    uint32_t m_next = 0;
};

} // namespace qel
