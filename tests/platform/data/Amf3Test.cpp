#include "platform/data/Amf3.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace dugout {
namespace {

using Bytes = std::vector<std::uint8_t>;

Value decoded(const Bytes& b) {
    auto r = amf3::decode(b);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.value;
}

TEST(Amf3, ReadsEachKindFromKnownBytes) {
    struct Case {
        const char* name;
        Bytes bytes;
        Value expected;
    };
    const Case cases[] = {
        {"int 0", {0x04, 0x00}, Value(0)},
        {"int 128", {0x04, 0x81, 0x00}, Value(128)},
        {"int 16384", {0x04, 0x81, 0x80, 0x00}, Value(16384)},
        {"int max", {0x04, 0xBF, 0xFF, 0xFF, 0xFF}, Value(268435455)},
        {"int -1", {0x04, 0xFF, 0xFF, 0xFF, 0xFF}, Value(-1)},
        {"int min", {0x04, 0xC0, 0x80, 0x80, 0x00}, Value(-268435456)},
        {"double", {0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}, Value(1.5)},
        {"undefined", {0x00}, Value()},
        {"true", {0x03}, Value(true)},
        {"string", {0x06, 0x0B, 'h', 'e', 'l', 'l', 'o'}, Value("hello")},
        {"string ref", {0x09, 0x05, 0x01, 0x06, 0x05, 'a', 'b', 0x06, 0x00}, Value::array({"ab", "ab"})},
        {"date", {0x08, 0x01, 0x40, 0x97, 0x70, 0, 0, 0, 0, 0}, Value::date(1500)},
        {"bytes", {0x0C, 0x05, 0x01, 0x02}, Value(Value::Bytes{1, 2})},
        {"xml", {0x0B, 0x07, '<', 'a', '>'}, Value("<a>")},
        {"dynamic object", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01}, Value::object({{"a", 1}})},
        {"dense and named array",
         {0x09, 0x03, 0x03, 'k', 0x06, 0x03, 'v', 0x01, 0x04, 0x07},
         Value::object({{"0", 7}, {"k", "v"}})},
        // A sealed typed object, a second one through its trait reference, then a reference to the first.
        {"trait and object refs",
         {0x09, 0x07, 0x01, 0x0A, 0x13, 0x03, 'T', 0x03, 'x', 0x04, 0x05, 0x0A, 0x01, 0x04, 0x06, 0x0A, 0x02},
         Value::array({Value::object({{"x", 5}}), Value::object({{"x", 6}}), Value::object({{"x", 5}})})},
        {"vector int", {0x0D, 0x05, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 2}, Value::array({-1, 2})},
        {"dictionary", {0x11, 0x03, 0x00, 0x04, 0x07, 0x06, 0x03, 'x'}, Value::object({{"7", "x"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decoded(c.bytes), c.expected);
    }
}

TEST(Amf3, WritesKnownBytesAndReadsItsOwnOutput) {
    EXPECT_EQ(amf3::encode(Value::object({{"a", 1}})), (Bytes{0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01}));
    EXPECT_EQ(amf3::encode(Value(268435456)), (Bytes{0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(amf3::encode(Value(-268435456)), (Bytes{0x04, 0xC0, 0x80, 0x80, 0x00}));

    Value request = Value::object({{"si", "TeamService.heartbeat"},
                                   {"rps", Value::object({{"teamId", "8"}, {"si", "x"}})},
                                   {"d", "1700000000000"},
                                   {"ri", "7"}});
    Value frame = Value::object({{"msg", request},
                                 {"list", Value::array({request, -5, 1e300, 16383, 16384, 2097152, true})},
                                 {"when", Value::date(1.7e12)},
                                 {"raw", Value(Value::Bytes{0, 255})},
                                 {"big", std::int64_t{1} << 40}});
    const Bytes bytes = amf3::encode(frame);
    EXPECT_EQ(decoded(bytes), frame);
    // Member names and repeated texts go out once and by reference after.
    auto count = [&](std::string_view s) {
        std::size_t n = 0;
        for (std::size_t i = 0; i + s.size() <= bytes.size(); ++i) {
            if (std::equal(s.begin(), s.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i))) ++n;
        }
        return n;
    };
    EXPECT_EQ(count("TeamService.heartbeat"), 1u);
    EXPECT_EQ(count("teamId"), 1u);

    // NaN goes out as NaN, as a number and as a date.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(amf3::encode(Value(nan)), (Bytes{0x05, 0x7F, 0xF8, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(amf3::encode(Value::date(nan)), (Bytes{0x08, 0x01, 0x7F, 0xF8, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(decoded(amf3::encode(Value(nan))).isNaN());
}

TEST(Amf3, RefusesDamagedAndHostileStreams) {
    Bytes deep;
    for (int i = 0; i < 200; ++i) deep.insert(deep.end(), {0x09, 0x03, 0x01});
    deep.push_back(0x01);
    // Each array holds two references to the one before it: 2^40 values if the references were copied.
    Bytes doubling = {0x09, 0x51, 0x01, 0x09, 0x03, 0x01, 0x04, 0x01};
    for (std::uint8_t i = 1; i < 40; ++i) {
        doubling.insert(doubling.end(), {0x09, 0x05, 0x01, 0x09, static_cast<std::uint8_t>(i << 1), 0x09,
                                         static_cast<std::uint8_t>(i << 1)});
    }
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"unknown marker", {0x20}},
        {"bad string ref", {0x06, 0x02}},
        {"bad object ref", {0x0A, 0x00}},
        {"bad trait ref", {0x0A, 0x05}},
        {"externalizable", {0x0A, 0x07, 0x03, 'E'}},
        {"huge string", {0x06, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"huge array", {0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"huge vector", {0x0F, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}},
        {"huge sealed count", {0x0A, 0xF3, 0xFF, 0xFF, 0xFF, 0x01}},
        {"deep", deep},
        {"doubling references", doubling},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = amf3::decode(c.bytes);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.error.empty());
    }
    // Every cut of a valid stream is refused, never read past its end.
    const Bytes whole = amf3::encode(Value::object({{"a", Value::array({1.5, "text", Value::object({{"b", 2}})})}}));
    for (std::size_t n = 0; n < whole.size(); ++n) {
        EXPECT_FALSE(amf3::decode(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n))).ok()) << n;
    }
}

TEST(Amf3, ACycleReadsAsNull) {
    // An object whose member refers to the object itself.
    const Bytes cycle = {0x0A, 0x0B, 0x01, 0x05, 'm', 'e', 0x0A, 0x00, 0x01};
    Value v = decoded(cycle);
    EXPECT_TRUE(v.isObject());
    EXPECT_TRUE(v.has("me"));
    EXPECT_TRUE(v["me"].isNull());
}

}  // namespace
}  // namespace dugout
