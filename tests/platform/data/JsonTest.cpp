/*
 * Checks the JSON reader and writer against fixed text and against each other. Parsing gives
 * either a Value, with members in the order of the text, or a result that is not ok and carries an
 * error message. Writing gives compact text, or indented text when a width is passed.
 */
#include "platform/data/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace dugout {
namespace {

TEST(Json, ReadsMembersInOrderWithExactIntegers) {
    // "big" is 2^53 + 1, which a double would round to 9007199254740992. "u" is 2^64 - 1, too
    // large for a signed 64-bit integer, so it is compared as a double.
    auto r = json::parse(R"({"z":1,"a":[true,null,-2.5,"\u4e2d"],"big":9007199254740993,"u":18446744073709551615})");
    ASSERT_TRUE(r.ok()) << r.error;
    const Value& v = r.value;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v.members()[0].key, "z");
    EXPECT_EQ(v.members()[1].key, "a");
    EXPECT_TRUE(v["a"][0].asBool());
    EXPECT_TRUE(v["a"][1].isNull());
    EXPECT_EQ(v["a"][2].asNumber(), -2.5);
    EXPECT_EQ(v["a"][3].asString(), "中");
    EXPECT_EQ(v["big"].asInt64(), 9007199254740993);
    EXPECT_EQ(v["u"].asNumber(), 18446744073709551615.0);
}

TEST(Json, RefusesMalformedAndTooDeepText) {
    // The limit is inclusive: kMaxDepth nested arrays parse and one more is refused.
    const std::string tooDeep = std::string(json::kMaxDepth + 1, '[') + std::string(json::kMaxDepth + 1, ']');
    const std::string deepEnough = std::string(json::kMaxDepth, '[') + std::string(json::kMaxDepth, ']');
    // Texts with a NUL inside pass their length, because a string built from a bare literal would
    // stop at the NUL and lose the part under test.
    for (const std::string& bad :
         {std::string(""), std::string("{"), std::string(R"({"a":1,})"), std::string("[1] 2"), std::string("nul"),
          std::string(R"("\ud800x)"), tooDeep,
          // Trailing content after a whole value, behind a NUL byte too.
          std::string("[1]\0xyz", 7), std::string("[1]\0", 4), std::string("{}x"), std::string("\"a\0b\"", 5)}) {
        SCOPED_TRACE(bad.substr(0, 20));
        auto r = json::parse(bad);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.error.empty());
    }
    EXPECT_TRUE(json::parse(deepEnough).ok());
    EXPECT_TRUE(json::parse("[1] \r\n\t").ok()) << "whitespace may follow the value";
}

TEST(Json, WritesCompactAndIndentedTextThatReadsBack) {
    Value v = Value::object({{"si", "TeamService.heartbeat"},
                             {"n", 3},
                             {"f", 0.5},
                             {"list", Value::array({1, "x\n\"q\""})},
                             {"empty", Value::object()},
                             {"inf", HUGE_VAL}});
    // JSON has no infinity, so it is written as null. "inf" therefore does not survive the round
    // trip below.
    EXPECT_EQ(json::write(v),
              R"({"si":"TeamService.heartbeat","n":3,"f":0.5,"list":[1,"x\n\"q\""],"empty":{},"inf":null})");
    EXPECT_EQ(json::write(Value::array({1, 2}), 2), "[\n  1,\n  2\n]");
    auto back = json::parse(json::write(v, 4));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value["list"], v["list"]);
    EXPECT_EQ(back.value.members()[0].key, "si");
    // Bytes that are not UTF-8 still give valid JSON.
    EXPECT_TRUE(json::parse(json::write(Value(std::string("a\xff")))).ok());
}

}  // namespace
}  // namespace dugout
