/*
 * Compresses and expands raw deflate data with zlib. Both directions share the loop in pump, and a
 * Direction supplies the zlib calls and the reserve factors. The public methods check the input
 * and open the stream; pump then closes it whatever the result.
 */
#include "framework/core/crypto/ZLibUtil.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

namespace qel {
namespace {

// Negative window bits ask zlib for raw deflate; both directions must use the same form.
constexpr int kRawWindowBits = -MAX_WBITS;
constexpr size_t kChunkSize = size_t{16} * 1024;

/// An output of up to this size is reserved with room to spare.
constexpr size_t kGenerousReserveLimit = size_t{256} * 1024;

/// What differs between deflating and inflating.
struct Direction {
    int (*step)(z_streamp, int);
    int flush;
    int (*end)(z_streamp);
    double generousReserve;
    double tightReserve;
};

// Z_FINISH fits because the whole input is present from the first call.
constexpr Direction kDeflating{::deflate, Z_FINISH, deflateEnd, 2, 1.5};
constexpr Direction kInflating{::inflate, Z_NO_FLUSH, inflateEnd, 5, 2};

// When inflating, 50,000 bytes reserve 250,000, but 60,000 would pass the limit at 300,000 and
// reserve 120,000 instead.
size_t expectedSize(const Direction& direction, size_t inputSize) {
    const auto scaled = [inputSize](double factor) {
        return static_cast<size_t>(factor * static_cast<double>(inputSize));
    };
    const size_t generous = scaled(direction.generousReserve);
    return generous <= kGenerousReserveLimit ? generous : scaled(direction.tightReserve);
}

/// Runs an open stream over the input and ends it.
bool pump(z_stream& stream, const Direction& direction, std::string_view in, std::string& out, size_t maxSize) {
    stream.next_in = reinterpret_cast<const Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    std::string result;
    result.reserve(expectedSize(direction, in.size()));
    std::array<char, kChunkSize> chunk;
    int status = Z_OK;
    // A truncated stream ends the loop with a status other than Z_OK once zlib can make no
    // progress. Checking the size after each chunk means the result passes maxSize by one chunk at
    // most.
    while (status == Z_OK && result.size() <= maxSize) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = kChunkSize;
        status = direction.step(&stream, direction.flush);
        result.append(chunk.data(), kChunkSize - stream.avail_out);
    }
    // The end call stands first so that it runs, and frees zlib's memory, even after an error.
    if (direction.end(&stream) != Z_OK || status != Z_STREAM_END || result.size() > maxSize)
        return false;
    out = std::move(result);
    return true;
}

// zlib counts the input in a uInt, so a longer one would be cut short by the cast in pump.
bool fitsOneStream(std::string_view in) {
    return !in.empty() && in.size() <= std::numeric_limits<uInt>::max();
}

} // namespace

bool ZLibUtil::deflate(std::string_view in, std::string& out) {
    z_stream stream{};
    return fitsOneStream(in) &&
           deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kRawWindowBits, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) ==
               Z_OK &&
           pump(stream, kDeflating, in, out, kAnySize);
}

bool ZLibUtil::inflate(std::string_view in, std::string& out, size_t maxSize) {
    z_stream stream{};
    return fitsOneStream(in) && inflateInit2(&stream, kRawWindowBits) == Z_OK &&
           pump(stream, kInflating, in, out, maxSize);
}

} // namespace qel
