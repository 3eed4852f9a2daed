/*
 * Packs byte vectors with zlib::compress and feeds them to zlib::inflate, whole, damaged, or with
 * an output limit. A refusal has to come with an empty value, so a caller never sees half-inflated
 * data.
 */
#include "platform/data/Zlib.h"

#include <gtest/gtest.h>

#include <string>

namespace dugout {
namespace {

zlib::Bytes bytesOf(const std::string& s) {
    return zlib::Bytes(s.begin(), s.end());
}

TEST(Zlib, CompressesAndInflatesBack) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "球队" + std::to_string(i) + "|";
    zlib::Bytes packed = zlib::compress(bytesOf(text));
    EXPECT_LT(packed.size(), text.size());
    auto r = zlib::inflate(packed);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.value, bytesOf(text));
    auto empty = zlib::inflate(zlib::compress({}));
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty.value.empty());
}

TEST(Zlib, RefusesDamagedTruncatedAndOversizedStreams) {
    const zlib::Bytes good = zlib::compress(bytesOf(std::string(100000, 'a') + "tail"));
    zlib::Bytes flipped = good;
    flipped[flipped.size() / 2] ^= 0x55;
    zlib::Bytes badCheck = good;
    // A zlib stream ends in a four-byte Adler-32 checksum, so this leaves the compressed data
    // intact and spoils only the check.
    badCheck.back() ^= 1;
    zlib::Bytes trailing = good;
    trailing.push_back(0);
    // Dropping three bytes cuts into that checksum, not into the compressed data.
    const zlib::Bytes truncated(good.begin(), good.end() - 3);
    const zlib::Bytes notZlib = bytesOf("plain text, not a stream");
    struct Case {
        const char* name;
        zlib::Bytes stream;
    };
    const Case cases[] = {{"flipped", flipped},     {"adler", badCheck}, {"trailing", trailing},
                          {"truncated", truncated}, {"plain", notZlib},  {"empty", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = zlib::inflate(c.stream);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.value.empty());
    }
}

TEST(Zlib, StopsABombAtTheLimit) {
    const zlib::Bytes bomb = zlib::compress(zlib::Bytes(8u << 20, 0));
    // 8 MiB packed below 16 KiB expands more than 512 times, so input size says nothing useful
    // about output size.
    ASSERT_LT(bomb.size(), 16u * 1024);
    auto refused = zlib::inflate(bomb, 1u << 20);
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.error.find("exceeds"), std::string::npos);
    // Exactly at the limit is fine.
    EXPECT_TRUE(zlib::inflate(bomb, 8u << 20).ok());
}

}  // namespace
}  // namespace dugout
