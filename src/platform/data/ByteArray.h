// A byte buffer with a read and write position, for binary files and message frames: integers and
// reals in big-endian order (little-endian on request), length-prefixed UTF-8 text and AMF3 values.
//
// Reads are checked: one that would pass the end returns nullopt and leaves the position where it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Value.h"

namespace dugout {

class ByteArray {
public:
    using Bytes = std::vector<std::uint8_t>;

    ByteArray() = default;
    explicit ByteArray(Bytes bytes) : bytes_(std::move(bytes)) {}

    const Bytes& bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }
    std::size_t position() const { return pos_; }
    void setPosition(std::size_t p) { pos_ = p < bytes_.size() ? p : bytes_.size(); }
    std::size_t bytesAvailable() const { return bytes_.size() - pos_; }
    void setLittleEndian(bool little) { little_ = little; }
    void clear();

    std::optional<std::uint8_t> readUnsignedByte();
    std::optional<std::int8_t> readByte();
    std::optional<bool> readBoolean();
    std::optional<std::int16_t> readShort();
    std::optional<std::uint16_t> readUnsignedShort();
    std::optional<std::int32_t> readInt();
    std::optional<std::uint32_t> readUnsignedInt();
    std::optional<float> readFloat();
    std::optional<double> readDouble();
    // Text after an unsigned 16-bit length.
    std::optional<std::string> readUTF();
    std::optional<std::string> readUTFBytes(std::size_t length);
    std::optional<Bytes> readBytes(std::size_t length);
    // One AMF3 value; a damaged value leaves the position where it was.
    std::optional<Value> readObject();

    // Writes at the position, over what is there, growing the buffer as needed.
    void writeByte(std::uint8_t v);
    void writeBoolean(bool v) { writeByte(v ? 1 : 0); }
    void writeShort(std::int16_t v);
    void writeInt(std::int32_t v);
    void writeUnsignedInt(std::uint32_t v);
    void writeFloat(float v);
    void writeDouble(double v);
    // False, writing nothing, for text longer than 65535 bytes.
    bool writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view text);
    void writeBytes(std::span<const std::uint8_t> bytes);
    void writeObject(const Value& value);

private:
    bool take(std::size_t n, std::uint64_t& out);
    void put(std::uint64_t v, std::size_t n);

    Bytes bytes_;
    std::size_t pos_ = 0;
    bool little_ = false;
};

}  // namespace dugout
