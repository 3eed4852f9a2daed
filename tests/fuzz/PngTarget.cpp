// The picture reader: every downloaded or stored image goes through it before it becomes a texture. The
// chunks' checksums are put right first, so that mutations reach the reader's parsing instead of
// stopping at the first checksum.
#include <zlib.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/display/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> png(data, data + size);
    for (std::size_t at = 8; at + 12 <= png.size();) {
        std::uint32_t length = (std::uint32_t(png[at]) << 24) | (std::uint32_t(png[at + 1]) << 16) |
                               (std::uint32_t(png[at + 2]) << 8) | std::uint32_t(png[at + 3]);
        if (length > png.size() - at - 12) break;
        std::size_t end = at + 8 + length;
        uLong crc = crc32(0, png.data() + at + 4, static_cast<uInt>(length + 4));
        for (int k = 0; k < 4; ++k)
            png[end + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(crc >> (24 - 8 * k));
        at = end + 4;
    }
    (void)dugout::Bitmap::decode(std::span<const std::uint8_t>(png.data(), png.size()));
    return 0;
}
