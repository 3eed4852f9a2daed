// Reads PNG pictures of 8-bit RGBA rows without interlacing, the form of every page and picture of the
// resource pack, two to three times as fast as the general decoder: the whole stream is inflated in one
// call and the rows are unfiltered a pixel at a time in vector registers. Other PNGs are left to the
// general decoder, which gives the same pixels for these.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/display/Bitmap.h"

namespace dugout {

class PngReader {
public:
    // Whether the header announces such a picture: only then may `read` be asked.
    static bool handles(std::span<const std::uint8_t> bytes);
    // The picture, straight alpha; nothing, and why in `error`, when the file is damaged.
    static std::optional<Bitmap> read(std::span<const std::uint8_t> bytes, std::string* error);
};

}  // namespace dugout
