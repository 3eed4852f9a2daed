// The binary object encoding of the binary message format and of effect frame-data files.
//
// Decoding is bounded: a length beyond the bytes that remain, a reference to an entry that does not
// exist, nesting beyond the depth limit (in the value as built, references followed), or references that
// would copy out more values or text than the budget are errors, and so is running out of memory, so a
// damaged or hostile stream costs at most a bounded amount of memory and time. Texts, class definitions
// and referenced values are read once and shared while reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/data/Result.h"
#include "platform/data/Value.h"

namespace dugout::amf3 {

struct Limits {
    int maxDepth = 128;
    // Values produced in total, counting each copy that a reference makes.
    std::size_t maxValues = 4'000'000;
    // Bytes of text (member names included) and byte arrays produced in total, likewise.
    std::size_t maxBytes = 256u << 20;
};

// One value from the start of the bytes; trailing bytes are ignored, as a frame holds one value, and
// `consumed`, when given, receives how many bytes the value took.
// Objects (typed, anonymous or dictionaries) become objects, arrays their dense elements followed by
// their named members (an array with named members becomes an object whose dense elements take the
// keys "0", "1", ...), vectors arrays, XML its text, byte arrays Bytes and dates Date. A reference to an
// object still being read (a cycle) reads as null.
Result<Value> decode(std::span<const std::uint8_t> bytes, const Limits& limits = {}, std::size_t* consumed = nullptr);

// Integers of 29 bits are written as integers and other numbers as doubles; objects as anonymous
// dynamic objects sharing one trait entry; repeated strings by reference. An empty member name cannot
// be written in a dynamic object and is left out.
std::vector<std::uint8_t> encode(const Value& value);

}  // namespace dugout::amf3
