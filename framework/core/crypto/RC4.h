#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qel {

/// The RC4 stream cipher. Enciphering and deciphering are the same, and the key stream runs on from call to call.
class RC4 {
public:
    explicit RC4(std::string_view key) { init(key); }

    /// Starts the key stream anew. An empty key counts as one zero byte.
    void init(std::string_view key);
    void crypt(std::span<char> data);
    /// `in` and `out` may be the same string.
    void crypt(const std::string& in, std::string& out);

private:
    static constexpr size_t kStateSize = 256;

    std::array<uint8_t, kStateSize> m_state{};
    uint8_t m_i = 0;
    uint8_t m_j = 0;
};

} // namespace qel
