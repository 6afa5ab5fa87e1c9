#include "framework/core/crypto/MD5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

namespace qel {
namespace {

// OpenSSL would free itself at exit, under HTTP workers that may still be using it. Only its first call can prevent
// that.
[[maybe_unused]] const int kOpenSslOutlivesWorkers = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);

std::string digestOf(std::string_view data, bool hex) {
    MD5 md5;
    md5.update(data);
    std::string digest;
    md5.final(digest, hex);
    return digest;
}

} // namespace

std::string MD5::digest(std::string_view data) {
    return digestOf(data, false);
}

std::string MD5::hexDigest(std::string_view data) {
    return digestOf(data, true);
}

MD5::MD5() : m_context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    init();
}

void MD5::init() {
    EVP_DigestInit_ex(m_context.get(), EVP_md5(), nullptr);
}

void MD5::update(std::string_view data) {
    EVP_DigestUpdate(m_context.get(), data.data(), data.size());
}

void MD5::final(std::string& out, bool hex) {
    std::array<unsigned char, kDigestSize> bytes{};
    EVP_DigestFinal_ex(m_context.get(), bytes.data(), nullptr);
    EVP_MD_CTX_reset(m_context.get());
    out = hex ? fmt::format("{:02X}", fmt::join(bytes, "")) : std::string(bytes.begin(), bytes.end());
}

} // namespace qel
