/*
 * Packs bytes into a zlib stream in one call and unpacks such a stream under a caller-set size
 * limit. compress() reports failure as an empty vector, while inflate() returns a Result with a
 * message. Each builds its own z_stream, so calls share no state.
 */
#include "platform/data/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

namespace dugout::zlib {

Bytes compress(std::span<const std::uint8_t> data, int level) {
    z_stream z{};
    if (deflateInit(&z, std::clamp(level, 0, 9)) != Z_OK) return {};
    // deflateBound gives the worst-case size for this stream's settings, so it must follow
    // deflateInit; with that much room one Z_FINISH call can end the stream.
    Bytes out(deflateBound(&z, static_cast<uLong>(data.size())));
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return rc == Z_STREAM_END ? out : Bytes{};
}

Result<Bytes> inflate(std::span<const std::uint8_t> stream, std::size_t maxOutput) {
    if (stream.size() > std::numeric_limits<uInt>::max()) return Result<Bytes>::failure("zlib: input too large");
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return Result<Bytes>::failure("zlib: cannot start");
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());

    Bytes out;
    constexpr std::size_t kStep = 64 * 1024;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (out.size() > maxOutput) break;
        std::size_t have = out.size();
        // With maxOutput 10 the first step has room for 11 bytes; if all 11 arrive, the next turn
        // leaves the loop and the size check below refuses them.
        std::size_t room = std::min(kStep, maxOutput + 1 - have);  // one byte past the limit shows overflow
        out.resize(have + room);
        z.next_out = out.data() + have;
        z.avail_out = static_cast<uInt>(room);
        rc = ::inflate(&z, Z_NO_FLUSH);
        out.resize(have + (room - z.avail_out));
        if (rc == Z_STREAM_END) break;
        // No progress with no input left means the stream stopped before its end marker.
        if (rc == Z_BUF_ERROR && z.avail_in == 0) {
            inflateEnd(&z);
            return Result<Bytes>::failure("zlib: stream is truncated");
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            std::string why = z.msg ? z.msg : "damaged stream";
            inflateEnd(&z);
            return Result<Bytes>::failure("zlib: " + why);
        }
    }
    std::size_t rest = z.avail_in;
    inflateEnd(&z);
    // Checked before the trailing bytes, because a stream stopped at the limit usually has unread
    // input too.
    if (out.size() > maxOutput) return Result<Bytes>::failure("zlib: output exceeds " + std::to_string(maxOutput));
    if (rest != 0) return Result<Bytes>::failure("zlib: trailing bytes after the stream");
    return Result<Bytes>::success(std::move(out));
}

}  // namespace dugout::zlib
