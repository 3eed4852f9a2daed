/*
 * Keeps images as unpadded rows of RGBA bytes and converts them from and to PNG and JPEG. decode()
 * gets the size from peekSize() before any pixels are read, checks the chunk lengths of a PNG,
 * then passes the bytes to PngReader or, failing that, to SDL_image. The pixel methods rely on
 * pixels_ holding exactly width * height * 4 bytes, which the constructor and adopt() establish.
 * Colours come in and go out as 0xAARRGGBB numbers but are stored in the order R, G, B, A.
 */
#include "platform/display/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/display/PngReader.h"

namespace dugout {

Bitmap::Bitmap(int width, int height, std::uint32_t argb) {
    // A side of zero or less leaves the default members, an empty bitmap of 0 x 0.
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // The alpha moves from the top of the number to the last byte: 0x80FF4020 is stored as FF 40
    // 20 80.
    const std::uint8_t px[4] = {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                                static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], px, 4);
}

Bitmap Bitmap::adopt(int width, int height, std::vector<std::uint8_t> rgba) {
    Bitmap out;
    // A buffer of the wrong length is refused here because pixel(), setPixel() and blit() index by
    // width and height alone.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return out;
    out.width_ = width;
    out.height_ = height;
    out.pixels_ = std::move(rgba);
    return out;
}

std::uint32_t Bitmap::pixel(int x, int y) const {
    // Negative coordinates must be turned away before the cast to size_t, which would make them
    // huge offsets.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

void Bitmap::setPixel(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = static_cast<std::uint8_t>(argb >> 16);
    p[1] = static_cast<std::uint8_t>(argb >> 8);
    p[2] = static_cast<std::uint8_t>(argb);
    p[3] = static_cast<std::uint8_t>(argb >> 24);
}

void Bitmap::blit(const Bitmap& source, int x, int y) {
    // The overlap in this bitmap's coordinates. A source 40 wide at x = -10 on a bitmap 100 wide
    // gives x0 = 0 and x1 = 30, so 30 pixels are copied starting at source column x0 - x = 10.
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width_, x + source.width_), y1 = std::min(height_, y + source.height_);
    if (x1 <= x0 || y1 <= y0) return;
    for (int row = y0; row < y1; ++row) {
        const std::uint8_t* from = &source.pixels_[(static_cast<std::size_t>(row - y) * source.width_ + (x0 - x)) * 4];
        std::uint8_t* to = &pixels_[(static_cast<std::size_t>(row) * width_ + x0) * 4];
        // A plain copy, alpha included: transparent source pixels replace what was there and
        // nothing is blended.
        std::memcpy(to, from, static_cast<std::size_t>(x1 - x0) * 4);
    }
}

namespace {

// c * a / 255 rounded, as (t + t / 256) / 256 with t = c * a + 128: exact for bytes, without a division.
std::uint8_t timesAlpha(unsigned c, unsigned a) {
    // For c = 200 and a = 128, t is 25728, t >> 8 is 100, and 25828 >> 8 gives 100, the rounded
    // value of 100.39.
    unsigned t = c * a + 128;
    return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
}

#if defined(__SSE2__)
// Two pixels in 16-bit lanes, premultiplied; the alpha lanes are multiplied by 255, which keeps them.
__m128i premultiplyTwo(__m128i px) {
    // _mm_set_epi16 lists the highest lane first, so this marks lanes 7 and 3, the alphas of the
    // two pixels.
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    // The selector 0xFF copies lane 3 of each half over all four lanes of that half, giving each
    // colour its own pixel's alpha.
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, 0xFF), 0xFF);
    alpha = _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
    // The products reach 65153: unsigned 16-bit lanes, shifted logically.
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(px, alpha), _mm_set1_epi16(128));
    // The largest sum is 65153 + 254 = 65407, which still fits a 16-bit lane.
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
#endif

}  // namespace

void Bitmap::premultiply(const std::uint8_t* from, std::uint8_t* to, std::size_t bytes) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // Four pixels a turn, with unaligned loads and stores since the pointers may start anywhere.
    // Each block is loaded whole before it is stored, so working in place is possible.
    for (; i + 16 <= bytes; i += 16) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        __m128i low = premultiplyTwo(_mm_unpacklo_epi8(x, zero)), high = premultiplyTwo(_mm_unpackhi_epi8(x, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_packus_epi16(low, high));
    }
#endif
    // Takes up where the vector loop stopped, or does all the work without SSE2; the rounding is
    // the same in both. Fewer than four bytes left at the end are not touched.
    for (; i + 4 <= bytes; i += 4) {
        unsigned a = from[i + 3];
        to[i] = timesAlpha(from[i], a);
        to[i + 1] = timesAlpha(from[i + 1], a);
        to[i + 2] = timesAlpha(from[i + 2], a);
        to[i + 3] = static_cast<std::uint8_t>(a);
    }
}

namespace {

// The bytes are widened to unsigned before shifting, as a byte promoted to int could be shifted
// into the sign bit.
std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
int be16(const std::uint8_t* p) {
    return (p[0] << 8) | p[1];
}

}  // namespace

std::optional<std::pair<int, int>> Bitmap::peekSize(std::span<const std::uint8_t> b) {
    static constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // After the 8-byte signature come the first chunk's length and its type at offset 12, then
    // width at 16 and height at 20, hence the minimum of 24 bytes.
    if (b.size() >= 24 && std::memcmp(b.data(), kPng, 8) == 0 && std::memcmp(b.data() + 12, "IHDR", 4) == 0) {
        std::uint32_t w = be32(b.data() + 16), h = be32(b.data() + 20);
        // Larger values would turn negative in the int pair.
        if (w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
        return std::pair{static_cast<int>(w), static_cast<int>(h)};
    }
    if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
        std::size_t i = 2;
        // Walks the JPEG segments until a frame header states the size. Every path through the
        // loop either returns or moves i forward, so it ends on damaged data as well.
        while (i + 4 <= b.size()) {
            if (b[i] != 0xFF) return std::nullopt;
            std::uint8_t marker = b[i + 1];
            if (marker == 0xFF) {  // fill byte
                ++i;
                continue;
            }
            // These markers stand alone, with no length field after them.
            if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
                i += 2;
                continue;
            }
            int length = be16(&b[i + 2]);
            // Frame headers lie in C0 to CF, but C4, C8 and CC in that range have other uses.
            bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (sof) {
                if (i + 9 > b.size()) return std::nullopt;
                // After the marker come a two-byte length and one byte of precision, then the
                // height at i + 5 and the width at i + 7, so the pair is read in reverse order.
                return std::pair{be16(&b[i + 7]), be16(&b[i + 5])};
            }
            // The length counts its own two bytes, so a smaller one is damage. A length of 16
            // moves i by 18, onto the next marker.
            if (length < 2) return std::nullopt;
            i += 2 + static_cast<std::size_t>(length);
        }
    }
    return std::nullopt;
}

std::optional<Bitmap> Bitmap::decode(std::span<const std::uint8_t> bytes, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<Bitmap> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    auto size = peekSize(bytes);
    if (!size) return fail("not a PNG or JPEG image");
    if (size->first <= 0 || size->second <= 0 || size->first > kMaxSide || size->second > kMaxSide)
        return fail("image of " + std::to_string(size->first) + " x " + std::to_string(size->second) +
                    " pixels is larger than allowed");
    // A PNG chunk that claims more bytes than the file has left is refused here: the general decoder would read
    // on past the end, taking the missing bytes for zeros up to the length claimed (many seconds for a file of
    // a few hundred bytes).
    if (bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P') {
        // Each chunk has 12 bytes besides its data: length, type and checksum. The loop condition
        // also keeps the subtraction below from wrapping. In a file of 100 bytes the chunk at 8
        // may claim at most 80.
        for (std::size_t at = 8; at + 12 <= bytes.size();) {
            const std::uint32_t length = be32(bytes.data() + at);
            if (length > bytes.size() - at - 12) return fail("damaged image: a chunk runs past the end of the file");
            if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) break;
            at += 12 + length;
        }
    }
    // The pack's own pictures take the quick way; the general decoder reads the same pixels from them.
    if (PngReader::handles(bytes)) {
        std::string why;
        auto read = PngReader::read(bytes, &why);
        if (!read) return fail("damaged image: " + why);
        return read;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), INT32_MAX)));
    if (!rw) return fail(SDL_GetError());
    // The 1 makes SDL_image close rw, on failure too, so no path here frees it.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return fail(std::string("damaged image: ") + IMG_GetError());
    // Most pictures decode as RGBA already and need no converted copy.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        // Freed before the result is checked, so a failed conversion does not leak the loaded
        // surface.
        SDL_FreeSurface(loaded);
        if (!rgba) return fail(SDL_GetError());
    }
    Bitmap out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than width * 4, while a Bitmap has
    // no padding.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(out.data() + static_cast<std::size_t>(row) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

namespace {

// Wraps the bitmap's own pixels without copying them. The surface must be freed before the bitmap
// goes or changes its storage; freeing it leaves the pixels alone.
SDL_Surface* asSurface(const Bitmap& bitmap) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.data()), bitmap.width(), bitmap.height(),
                                              32, bitmap.width() * 4, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

bool Bitmap::writePng(const std::string& path) const {
    if (empty()) return false;
    SDL_Surface* s = asSurface(*this);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool Bitmap::writeJpeg(const std::string& path, int quality) const {
    if (empty()) return false;
    SDL_Surface* s = asSurface(*this);
    if (!s) return false;
    // JPEG stores no alpha, so transparency is lost in the written file.
    bool ok = IMG_SaveJPG(s, path.c_str(), std::clamp(quality, 1, 100)) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace dugout
