// Movies (".swf" files): frame animations stored as data, played full screen or inside a screen.
//
// A movie file is
//   "DGMV"                      4 bytes
//   version                     1 byte, 1
//   header length               4 bytes, little-endian: the compressed header's length
//   header                      zlib stream of a UTF-8 JSON document (below), at most kMaxHeader inflated
//   picture count               4 bytes, little-endian, at most kMaxPictures
//   per picture: name length (2 bytes LE), name (UTF-8), data length (4 bytes LE), PNG or JPEG bytes
//
// The header:
//   {"fps": 24, "width": 1136, "height": 640, "background": 0,
//    "frames": [[{"picture": "crowd", "x": 0, "y": 0, "scaleX": 1, "scaleY": 1, "rotation": 0,
//                 "alpha": 1}, ...], ...]}
// Each frame lists its layers bottom to top; (x, y) is the unturned top left of the scaled picture, which
// turns about its own centre by rotation, in degrees; the numbers after "picture" may be
// left out (defaults as shown). "background" is 0xRRGGBB, or absent for none.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"

namespace dugout {

struct Movie {
    static constexpr std::size_t kMaxHeader = 16u << 20;
    static constexpr std::size_t kMaxPictures = 4096;
    static constexpr std::size_t kMaxFrames = 100000;
    static constexpr std::size_t kMaxLayers = 256;
    // All pictures of a movie together, decoded.
    static constexpr std::uint64_t kMaxPixels = 32ull << 20;

    struct Layer {
        std::string picture;
        double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    };
    struct Picture {
        std::string name;
        std::vector<std::uint8_t> bytes;  // PNG or JPEG
    };

    double fps = 24;
    int width = 0;
    int height = 0;
    std::optional<std::uint32_t> background;
    std::vector<std::vector<Layer>> frames;
    std::vector<Picture> pictures;

    static std::optional<Movie> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    std::vector<std::uint8_t> encode() const;
};

// Inflates a zlib stream, refusing output beyond `limit` bytes.
std::optional<std::vector<std::uint8_t>> inflateBounded(std::span<const std::uint8_t> bytes, std::size_t limit);
std::vector<std::uint8_t> deflateBytes(std::span<const std::uint8_t> bytes);

}  // namespace dugout
