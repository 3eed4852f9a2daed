/*
 * Checks the loosely typed value that holds decoded messages: how it reads, converts, changes and
 * compares. Reads are forgiving: a missing member or a wrong type gives a neutral result instead
 * of an error, and a chain of lookups can go on through it. Changes keep members in the order they
 * were first added, while equality looks at names and contents and ignores that order.
 */
#include "platform/data/Value.h"

#include "platform/core/Num.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace dugout {
namespace {

TEST(Value, MissingAndMistypedMembersReadAsNeutral) {
    Value msg =
        Value::object({{"team", Value::object({{"fp", "42"}, {"name", "红队"}})}, {"list", Value::array({1, 2})}});
    EXPECT_EQ(msg["team"]["fp"].asInt(), 42);
    EXPECT_EQ(msg["team"]["name"].asString(), "红队");
    // The missing "nope" reads as null, and looking up "fp" in that null gives null again, which
    // converts to 0.
    EXPECT_EQ(msg["nope"]["fp"].asInt(), 0);
    EXPECT_EQ(msg["team"]["name"].asInt(), 0);
    EXPECT_EQ(msg["list"][5].asInt(), 0);
    EXPECT_EQ(msg["list"]["x"].asString(), "");
    // Objects have no elements and arrays have no members, so the wrong kind of access finds
    // nothing.
    EXPECT_TRUE(msg["team"][0].isNull());
    EXPECT_EQ(msg["list"].members().size(), 0u);
    EXPECT_EQ(msg["team"].elements().size(), 0u);
    EXPECT_FALSE(msg["nope"].asBool());
    // Reading never inserts.
    EXPECT_FALSE(msg.has("nope"));
    EXPECT_EQ(msg.size(), 2u);
}

TEST(Value, TextAndNumbersConvert) {
    // Each row holds a value and what it must read as: int, double, bool and text.
    struct Case {
        Value v;
        std::int32_t i;
        double d;
        bool b;
        const char* s;
    };
    // Text converts only if all of it is a number, with spaces allowed around it: " -7 " gives -7
    // but "12abc" gives 0. The int is cut toward zero and wraps, so 4294967297 gives 1. The bool
    // does not always follow the number: the text "true" is true with number 0, and a date is
    // false with number 1500.
    const Case cases[] = {
        {Value("12"), 12, 12, true, "12"},
        {Value(" -7 "), -7, -7, true, " -7 "},
        {Value("+3"), 3, 3, true, "+3"},
        {Value("2.75"), 2, 2.75, true, "2.75"},
        {Value("1e3"), 1000, 1000, true, "1e3"},
        {Value("0"), 0, 0, false, "0"},
        {Value("true"), 0, 0, true, "true"},
        {Value("12abc"), 0, 0, false, "12abc"},
        {Value("nan"), 0, 0, false, "nan"},
        {Value("inf"), 0, 0, false, "inf"},
        {Value(""), 0, 0, false, ""},
        {Value(3.0), 3, 3, true, "3"},
        {Value(0.1), 0, 0.1, true, "0.1"},
        {Value(-2.5), -2, -2.5, true, "-2.5"},
        {Value(-0.0), 0, 0, false, "0"},
        {Value(1e21), toInt(1e21), 1e21, true, "1e+21"},
        {Value(std::nan("")), 0, 0, false, "NaN"},
        {Value(4294967297.0), 1, 4294967297.0, true, "4294967297"},
        {Value(std::int64_t{4294967297}), 1, 4294967297.0, true, "4294967297"},
        {Value(true), 1, 1, true, "true"},
        {Value(false), 0, 0, false, "false"},
        {Value(), 0, 0, false, ""},
        {Value::array({1}), 0, 0, false, ""},
        {Value::date(1500.0), 1500, 1500, false, "1500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(c.v.asInt(), c.i);
        EXPECT_EQ(c.v.asNumber(), c.d);
        EXPECT_EQ(c.v.asBool(), c.b);
        EXPECT_EQ(c.v.asString(), c.s);
    }
}

TEST(Value, KeepsSixtyFourBitIntegersExactly) {
    // This is 2^53 + 1; a trip through double would give 9007199254740992.
    const std::int64_t big = 9007199254740993;  // not representable as a double
    Value v(big);
    EXPECT_TRUE(v.isInteger());
    EXPECT_EQ(v.asInt64(), big);
    EXPECT_EQ(v.asString(), "9007199254740993");
    EXPECT_EQ(Value("9007199254740993").asInt64(), big);
    // Values too large for 64 signed bits stop at the maximum, unlike asInt, which wraps.
    EXPECT_EQ(Value(std::numeric_limits<std::uint64_t>::max()).asInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Value("99999999999999999999").asInt64(), std::numeric_limits<std::int64_t>::max());
}

TEST(Value, BuildsAndMutatesInOrder) {
    // A default value is null and becomes an object with the first set.
    Value v;
    v.set("b", 1);
    v.set("a", "x");
    // member creates the missing "c", and push turns it into an array.
    v.member("c").push(5);
    v.set("b", 2);  // keeps its place
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v.members()[0].key, "b");
    EXPECT_EQ(v.members()[0].value.asInt(), 2);
    EXPECT_EQ(v.members()[2].key, "c");
    EXPECT_EQ(v["c"][0].asInt(), 5);
    EXPECT_TRUE(v.erase("a"));
    EXPECT_FALSE(v.erase("a"));
    EXPECT_EQ(v.members()[1].key, "c");
    ASSERT_NE(v.find("b"), nullptr);
    *v.find("b") = "changed";
    EXPECT_EQ(v["b"].asString(), "changed");
    EXPECT_EQ(v.find("zz"), nullptr);
    // at takes an element's position, and an object has none, even though this one has members.
    EXPECT_EQ(v.at(0), nullptr);

    Value copy = v;
    copy.set("b", 9);
    EXPECT_EQ(v["b"].asString(), "changed");  // a copy is deep
    Value moved = std::move(copy);
    copy.set("again", 1);  // a moved-from value can be built on
    EXPECT_EQ(copy["again"].asInt(), 1);
    EXPECT_EQ(moved["b"].asInt(), 9);
    v.clear();
    // Clearing removes the members but keeps the kind, so the value is an empty object and not
    // null.
    EXPECT_TRUE(v.isObject());
    EXPECT_EQ(v.size(), 0u);
}

TEST(Value, LargeObjectsFindEveryMemberAfterChanges) {
    Value v;
    for (int i = 0; i < 100; ++i) v.set("k" + std::to_string(i), i);
    EXPECT_EQ(v["k73"].asInt(), 73);
    // Erasing "k10" moves each later member down one place, "k99" from 99 to 98, so a lookup that
    // relied on the old places would go wrong.
    v.erase("k10");
    v.set("new", -1);
    EXPECT_FALSE(v.has("k10"));
    EXPECT_EQ(v["k99"].asInt(), 99);
    EXPECT_EQ(v["new"].asInt(), -1);
    EXPECT_EQ(v.members().back().key, "new");
    // The copy must find members by itself, after the same erase and append.
    Value copy = v;
    EXPECT_EQ(copy["k50"].asInt(), 50);
    EXPECT_EQ(copy, v);
}

TEST(Value, EqualityIsDeepAndIgnoresMemberOrder) {
    EXPECT_EQ(Value::object({{"a", 1}, {"b", 2}}), Value::object({{"b", 2}, {"a", 1}}));
    EXPECT_NE(Value::object({{"a", 1}}), Value::object({{"a", 2}}));
    // An integer and a double are equal if their numbers are, but text does not equal a number
    // even where it would convert to it.
    EXPECT_EQ(Value(2), Value(2.0));
    EXPECT_NE(Value(2), Value("2"));
    EXPECT_NE(Value::array({1, 2}), Value::array({2, 1}));
    EXPECT_EQ(Value(Value::Bytes{1, 2}), Value(Value::Bytes{1, 2}));
}

}  // namespace
}  // namespace dugout
