#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace qel {

/// The MD5 digest of bytes that are fed in piece by piece.
class MD5 {
public:
    static constexpr size_t kDigestSize = 16;

    /// The 16 bytes of the digest.
    [[nodiscard]] static std::string digest(std::string_view data);
    /// The digest as 32 upper-case hexadecimal digits.
    [[nodiscard]] static std::string hexDigest(std::string_view data);

    MD5();

    /// Starts anew, which is needed after `final`.
    void init();
    void update(std::string_view data);
    /// Makes `out` the digest, raw or as upper-case hexadecimal digits, and clears the context.
    void final(std::string& out, bool hex);

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_context;
};

} // namespace qel
