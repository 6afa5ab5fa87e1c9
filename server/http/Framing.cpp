/*
 * Walks a request's headers once, counting those that frame its body and keeping the last value of
 * each kind, then picks a refusal from the counts and values, or none.
 */
#include "server/http/Framing.h"

#include <microhttpd.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace server {
namespace {

struct Framing {
    int lengths = 0;
    int encodings = 0;
    std::string_view length;
    std::string_view encoding;
};

bool isChunked(std::string_view encoding) {
    // The whole value must match, in any case: "Chunked" passes, "gzip, chunked" does not.
    return std::ranges::equal(encoding, std::string_view("chunked"),
                              [](unsigned char given, char letter) { return std::tolower(given) == letter; });
}

MHD_Result countFraming(void* framing, MHD_ValueKind /*kind*/, const char* name, const char* value) {
    auto& found = *static_cast<Framing*>(framing);
    if (::strcasecmp(name, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0) {
        ++found.lengths;
        found.length = value;
    } else if (::strcasecmp(name, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0) {
        ++found.encodings;
        found.encoding = value;
    }
    return MHD_YES;
}

} // namespace

std::optional<int> refusalByFraming(MHD_Connection* connection, uint64_t largestBody) {
    // The library itself refuses a length that is not a number, or does not fit in 64 bits.
    Framing framing;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, &countFraming, &framing);
    // Repeats count even when they agree: two equal lengths make 2, as does one length beside
    // "chunked".
    if (framing.lengths + framing.encodings > 1 || (framing.encodings == 1 && !isChunked(framing.encoding)))
        return MHD_HTTP_BAD_REQUEST;
    uint64_t length = 0;
    const auto [end, error] =
        std::from_chars(framing.length.data(), framing.length.data() + framing.length.size(), length);
    // Without a Content-Length the parse fails on empty text, so its error matters only when there
    // is one. A chunked body passes unmeasured here; Exchange::take bounds it as it arrives.
    if (framing.lengths == 1 && (error != std::errc() || length > largestBody))
        return MHD_HTTP_CONTENT_TOO_LARGE;
    return std::nullopt;
}

} // namespace server
