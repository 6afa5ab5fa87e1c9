/*
 * Shuffles the 256 byte values by the key, then draws one key-stream byte from them per data byte.
 */
#include "framework/core/crypto/RC4.h"

#include <numeric>
#include <utility>

namespace qel {

void RC4::init(std::string_view key) {
    std::iota(m_state.begin(), m_state.end(), uint8_t{0});
    uint8_t j = 0;
    for (size_t i = 0; i < kStateSize; ++i) {
        // The cast wraps the sum at 256, so a negative key char counts the same as its unsigned
        // value.
        j = static_cast<uint8_t>(j + m_state[i] + (key.empty() ? 0 : key[i % key.size()]));
        std::swap(m_state[i], m_state[j]);
    }
    m_i = 0;
    m_j = 0;
}

void RC4::crypt(std::span<char> data) {
    for (char& byte : data) {
        m_j += m_state[++m_i];
        std::swap(m_state[m_i], m_state[m_j]);
        byte = static_cast<char>(byte ^ m_state[(m_state[m_i] + m_state[m_j]) % kStateSize]);
    }
}

void RC4::crypt(const std::string& in, std::string& out) {
    out = in;
    crypt(out);
}

} // namespace qel
