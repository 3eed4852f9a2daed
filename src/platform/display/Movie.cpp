/*
 * Reads and writes a movie file: a four-byte mark, a version byte, a length-prefixed JSON header
 * packed with zlib, then a counted table of named pictures. Decoding checks sizes and counts
 * against limits as it goes and gives up on a broken structure, while unusable numbers in the
 * header fall back to defaults. Reader and put32 are two halves of one little-endian format, and
 * encode must write the fields in the order decode reads them.
 */
#include "platform/display/Movie.h"

#include <zlib.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>

namespace dugout {

// Output grows by chunks of up to 16 KB, checked before they are kept, so a small input that
// unpacks to something huge stops near the limit. Once inflateInit succeeds, each return must be
// preceded by inflateEnd, or zlib's state leaks.
std::optional<std::vector<std::uint8_t>> inflateBounded(std::span<const std::uint8_t> bytes, std::size_t limit) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[16384];
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(std::min<std::size_t>(bytes.size(), UINT32_MAX));
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&z);
            return std::nullopt;
        }
        std::size_t got = sizeof chunk - z.avail_out;
        if (out.size() + got > limit) {
            inflateEnd(&z);
            return std::nullopt;
        }
        out.insert(out.end(), chunk, chunk + got);
        // A call that uses up the last input without giving output still reports Z_OK. If it did
        // give output, the next call makes no progress and its error is caught above.
        if (rc == Z_OK && got == 0 && z.avail_in == 0) {  // truncated stream
            inflateEnd(&z);
            return std::nullopt;
        }
    }
    inflateEnd(&z);
    return out;
}

std::vector<std::uint8_t> deflateBytes(std::span<const std::uint8_t> bytes) {
    // Room for the worst case is made first; compress2 then overwrites size with the length really
    // used. An empty result means failure, as even empty input packs to a few bytes.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

namespace {

// A failed read clears ok for good and moves to the end, so a caller can make several reads in a
// row and check ok once.
struct Reader {
    std::span<const std::uint8_t> b;
    std::size_t at = 0;
    bool ok = true;
    std::uint32_t u32() {
        if (at + 4 > b.size()) return fail();
        // The top byte is widened to unsigned first, since shifting it by 24 as an int could reach
        // the sign bit.
        std::uint32_t v = b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
        at += 4;
        return v;
    }
    std::uint32_t u16() {
        if (at + 2 > b.size()) return fail();
        std::uint32_t v = b[at] | (b[at + 1] << 8);
        at += 2;
        return v;
    }
    std::span<const std::uint8_t> take(std::size_t n) {
        // The second test catches a sum that wraps round where size_t is 32 bits.
        if (at + n > b.size() || at + n < at) {
            fail();
            return {};
        }
        auto s = b.subspan(at, n);
        at += n;
        return s;
    }
    std::uint32_t fail() {
        ok = false;
        at = b.size();
        return 0;
    }
};

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

double num(const nlohmann::json& j, const char* key, double fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    double v = it->get<double>();
    return std::isfinite(v) ? v : fallback;
}

}  // namespace

std::optional<Movie> Movie::decode(std::span<const std::uint8_t> bytes, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<Movie> {
        if (error) *error = why;
        return std::nullopt;
    };
    // Nine bytes hold the mark (4), the version (1) and the header length (4); the reader starts
    // at offset 5, on the length.
    if (bytes.size() < 9 || std::memcmp(bytes.data(), "DGMV", 4) != 0) return fail("not a movie file");
    if (bytes[4] != 1) return fail("a movie of an unknown version");
    Reader r{bytes, 5};
    std::uint32_t headerLength = r.u32();
    auto packed = r.take(headerLength);
    if (!r.ok) return fail("a cut-off movie file");
    auto header = inflateBounded(packed, kMaxHeader);
    if (!header) return fail("a damaged movie header");
    // With exceptions off, bad JSON yields a discarded value, which the is_object test rejects as
    // well.
    nlohmann::json j = nlohmann::json::parse(header->begin(), header->end(), nullptr, false);
    if (!j.is_object()) return fail("a movie header that is not a JSON object");

    Movie m;
    m.fps = num(j, "fps", 24);
    // A rate out of range is replaced, not clamped: 300 gives 24, not 240.
    if (m.fps <= 0 || m.fps > 240) m.fps = 24;
    // Clamped while still a double, because converting one beyond the range of int is undefined.
    m.width = static_cast<int>(std::clamp(num(j, "width", 0), 0.0, 16384.0));
    m.height = static_cast<int>(std::clamp(num(j, "height", 0), 0.0, 16384.0));
    if (auto bg = j.find("background"); bg != j.end() && bg->is_number_integer())
        m.background = static_cast<std::uint32_t>(bg->get<std::int64_t>() & 0xFFFFFF);
    auto frames = j.find("frames");
    if (frames == j.end() || !frames->is_array()) return fail("a movie without frames");
    if (frames->size() > kMaxFrames) return fail("a movie with too many frames");
    for (const auto& f : *frames) {
        std::vector<Layer> layers;
        if (f.is_array()) {
            if (f.size() > kMaxLayers) return fail("a movie frame with too many layers");
            for (const auto& l : f) {
                if (!l.is_object()) continue;
                auto pic = l.find("picture");
                if (pic == l.end() || !pic->is_string()) continue;
                layers.push_back({pic->get<std::string>(), num(l, "x", 0), num(l, "y", 0), num(l, "scaleX", 1),
                                  num(l, "scaleY", 1), num(l, "rotation", 0),
                                  std::clamp(num(l, "alpha", 1), 0.0, 1.0)});
            }
        }
        // A frame that is not an array is kept as an empty one, so later frames hold their
        // positions.
        m.frames.push_back(std::move(layers));
    }
    std::uint32_t count = r.u32();
    if (!r.ok || count > kMaxPictures) return fail("a movie with a damaged picture table");
    std::uint64_t pixels = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t nameLength = r.u16();
        auto name = r.take(nameLength);
        std::uint32_t dataLength = r.u32();
        auto data = r.take(dataLength);
        if (!r.ok) return fail("a cut-off movie picture");
        // Checked from the pictures' headers, before any of them is decoded.
        auto size = Bitmap::peekSize(data);
        if (size && size->first > 0 && size->second > 0)
            pixels += static_cast<std::uint64_t>(size->first) * static_cast<std::uint64_t>(size->second);
        // The 64-bit total runs over all the pictures, so many mid-sized ones reach the limit just
        // as one huge one does.
        if (pixels > kMaxPixels) return fail("a movie whose pictures are larger than allowed");
        // Name and data are copied, so the movie does not depend on the input buffer's lifetime.
        m.pictures.push_back(
            {std::string(name.begin(), name.end()), std::vector<std::uint8_t>(data.begin(), data.end())});
    }
    return m;
}

std::vector<std::uint8_t> Movie::encode() const {
    nlohmann::json j;
    j["fps"] = fps;
    j["width"] = width;
    j["height"] = height;
    if (background) j["background"] = *background;
    // Set even when there are no frames, because decode refuses a header without this array.
    j["frames"] = nlohmann::json::array();
    for (const auto& f : frames) {
        nlohmann::json layers = nlohmann::json::array();
        for (const auto& l : f)
            layers.push_back({{"picture", l.picture},
                              {"x", l.x},
                              {"y", l.y},
                              {"scaleX", l.scaleX},
                              {"scaleY", l.scaleY},
                              {"rotation", l.rotation},
                              {"alpha", l.alpha}});
        j["frames"].push_back(std::move(layers));
    }
    std::string text = j.dump();
    auto packed = deflateBytes(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    std::vector<std::uint8_t> out = {'D', 'G', 'M', 'V', 1};
    put32(out, static_cast<std::uint32_t>(packed.size()));
    out.insert(out.end(), packed.begin(), packed.end());
    put32(out, static_cast<std::uint32_t>(pictures.size()));
    for (const auto& p : pictures) {
        // The name length takes two bytes, low byte first, as u16 reads it: 300 is written as 44,
        // 1.
        out.push_back(static_cast<std::uint8_t>(p.name.size()));
        out.push_back(static_cast<std::uint8_t>(p.name.size() >> 8));
        out.insert(out.end(), p.name.begin(), p.name.end());
        put32(out, static_cast<std::uint32_t>(p.bytes.size()));
        out.insert(out.end(), p.bytes.begin(), p.bytes.end());
    }
    return out;
}

}  // namespace dugout
