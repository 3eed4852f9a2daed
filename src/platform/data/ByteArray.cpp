/*
 * Turns typed reads and writes into byte moves at a single shared position, which both directions
 * advance. Integers and reals go through take and put, the two places where byte order matters;
 * text and byte runs are copied as they are, and object values are handed to the amf3 codec. The
 * position must never exceed the buffer size, because the count of available bytes is an unsigned
 * subtraction that would otherwise wrap to a huge number. Switching byte order affects later calls
 * only, so reader and writer must agree on it.
 */
#include "platform/data/ByteArray.h"

#include <bit>
#include <cstring>

#include "platform/data/Amf3.h"

namespace dugout {

// The chosen byte order survives a clear; only the contents and position are reset.
void ByteArray::clear() {
    bytes_.clear();
    pos_ = 0;
}

// Assembles n bytes, at most 8, into the low end of out. Bytes 01 02 give 0x0102 (258) in
// big-endian order and 0x0201 (513) in little-endian. On failure neither out nor the position is
// touched, so callers must test the result before using out.
bool ByteArray::take(std::size_t n, std::uint64_t& out) {
    if (bytesAvailable() < n) return false;
    out = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::uint64_t b = bytes_[pos_ + i];
        out |= little_ ? b << (8 * i) : b << (8 * (n - 1 - i));
    }
    pos_ += n;
    return true;
}

void ByteArray::put(std::uint64_t v, std::size_t n) {
    // Only ever grows: a write in the middle replaces n bytes and keeps the tail after them.
    if (bytes_.size() < pos_ + n) bytes_.resize(pos_ + n);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t shift = little_ ? 8 * i : 8 * (n - 1 - i);
        bytes_[pos_ + i] = static_cast<std::uint8_t>(v >> shift);
    }
    pos_ += n;
}

std::optional<std::uint8_t> ByteArray::readUnsignedByte() {
    std::uint64_t v;
    if (!take(1, v)) return std::nullopt;
    return static_cast<std::uint8_t>(v);
}
std::optional<std::int8_t> ByteArray::readByte() {
    auto v = readUnsignedByte();
    if (!v) return std::nullopt;
    return static_cast<std::int8_t>(*v);
}
std::optional<bool> ByteArray::readBoolean() {
    auto v = readUnsignedByte();
    if (!v) return std::nullopt;
    return *v != 0;
}
std::optional<std::uint16_t> ByteArray::readUnsignedShort() {
    std::uint64_t v;
    if (!take(2, v)) return std::nullopt;
    return static_cast<std::uint16_t>(v);
}
// Sign comes from reinterpreting the 16 bits: FF FE reads as 65534 unsigned and becomes -2 here.
std::optional<std::int16_t> ByteArray::readShort() {
    auto v = readUnsignedShort();
    if (!v) return std::nullopt;
    return static_cast<std::int16_t>(*v);
}
std::optional<std::uint32_t> ByteArray::readUnsignedInt() {
    std::uint64_t v;
    if (!take(4, v)) return std::nullopt;
    return static_cast<std::uint32_t>(v);
}
std::optional<std::int32_t> ByteArray::readInt() {
    auto v = readUnsignedInt();
    if (!v) return std::nullopt;
    return static_cast<std::int32_t>(*v);
}
std::optional<float> ByteArray::readFloat() {
    auto v = readUnsignedInt();
    if (!v) return std::nullopt;
    return std::bit_cast<float>(*v);
}
std::optional<double> ByteArray::readDouble() {
    std::uint64_t v;
    if (!take(8, v)) return std::nullopt;
    return std::bit_cast<double>(v);
}

std::optional<std::string> ByteArray::readUTFBytes(std::size_t length) {
    // Checked before the string is built, so an oversized length from a damaged file allocates
    // nothing.
    if (bytesAvailable() < length) return std::nullopt;
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return s;
}

std::optional<std::string> ByteArray::readUTF() {
    std::size_t start = pos_;
    auto n = readUnsignedShort();
    if (!n) return std::nullopt;
    auto s = readUTFBytes(*n);
    // The length prefix was already consumed, so a prefix of 5 with 3 bytes left must step back
    // over its two bytes.
    if (!s) pos_ = start;
    return s;
}

std::optional<ByteArray::Bytes> ByteArray::readBytes(std::size_t length) {
    if (bytesAvailable() < length) return std::nullopt;
    auto from = bytes_.begin() + static_cast<std::ptrdiff_t>(pos_);
    Bytes out(from, from + static_cast<std::ptrdiff_t>(length));
    pos_ += length;
    return out;
}

std::optional<Value> ByteArray::readObject() {
    std::size_t used = 0;
    auto r = amf3::decode(std::span(bytes_).subspan(pos_), {}, &used);
    if (!r.ok()) return std::nullopt;
    // Advances by what the decoder used, leaving any following data to be read next.
    pos_ += used;
    return std::move(r.value);
}

void ByteArray::writeByte(std::uint8_t v) {
    put(v, 1);
}
void ByteArray::writeShort(std::int16_t v) {
    put(static_cast<std::uint16_t>(v), 2);
}
void ByteArray::writeInt(std::int32_t v) {
    put(static_cast<std::uint32_t>(v), 4);
}
void ByteArray::writeUnsignedInt(std::uint32_t v) {
    put(v, 4);
}
void ByteArray::writeFloat(float v) {
    put(std::bit_cast<std::uint32_t>(v), 4);
}
void ByteArray::writeDouble(double v) {
    put(std::bit_cast<std::uint64_t>(v), 8);
}

bool ByteArray::writeUTF(std::string_view text) {
    // The prefix counts bytes, not characters, and is tested before anything is written.
    if (text.size() > 0xFFFF) return false;
    put(text.size(), 2);
    writeUTFBytes(text);
    return true;
}

void ByteArray::writeUTFBytes(std::string_view text) {
    writeBytes(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void ByteArray::writeBytes(std::span<const std::uint8_t> bytes) {
    if (bytes_.size() < pos_ + bytes.size()) bytes_.resize(pos_ + bytes.size());
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(pos_));
    pos_ += bytes.size();
}

void ByteArray::writeObject(const Value& value) {
    writeBytes(amf3::encode(value));
}

}  // namespace dugout
