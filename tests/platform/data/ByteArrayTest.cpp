/*
 * Checks that a byte array reads back what was written, high byte first by default and low byte
 * first on request. Reads and writes share one position, so a test rewinds before reading, and
 * must read in the order it wrote. A failed read gives an empty optional and leaves the position
 * where it was.
 */
#include "platform/data/ByteArray.h"

#include <gtest/gtest.h>

namespace dugout {
namespace {

TEST(ByteArray, WritesAndReadsBackInBothByteOrders) {
    ByteArray b;
    b.writeInt(-2);
    b.writeShort(0x1234);
    b.writeDouble(1.5);
    ASSERT_TRUE(b.writeUTF("球队"));
    b.writeObject(Value::object({{"msg", Value::object({{"si", "PushService.x"}})}}));
    b.writeBoolean(true);
    // -2 is FF FF FF FE in two's complement, followed by the two bytes of the short.
    EXPECT_EQ((ByteArray::Bytes(b.bytes().begin(), b.bytes().begin() + 6)),
              (ByteArray::Bytes{0xFF, 0xFF, 0xFF, 0xFE, 0x12, 0x34}));

    b.setPosition(0);
    EXPECT_EQ(b.readInt(), -2);
    EXPECT_EQ(b.readUnsignedShort(), 0x1234);
    EXPECT_EQ(b.readDouble(), 1.5);
    EXPECT_EQ(b.readUTF(), "球队");
    auto obj = b.readObject();
    ASSERT_TRUE(obj.has_value());
    EXPECT_EQ((*obj)["msg"]["si"].asString(), "PushService.x");
    EXPECT_EQ(b.readBoolean(), true);
    EXPECT_EQ(b.bytesAvailable(), 0u);

    ByteArray little;
    little.setLittleEndian(true);
    little.writeUnsignedInt(0x01020304);
    EXPECT_EQ(little.bytes(), (ByteArray::Bytes{4, 3, 2, 1}));
    little.setPosition(0);
    EXPECT_EQ(little.readUnsignedInt(), 0x01020304u);
}

TEST(ByteArray, AReadPastTheEndFailsAndKeepsThePosition) {
    ByteArray b(ByteArray::Bytes{0x00, 0x05, 'a', 'b', 0x0A});
    EXPECT_FALSE(b.readUTF().has_value());  // claims five bytes, holds three
    EXPECT_EQ(b.position(), 0u);
    EXPECT_FALSE(b.readDouble().has_value());
    EXPECT_EQ(b.position(), 0u);
    b.setPosition(4);
    EXPECT_FALSE(b.readObject().has_value());  // an object marker with nothing behind it
    EXPECT_EQ(b.position(), 4u);
    EXPECT_FALSE(b.readBytes(2).has_value());
    EXPECT_EQ(b.readUnsignedByte(), 0x0A);
    EXPECT_FALSE(b.readByte().has_value());
    // A position past the end is clamped to the size, here 5.
    b.setPosition(99);
    EXPECT_EQ(b.position(), 5u);
    // The length prefix has two bytes and can state at most 65535, so this text is refused and
    // nothing is appended.
    EXPECT_FALSE(b.writeUTF(std::string(70000, 'x')));
    EXPECT_EQ(b.size(), 5u);
}

}  // namespace
}  // namespace dugout
