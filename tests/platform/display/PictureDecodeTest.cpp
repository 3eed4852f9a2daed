/*
 * Writes PNG files byte by byte, so that a test can choose the row filters, extra chunks and
 * damage, then checks what Bitmap::decode makes of them. writePng builds on chunk, put32, crc32
 * and paeth, and sample supplies repeatable pixels. Sound files must give back the exact pixels,
 * damaged ones an error that says so. The last test checks Bitmap::premultiply against plain
 * integer arithmetic.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/assets/AssetManager.h"
#include "platform/data/Zlib.h"
#include "platform/display/Bitmap.h"

namespace dugout {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The CRC-32 that PNG uses, one bit at a time. 0u - (c & 1u) is all ones when the low bit is set
// and zero otherwise, so the polynomial is mixed in without a branch.
std::uint32_t crc32(const std::uint8_t* data, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// PNG stores integers with the highest byte first: 300 goes out as 0, 0, 1, 44.
void put32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the data alone, while the checksum covers type and data. type must hold at
// least four characters, as exactly four are copied.
void chunk(Bytes& out, const char* type, const Bytes& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    // An index rather than a pointer, because the inserts below may move the vector's storage.
    std::size_t from = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + from, out.size() - from));
}

// Picks whichever of left, above and upper left is closest to a + b - c. For 10, 20, 12 the
// estimate is 18, the distances are 8, 2 and 6, and 20 wins. Ties go to a, then b; a decoder
// breaks them in the same order, so changing it would corrupt rows.
int paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// A PNG written by the book: `channels` 4 (RGBA) or 3 (RGB, from the bitmap's colours), row y stored
// with the filter filters[y % size]. `rows` cuts the image data short, `filterByte` forces one row's.
struct PngSpec {
    int channels = 4;
    // Must not be empty: the row number is taken modulo its size.
    std::vector<int> filters{0, 1, 2, 3, 4};
    std::vector<std::pair<std::string, Bytes>> before;  // chunks put between IHDR and IDAT
    // Upper bound on the number of IDAT chunks; must not be zero, since the stream size is divided
    // by it.
    std::size_t idatPieces = 3;
};

Bytes writePng(const Bitmap& picture, const PngSpec& spec) {
    const int w = picture.width(), h = picture.height(), bpp = spec.channels;
    const std::size_t stride = static_cast<std::size_t>(w) * bpp;
    // The row above the first one counts as all zeros, which is how prior starts.
    Bytes raw, prior(stride, 0), row(stride);
    for (int y = 0; y < h; ++y) {
        // Bitmap pixels are four bytes each. With three channels only the first three are copied,
        // so alpha is dropped.
        for (int x = 0; x < w; ++x)
            std::memcpy(&row[static_cast<std::size_t>(x) * bpp],
                        picture.data() + (static_cast<std::size_t>(y) * w + x) * 4, static_cast<std::size_t>(bpp));
        int filter = spec.filters[static_cast<std::size_t>(y) % spec.filters.size()];
        raw.push_back(static_cast<std::uint8_t>(filter));
        for (std::size_t i = 0; i < stride; ++i) {
            // The neighbours are taken a whole pixel back, not a byte, so each channel is
            // predicted from itself. Left of the first pixel they are 0.
            int a = i >= static_cast<std::size_t>(bpp) ? row[i - bpp] : 0, b = prior[i];
            int c = i >= static_cast<std::size_t>(bpp) ? prior[i - bpp] : 0;
            int predicted = filter == 1   ? a
                            : filter == 2 ? b
                            : filter == 3 ? (a + b) / 2
                            : filter == 4 ? paeth(a, b, c)
                                          : 0;
            // The difference wraps modulo 256: 5 predicted as 10 is stored as 251, and adding 10
            // back gives 5.
            raw.push_back(static_cast<std::uint8_t>(row[i] - predicted));
        }
        // Prediction uses the original bytes of the row above, not its filtered ones.
        prior = row;
    }
    Bytes stream = zlib::compress(raw);
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    put32(header, static_cast<std::uint32_t>(w));
    put32(header, static_cast<std::uint32_t>(h));
    // Eight bits per channel, colour type 6 for RGBA or 2 for RGB, then the standard compression
    // and filter methods and no interlacing.
    header.insert(header.end(), {8, static_cast<std::uint8_t>(bpp == 4 ? 6 : 2), 0, 0, 0});
    chunk(out, "IHDR", header);
    for (const auto& [type, data] : spec.before) chunk(out, type.c_str(), data);
    // Rounded up by adding one, so the step is never zero: 100 bytes in 3 pieces go out as 34, 34
    // and 32.
    std::size_t piece = stream.size() / spec.idatPieces + 1;
    for (std::size_t at = 0; at < stream.size(); at += piece)
        chunk(out, "IDAT",
              Bytes(stream.begin() + static_cast<std::ptrdiff_t>(at),
                    stream.begin() + static_cast<std::ptrdiff_t>(std::min(stream.size(), at + piece))));
    chunk(out, "IEND", {});
    return out;
}

// Every alpha from clear to opaque, colours that make each filter's prediction wrap around.
Bitmap sample(int w, int h) {
    Bitmap b(w, h);
    // A fixed seed makes equal sizes give equal pictures; a test below calls sample(300, 40) twice
    // and compares the two.
    std::mt19937 rng(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t alpha = (x + y) % 3 == 0 ? 255u : (x + y) % 3 == 1 ? 0u : rng() & 0xFF;
            std::uint32_t rgb = (x * 37 + y * 11) % 4 == 0
                                    ? rng() & 0xFFFFFF
                                    : (((x * 40u) & 0xFF) << 16) | (((y * 50u) & 0xFF) << 8) | 0xF0u;
            b.setPixel(x, y, alpha << 24 | rgb);
        }
    return b;
}

bool samePixels(const Bitmap& a, const Bitmap& b) {
    // The sizes are compared first, so memcmp runs only over buffers of equal length. Colours
    // under zero alpha count too.
    return a.width() == b.width() && a.height() == b.height() && std::memcmp(a.data(), b.data(), a.bytes().size()) == 0;
}

TEST(PictureDecode, EveryRowFilterGivesBackThePixelsWritten) {
    const Bitmap picture = sample(37, 23);  // an odd width: rows that fill no vector register evenly
    struct Case {
        const char* what;
        std::vector<int> filters;
    };
    const Case cases[] = {{"none", {0}},    {"sub", {1}},   {"up", {2}},
                          {"average", {3}}, {"paeth", {4}}, {"mixed", {4, 3, 2, 1, 0, 3, 4}}};
    for (const Case& c : cases) {
        PngSpec spec;
        spec.filters = c.filters;
        spec.before = {{"tEXt", {'k', 0, 'v'}}};  // passed over
        std::string error;
        auto decoded = Bitmap::decode(writePng(picture, spec), &error);
        ASSERT_TRUE(decoded) << c.what << ": " << error;
        EXPECT_TRUE(samePixels(*decoded, picture)) << c.what;
    }

    // What the general encoder writes, with its own choice of filters, reads back the same way.
    auto path = std::filesystem::temp_directory_path() / ("dugout-decode-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(sample(300, 40).writePng(path.string()));
    auto written = AssetManager::readFile(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(written);
    auto decoded = Bitmap::decode(*written);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(samePixels(*decoded, sample(300, 40)));

    // Other PNGs still decode: RGB rows come out opaque.
    PngSpec rgb;
    rgb.channels = 3;
    auto opaque = Bitmap::decode(writePng(picture, rgb));
    ASSERT_TRUE(opaque);
    EXPECT_EQ(opaque->pixel(5, 3), picture.pixel(5, 3) | 0xFF000000u);
}

TEST(PictureDecode, DamagedImageDataIsRefused) {
    const Bitmap picture = sample(16, 12);
    const Bytes good = writePng(picture, {});
    ASSERT_TRUE(Bitmap::decode(good));
    // The first IDAT chunk: after the signature and IHDR.
    const std::size_t idat = 8 + 12 + 13;
    // The 33 bytes before it are 8 of signature, 12 of length, type and checksum, and 13 of IHDR
    // data. The type follows the chunk's four length bytes.
    ASSERT_EQ(std::memcmp(good.data() + idat + 4, "IDAT", 4), 0);

    auto withChecksums = [](Bytes png) {  // recomputes every chunk's checksum after an edit
        // Walks from chunk to chunk by their length fields, so it suits only files whose lengths
        // are intact. Without it an edited file could be refused for its checksum alone, before
        // the check under test is reached.
        for (std::size_t at = 8; at + 12 <= png.size();) {
            std::uint32_t length =
                (std::uint32_t{png[at]} << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
            std::uint32_t c = crc32(png.data() + at + 4, length + 4);
            for (int k = 0; k < 4; ++k) png[at + 8 + length + k] = static_cast<std::uint8_t>(c >> (24 - 8 * k));
            at += 12 + length;
        }
        return png;
    };
    Bytes badChecksum = good;
    // Eight bytes of length and type and the two-byte zlib header come first, so this hits the
    // first byte of compressed data.
    badChecksum[idat + 10] ^= 0x40;
    Bytes badStream = withChecksums(badChecksum);
    Bytes cutData(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(idat + 20));
    PngSpec shortRows;
    Bitmap fewer = sample(16, 11);
    Bytes tooLittle = writePng(fewer, shortRows);
    // Skips the signature, then IHDR's length and type, to reach the lowest byte of the height.
    tooLittle[8 + 8 + 7] = 12;  // IHDR says 12 rows; 11 are stored
    tooLittle = withChecksums(tooLittle);
    PngSpec unknownFilter;
    // PNG defines row filters 0 to 4. Here every third row is marked 7.
    unknownFilter.filters = {0, 0, 7};
    PngSpec unknownCritical;
    // An upper-case first letter marks a chunk as critical, so a decoder that does not know it
    // must give up; the lower-case t of tEXt allowed skipping.
    unknownCritical.before = {{"ZZZZ", {1, 2, 3}}};
    // A chunk that claims a gigabyte in a file of a few hundred bytes (read on past the end, it took the
    // general decoder half a minute).
    PngSpec rgb;
    rgb.channels = 3;
    Bytes pastTheEnd = writePng(picture, rgb);
    // Overwrites the length field with 3C 3D 3E 3F, just over a thousand million bytes.
    for (int k = 0; k < 4; ++k)
        pastTheEnd[idat + static_cast<std::size_t>(k)] = std::uint8_t{0x3C} + static_cast<std::uint8_t>(k);
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"a chunk failing its checksum", badChecksum},
        {"image data that does not inflate", badStream},
        {"image data cut off", cutData},
        {"fewer rows than the header says", tooLittle},
        {"a row of an unknown filter", writePng(picture, unknownFilter)},
        {"a chunk that may not be skipped", writePng(picture, unknownCritical)},
        {"a chunk longer than the file", pastTheEnd},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Bitmap::decode(c.bytes, &error)) << c.what;
        EXPECT_NE(error.find("damaged"), std::string::npos) << c.what << ": " << error;
    }
}

TEST(PictureDecode, PremultiplyingRoundsEveryColourAndAlphaExactly) {
    // Every colour byte against every alpha, and a length that leaves a tail after the vector steps.
    Bytes straight;
    // The colour is the high byte and alpha the low one. Stopping two short leaves colour 255 with
    // alpha 254 and 255 out of the first channel, but the second, 255 - c, covers them at c = 0.
    for (int pixel = 0; pixel < 256 * 256 - 2; ++pixel) {
        auto c = static_cast<std::uint8_t>(pixel >> 8), a = static_cast<std::uint8_t>(pixel);
        straight.insert(straight.end(),
                        {c, static_cast<std::uint8_t>(255 - c), static_cast<std::uint8_t>(c ^ 0x5A), a});
    }
    Bytes out(straight.size());
    Bitmap::premultiply(straight.data(), out.data(), straight.size());
    for (std::size_t i = 0; i < straight.size(); ++i) {
        unsigned alpha = straight[i | 3];
        // i | 3 is the alpha byte of the same pixel, and alpha itself passes unchanged. Adding 127
        // rounds to nearest: 3 at alpha 128 is 384 / 255 = 1.51, and (384 + 127) / 255 gives 2.
        unsigned expected = (i & 3) == 3 ? alpha : (straight[i] * alpha + 127) / 255;
        ASSERT_EQ(out[i], expected) << "byte " << i << " of colour " << int{straight[i]} << " alpha " << alpha;
    }
    // Has to come last, as it overwrites the input that the loop above compares against.
    Bitmap::premultiply(straight.data(), straight.data(), straight.size());  // in place
    EXPECT_EQ(straight, out);
}

}  // namespace
}  // namespace dugout
