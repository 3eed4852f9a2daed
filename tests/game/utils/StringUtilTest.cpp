/*
 * Pins the text helpers to exact output: placeholders, trimming, durations, dates, length-prefixed
 * bytes, compressed XML, money and item links. Many cases feed null, empty, negative or malformed
 * input, because the helpers answer those with a fixed text or an empty result that callers may
 * see. The cases share no state, except that the two readString calls advance one position.
 */
#include "game/utils/StringUtil.h"

#include <gtest/gtest.h>

#include "game/utils/DateUtil.h"
#include "platform/data/Zlib.h"

namespace dugout {
namespace {

TEST(StringUtil, FillsPlaceholdersInIncreasingOrder) {
    EXPECT_EQ(StringUtil::format("{0}-{0}", {"a"}), "a-a");
    EXPECT_EQ(StringUtil::format("{0}{1}", {"a"}), "a{1}");
    // A null argument becomes two spaces in format but the word "null" in substitute.
    EXPECT_EQ(StringUtil::format("[{0}]", {Value()}), "[  ]");
    EXPECT_EQ(StringUtil::substitute("[{0}]", {Value()}), "[null]");
    // An array argument is spread over the placeholders, one element each.
    EXPECT_EQ(StringUtil::format("{0}+{1}", {Value::array({1, 2})}), "1+2");
    EXPECT_EQ(StringUtil::format("{0}", {"{1}", "x"}), "x");  // each step works on the text the last one left
    EXPECT_EQ(StringUtil::format("", {"a"}), "");
}

TEST(StringUtil, TrimsMeasuresAndStrips) {
    EXPECT_EQ(StringUtil::trim("\t 球队 名称 \r\n"), "球队 名称");
    EXPECT_EQ(StringUtil::trim(" \t\f "), "");
    // Only spaces are removed; the tab stays, unlike in trim.
    EXPECT_EQ(StringUtil::clearBlank(" 球队 名\t称 "), "球队名\t称");
    EXPECT_TRUE(StringUtil::isWhitespace("\f"));
    EXPECT_FALSE(StringUtil::isWhitespace("a"));
    // A Chinese character counts as two: 2 + 2 + 1 = 5.
    EXPECT_EQ(StringUtil::getANSILength("球队A"), 5);
    EXPECT_EQ(StringUtil::getANSILength("abc"), 3);
    EXPECT_EQ(StringUtil::getANSILength(""), 0);
    EXPECT_EQ(StringUtil::getANSILength("\xF0\x9F\x98\x80"), 2);  // an emoji that GBK cannot hold
    EXPECT_TRUE(StringUtil::startsWith("MSG_0017", "MSG_"));
}

TEST(StringUtil, WritesDurations) {
    EXPECT_EQ(StringUtil::getTimeHMS(59999), "00:00:59");
    // A negative time gives the full zero text even with the hours turned off.
    EXPECT_EQ(StringUtil::getTimeHMS(-5000, false), "00:00:00");
    EXPECT_EQ(StringUtil::getTimeHMS(100LL * 3600 * 1000), "100:00:00");
    // 3725 seconds are 01:02:05; without the hours part the whole hour is dropped, not added to
    // the minutes.
    EXPECT_EQ(StringUtil::getTimeHMS((3600 + 125) * 1000, false), "02:05");
    EXPECT_EQ(StringUtil::getTimeHMS(125 * 1000, false, false), "05");
}

TEST(StringUtil, FormatsNamedDatePatterns) {
    // Built from local time, so the expected texts hold in any time zone.
    std::int64_t t = DateUtil::localMillis(2025, 3, 5, 8, 4, 9);
    struct Case {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"yyyy-MM-dd", "2025-03-05"},          {"yyyy年MM月dd日  HH:mm", "2025年03月05日 08:04"},
        {"dd日  HH:mm", "05日 08:04"},         {"MM月dd日 HH:mm:ss", "03月05日 08:04:09"},
        {"yyyy.MM.DD", "2025.03.05"},          {"mm:ss", "04:09"},
        {"yyyy.MM.dd 周w", "2025.03.05 周三"}, {"dd/MM", "Date Validate"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtil::dateFormat(c.pattern, t), c.text) << c.pattern;
}

TEST(StringUtil, HandlesBytesMoneyAndLinks) {
    // Each text follows a two-byte length, high byte first. The first read takes 3 bytes and
    // leaves pos at 5; the second finds a length of 9 with one byte left and yields "null".
    std::vector<std::uint8_t> bytes = {0, 3, 'a', 'b', 'c', 0, 9, 'x'};
    std::size_t pos = 0;
    EXPECT_EQ(StringUtil::readString(bytes, pos), "abc");
    EXPECT_EQ(StringUtil::readString(bytes, pos), "null");
    EXPECT_EQ(StringUtil::copyByteArray(bytes, 5), (std::vector<std::uint8_t>{0, 9, 'x'}));
    std::string xml = "<atlas><sub name='ball'/></atlas>";
    auto doc = StringUtil::readXML(zlib::compress({reinterpret_cast<const std::uint8_t*>(xml.data()), xml.size()}));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->root().child("sub").attribute("name"), "ball");
    // Plain XML that was never compressed is refused, not parsed as it is.
    EXPECT_FALSE(StringUtil::readXML(std::vector<std::uint8_t>(xml.begin(), xml.end())));
    EXPECT_EQ(StringUtil::getMoneyToString(1234567), "1,234,567");
    EXPECT_EQ(StringUtil::getMoneyToString(999), "999");
    EXPECT_EQ(StringUtil::getMoneyToInt("1,234,567"), 1234567);
    // The parts are groups of three digits, an empty one counting as zero: 1 million, 0 thousand,
    // 25.
    EXPECT_EQ(StringUtil::stringToMoney("1", "", "25"), 1000025);
    EXPECT_EQ(StringUtil::ranRange(3, 5, 0.0), 3);
    // The last argument stands in for the random draw: 3 + floor(0.99 * 3) = 5, so both ends can
    // come up.
    EXPECT_EQ(StringUtil::ranRange(3, 5, 0.99), 5);
    EXPECT_EQ(StringUtil::formatGoodsMsg("获得$金球$一个"), "获得<a href='event:金球'>金球</a>一个");
    // A $ without a partner makes no link and is dropped.
    EXPECT_EQ(StringUtil::formatGoodsMsg("只有$一个"), "只有一个");
}

}  // namespace
}  // namespace dugout
