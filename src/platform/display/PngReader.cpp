#include "platform/display/PngReader.h"

#include <libdeflate.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dugout {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kChunkFrame = 12;  // length, type and checksum around a chunk's data

std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool isType(const std::uint8_t* type, const char* name) {
    return std::memcmp(type, name, 4) == 0;
}

// Each row is stored as its differences from a prediction, the filter its first byte names. The
// predictions take the pixel to the left (a), the one above (b) and the one above that (c); the
// first row's "above" is zero. `raw` is the row as stored, `up` the row above as read, and the
// three never overlap.
void unfilterNone(const std::uint8_t* __restrict raw, std::uint8_t* __restrict out, std::size_t n) {
    std::memcpy(out, raw, n);
}

void unfilterUp(const std::uint8_t* __restrict raw, const std::uint8_t* __restrict up, std::uint8_t* __restrict out,
                std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(raw[i] + up[i]);
}

#if defined(__SSE2__)

// A pixel's four bytes in the low lane of a register, and back.
__m128i loadPixel(const std::uint8_t* p) {
    int v;
    std::memcpy(&v, p, 4);
    return _mm_cvtsi32_si128(v);
}
void storePixel(std::uint8_t* p, __m128i x) {
    int v = _mm_cvtsi128_si32(x);
    std::memcpy(p, &v, 4);
}

void unfilterSub(const std::uint8_t* __restrict raw, std::uint8_t* __restrict out, std::size_t n) {
    __m128i a = _mm_setzero_si128();
    for (std::size_t i = 0; i < n; i += 4) {
        a = _mm_add_epi8(a, loadPixel(raw + i));
        storePixel(out + i, a);
    }
}

void unfilterAverage(const std::uint8_t* __restrict raw, const std::uint8_t* __restrict up,
                     std::uint8_t* __restrict out, std::size_t n) {
    const __m128i one = _mm_set1_epi8(1);
    __m128i a = _mm_setzero_si128();
    for (std::size_t i = 0; i < n; i += 4) {
        __m128i b = loadPixel(up + i);
        // (a + b) / 2 rounded down: the rounded-up average less the bit that rounding added.
        __m128i mean = _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), one));
        a = _mm_add_epi8(mean, loadPixel(raw + i));
        storePixel(out + i, a);
    }
}

// The prediction is whichever of a, b and c lies nearest a + b - c, preferring a, then b. Worked in
// 16-bit lanes: |p - a| = |b - c|, |p - b| = |a - c|, |p - c| = |(b - c) + (a - c)|.
void unfilterPaeth(const std::uint8_t* __restrict raw, const std::uint8_t* __restrict up, std::uint8_t* __restrict out,
                   std::size_t n) {
    const __m128i zero = _mm_setzero_si128();
    auto absolute = [&](__m128i x) { return _mm_max_epi16(x, _mm_sub_epi16(zero, x)); };
    __m128i a = zero, c = zero;
    for (std::size_t i = 0; i < n; i += 4) {
        __m128i b = _mm_unpacklo_epi8(loadPixel(up + i), zero);
        __m128i toB = _mm_sub_epi16(b, c), toA = _mm_sub_epi16(a, c);
        __m128i pa = absolute(toB), pb = absolute(toA), pc = absolute(_mm_add_epi16(toB, toA));
        __m128i takeC = _mm_cmpgt_epi16(pb, pc);
        __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
        __m128i bOrC = _mm_or_si128(_mm_and_si128(takeC, c), _mm_andnot_si128(takeC, b));
        __m128i predicted = _mm_or_si128(_mm_and_si128(notA, bOrC), _mm_andnot_si128(notA, a));
        __m128i x = _mm_add_epi8(_mm_packus_epi16(predicted, zero), loadPixel(raw + i));
        storePixel(out + i, x);
        a = _mm_unpacklo_epi8(x, zero);
        c = b;
    }
}

#else

void unfilterSub(const std::uint8_t* __restrict raw, std::uint8_t* __restrict out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(raw[i] + (i >= 4 ? out[i - 4] : 0));
}

void unfilterAverage(const std::uint8_t* __restrict raw, const std::uint8_t* __restrict up,
                     std::uint8_t* __restrict out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        unsigned a = i >= 4 ? out[i - 4] : 0;
        out[i] = static_cast<std::uint8_t>(raw[i] + ((a + up[i]) >> 1));
    }
}

void unfilterPaeth(const std::uint8_t* __restrict raw, const std::uint8_t* __restrict up, std::uint8_t* __restrict out,
                   std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        int a = i >= 4 ? out[i - 4] : 0, b = up[i], c = i >= 4 ? up[i - 4] : 0;
        int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
        int predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        out[i] = static_cast<std::uint8_t>(raw[i] + predicted);
    }
}

#endif

struct DecompressorFree {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

bool PngReader::handles(std::span<const std::uint8_t> b) {
    // The signature, then IHDR of 13 bytes: width, height, depth 8, colour type 6 (RGBA), compression 0,
    // filtering 0, no interlacing.
    return b.size() >= 8 + kChunkFrame + 13 && std::memcmp(b.data(), kSignature, 8) == 0 && be32(b.data() + 8) == 13 &&
           isType(b.data() + 12, "IHDR") && b[24] == 8 && b[25] == 6 && b[26] == 0 && b[27] == 0 && b[28] == 0;
}

std::optional<Bitmap> PngReader::read(std::span<const std::uint8_t> bytes, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<Bitmap> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!handles(bytes)) return fail("not an 8-bit RGBA PNG");
    const std::uint32_t width = be32(bytes.data() + 16), height = be32(bytes.data() + 20);
    if (width == 0 || height == 0 || width > static_cast<std::uint32_t>(Bitmap::kMaxSide) ||
        height > static_cast<std::uint32_t>(Bitmap::kMaxSide))
        return fail("a picture of no size or beyond the largest");

    // The image data is the concatenation of the IDAT chunks, which follow one another. What comes
    // after them is not needed.
    std::vector<std::uint8_t> stream;
    bool inData = false;
    for (std::size_t at = 8;;) {
        if (bytes.size() - at < kChunkFrame) {
            if (inData) break;
            return fail("cut off");
        }
        const std::uint32_t length = be32(bytes.data() + at);
        if (length > bytes.size() - at - kChunkFrame) return fail("cut off");
        const std::uint8_t* type = bytes.data() + at + 4;
        const bool critical = (type[0] & 0x20) == 0;
        if (critical && libdeflate_crc32(0, type, length + 4) != be32(type + 4 + length))
            return fail("a chunk fails its checksum");
        if (isType(type, "IDAT")) {
            stream.insert(stream.end(), type + 4, type + 4 + length);
            inData = true;
        } else if (inData || isType(type, "IEND")) {
            break;
        } else if (critical && !isType(type, "IHDR") && !isType(type, "PLTE")) {
            return fail("a chunk of an unknown kind that may not be skipped");
        }
        at += kChunkFrame + length;
    }
    if (!inData) return fail("no image data");

    // Inflated, each row is its filter byte and then its pixels; they are unfiltered in place, each
    // moved up by the filter bytes before it, so that the buffer becomes the bitmap's own.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    const std::size_t stored = (stride + 1) * height;
    std::vector<std::uint8_t> pixels(stored);
    std::unique_ptr<libdeflate_decompressor, DecompressorFree> inflater(libdeflate_alloc_decompressor());
    if (!inflater) return fail("no memory to inflate the image data");
    std::size_t inflated = 0;
    auto result =
        libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), pixels.data(), stored, &inflated);
    if (result == LIBDEFLATE_INSUFFICIENT_SPACE) return fail("more image data than the picture holds");
    if (result != LIBDEFLATE_SUCCESS) return fail("the image data does not inflate");
    if (inflated != stored) return fail("less image data than the picture holds");
    stream = {};

    std::vector<std::uint8_t> row(stride), zeros(stride, 0);
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* from = pixels.data() + y * (stride + 1);
        const std::uint8_t filter = from[0];
        std::memcpy(row.data(), from + 1, stride);
        std::uint8_t* out = pixels.data() + y * stride;
        const std::uint8_t* up = y > 0 ? out - stride : zeros.data();
        switch (filter) {
            case 0: unfilterNone(row.data(), out, stride); break;
            case 1: unfilterSub(row.data(), out, stride); break;
            case 2: unfilterUp(row.data(), up, out, stride); break;
            case 3: unfilterAverage(row.data(), up, out, stride); break;
            case 4: unfilterPaeth(row.data(), up, out, stride); break;
            default: return fail("a row of an unknown filter");
        }
    }
    pixels.resize(stride * height);
    return Bitmap::adopt(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
}

}  // namespace dugout
