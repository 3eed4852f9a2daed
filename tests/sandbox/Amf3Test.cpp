// The binary frame codecs against bytes worked out by hand from the encoding's rules.
#include "Amf3.h"
#include "Zlib.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;
using sandbox::Amf3;

// Takes ints because a value such as 0xFF would be a narrowing error in a braced list of signed
// chars. The string keeps its zero bytes, at which a plain C literal would end.
std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) {
        s += static_cast<char>(b);
    }
    return s;
}

// Integers go out seven bits at a time, the high bit saying that more follow: 300 is 2 × 128 + 44,
// hence 0x82, 0x2C. Lengths are shifted left with the low bit set for inline data, so the two
// UTF-8 bytes of "é" give 0x05.
TEST(Amf3, EncodesWhatAServerSends) {
    struct Case {
        json value;
        std::string wire;
    } cases[] = {
        {json{{"a", 1}}, bytes({0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01})},
        {300, bytes({0x04, 0x82, 0x2C})},
        {-1, bytes({0x04, 0xFF, 0xFF, 0xFF, 0xFF})},
        {268435456, bytes({0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0})},  // beyond 29 bits: a double
        {"é", bytes({0x06, 0x05, 0xC3, 0xA9})},
        {json::array({true, nullptr}), bytes({0x09, 0x05, 0x01, 0x03, 0x01})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Amf3::encode(c.value), c.wire) << c.value.dump();
        EXPECT_EQ(Amf3::decode(c.wire), c.value) << c.value.dump();
    }
}

// A clear low bit makes a reference, the remaining bits its index. Strings have a table of their
// own, so 0x00 is the first string, while the object reference 0x02 means index 1, because the
// enclosing array already took index 0.
TEST(Amf3, DecodesReferencesAndSealedTraits) {
    struct Case {
        const char* what;
        std::string wire;
        json value;
    } cases[] = {
        {"string reference", bytes({0x09, 0x05, 0x01, 0x06, 0x05, 'a', 'b', 0x06, 0x00}), json::array({"ab", "ab"})},
        {"sealed member, then its traits by reference",
         bytes({0x09, 0x05, 0x01, 0x0A, 0x13, 0x03, 'P', 0x03, 'x', 0x04, 0x01, 0x0A, 0x01, 0x04, 0x02}),
         json::parse(R"([{"x":1},{"x":2}])")},
        {"object reference", bytes({0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01, 0x0A, 0x02}),
         json::parse(R"([{"a":1},{"a":1}])")},
        {"date as milliseconds", bytes({0x08, 0x01, 0x41, 0xF0, 0, 0, 0, 0, 0, 0}), json(4294967296LL)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Amf3::decode(c.wire), c.value) << c.what;
    }
}

TEST(Amf3, RefusesBrokenInput) {
    std::string deep;
    // Each round opens an array of one element whose only element is the next array; the null
    // appended afterwards closes the innermost, so depth alone is wrong with this input.
    for (int i = 0; i < Amf3::kMaxDepth + 2; ++i) {
        deep += bytes({0x09, 0x03, 0x01});
    }
    deep += bytes({0x01});
    struct Case {
        const char* what;
        std::string wire;
    } cases[] = {
        {"cut short", bytes({0x06, 0x05, 'a'})},
        {"reference to nothing", bytes({0x06, 0x02})},
        {"huge count, no elements", bytes({0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
        {"unknown marker", bytes({0x11})},
        {"nested too deep", deep},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Amf3::decode(c.wire)) << c.what;
    }
}

TEST(Zlib, InflatesWithinItsCeilingOnly) {
    std::string plain(100000, 'z');
    auto packed = sandbox::Zlib::compress(plain);
    EXPECT_EQ(sandbox::Zlib::inflate(packed, plain.size()), plain);
    // The ceiling is inclusive: exactly 100000 bytes pass, and one byte less refuses the whole
    // result rather than returning a shortened one.
    EXPECT_FALSE(sandbox::Zlib::inflate(packed, plain.size() - 1)) << "over the ceiling";
    EXPECT_FALSE(sandbox::Zlib::inflate(packed.substr(0, packed.size() / 2), plain.size())) << "cut short";
    EXPECT_FALSE(sandbox::Zlib::inflate("not zlib", plain.size()));
}

}  // namespace
