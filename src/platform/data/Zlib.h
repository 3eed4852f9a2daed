// zlib streams (two-byte header, deflate data, Adler-32 check): the configuration and language tables,
// effect frame data and the frames of the binary message format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/data/Result.h"

namespace dugout::zlib {

using Bytes = std::vector<std::uint8_t>;

// Larger than any table or frame the game reads; a stream that inflates beyond its limit is refused.
inline constexpr std::size_t kDefaultMaxOutput = 64u << 20;

Bytes compress(std::span<const std::uint8_t> data, int level = 6);

// The whole stream, inflated. A damaged or truncated stream, trailing bytes after its end, and output
// beyond maxOutput are errors; memory never grows past maxOutput plus one step.
Result<Bytes> inflate(std::span<const std::uint8_t> stream, std::size_t maxOutput = kDefaultMaxOutput);

}  // namespace dugout::zlib
