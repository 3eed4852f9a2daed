/*
 * Pins the exact text that the JSON encoder, decoder, line-breaking formatter and logger produce,
 * so a change of a single character fails here. Encoding and error reporting are table-driven: a
 * row pairs an input with its expected text, and one loop checks the rows. The two directions are
 * not mirror images, since encoding turns numbers into quoted text while parsing keeps bare
 * numbers as numbers. The logger test works through static settings on Logger and resets them
 * before its first assertion.
 */
#include "net/JSONUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "net/JSONFormatter.h"
#include "net/Logger.h"
#include "net/ServiceManager.h"

namespace dugout {
namespace {

TEST(JSONUtil, WritesEveryScalarAsTextAndTheParametersLast) {
    struct Case {
        Value value;
        std::string text;
    };
    // The first row lists rps first, yet si, ri and d are expected ahead of it. Its inner 3
    // becomes "3", as numbers and booleans are written as quoted text. NaN gives a quoted "null",
    // while an empty Value gives a bare null, and -0.0 loses its sign.
    const std::vector<Case> cases = {
        {Value::object({{"rps", Value::object({{"n", 3}})}, {"si", "A.b"}, {"ri", "1"}, {"d", "9"}}),
         R"({"si":"A.b","ri":"1","d":"9","rps":{"n":"3"}})"},
        {2.5, R"("2.5")"},
        {true, R"("true")"},
        {std::numeric_limits<double>::quiet_NaN(), R"("null")"},
        {1e21, R"("1e+21")"},
        {1.5e-7, R"("1.5e-7")"},
        // Plain decimals down to 1e-6; the exponent only from 1e-7 down and from 1e21 up.
        {0.000001, R"("0.000001")"},
        {1.5e-5, R"("0.000015")"},
        {1e-7, R"("1e-7")"},
        {-1e21, R"("-1e+21")"},
        {123.456, R"("123.456")"},
        {1.7976931348623157e308, R"("1.7976931348623157e+308")"},
        {-0.0, R"("0")"},
        {Value(), "null"},
        {Value::object(), "{}"},
        {Value::array(), "[]"},
        {"\t\x01/\"\\足球", R"("\t\u0001/\"\\足球")"},
        {"\x1b", R"("\u001b")"},
    };
    for (const Case& c : cases) EXPECT_EQ(JSONUtil::encode(c.value), c.text);
    // The parameter text of a request writes its numbers the same way.
    EXPECT_EQ(ServiceManager::paramText(Value::array({0.000001, 2, -0.0})), "0.000001,2,0");
}

TEST(JSONUtil, ReadsCommentsEscapesAndOnlyTheFirstValue) {
    // One input covers several rules: the leading line comment is skipped, the later of two "a"
    // keys wins, the unknown escape \x keeps its backslash, the surrogate pair joins into one
    // character, and the text after the closing brace is ignored.
    EXPECT_EQ(JSONUtil::parse("  // note\n {\"a\": [1, -2.5e1, true, null], \"a\": \"\\x\\u0041\\ud83d\\ude00\"} tail"),
              Value::object({{"a", "\\xA😀"}}));
    EXPECT_EQ(JSONUtil::parse("/* block */ [0]"), Value::array({0}));
    // This is 2^53 + 1, which a double cannot hold; going through one would give 9007199254740992,
    // so integers need their own path.
    EXPECT_EQ(JSONUtil::parse("9007199254740993").asInt64(), 9007199254740993);
}

TEST(JSONUtil, ReportsEachMalformedInputWithItsMessage) {
    struct Case {
        std::string_view text;
        std::string_view message;
    };
    const std::vector<Case> cases = {
        {"01", "A digit cannot immediately follow 0"},
        {"1.", "Expecting a digit"},
        {"-", "Expecting a digit"},
        {"1e", "Scientific notation number needs exponent value"},
        {"1e400", "Number Infinity is not valid!"},
        {"-1e400", "Number -Infinity is not valid!"},
        {"+1", "Unexpected + encountered"},
        {"tru", "Expecting 'true' but found tru"},
        {"nul1", "Expecting 'null' but found nul1"},
        {"/* a */ /* b */ 1", "Unexpected / encountered"},
        {"/x", "Unexpected x encountered (expecting '/' or '*' )"},
        {"/* open", "Multi-line comment not closed"},
        {"\"abc", "Unterminated string literal"},
        {"\"\\u12g4\"", " Excepted a hex digit, but found: g"},
        {"[1 2]", "Expecting ] or , but found 2"},
        {"[1,]", "Unexpected ]"},
        {"{\"a\":1,}", "Expecting string but found }"},
        {"{\"a\" 1}", "Expecting : but found 1"},
        {"{\"a\":1 \"b\"}", "Expecting } or , but found b"},
        {"\r1", "Unexpected \r encountered"},
        {"足", "Unexpected 足 encountered"},
        // Past the end of the input the current character is empty.
        {"/", "Unexpected  encountered (expecting '/' or '*' )"},
        {"\"\\u12", " Excepted a hex digit, but found: "},
    };
    for (const Case& c : cases) {
        // A new error for each row keeps a message from carrying over to the next one.
        JSONParseError error;
        EXPECT_FALSE(JSONUtil::decode(c.text, &error).ok()) << c.text;
        EXPECT_EQ(std::string(error.what()), c.message) << c.text;
        // The error carries the whole input, not just the part left unread.
        EXPECT_EQ(error.text(), c.text);
    }
    EXPECT_FALSE(JSONUtil::decode("").ok());
    EXPECT_FALSE(JSONUtil::decode("[1, [2").ok());
}

TEST(JSONUtil, RefusesNestingBeyondTheLimit) {
    // Exactly kMaxDepth nested arrays must still decode; the extra pair added below makes
    // kMaxDepth + 1 and must fail.
    std::string deep(JSONUtil::kMaxDepth, '[');
    deep += std::string(JSONUtil::kMaxDepth, ']');
    EXPECT_TRUE(JSONUtil::decode(deep).ok());
    EXPECT_FALSE(JSONUtil::decode("[" + deep + "]").ok());
    EXPECT_FALSE(JSONUtil::decode(std::string(100000, '{')).ok());
}

TEST(JSONFormatter, BreaksLinesAtEveryBraceAndCommaEvenInsideStrings) {
    EXPECT_EQ(JSONFormatter::format("{}"), "{\n\t\n}");
    // The comma inside "x,y" breaks the line too, which changes the string itself, so formatted
    // text is for reading and not for parsing back.
    EXPECT_EQ(JSONFormatter::format(R"({"a":"x,y","b":[1]})"), "{\n\t\"a\":\"x,\n\ty\",\n\t\"b\":[\n\t\t1\n\t]\n}");
}

TEST(Logger, WritesOnlyAtOrAboveItsLevelInTheFixedForm) {
    std::vector<std::string> lines;
    // The lambda holds a reference to the local list, so the appender must be cleared before this
    // test returns.
    Logger::appender = [&](const std::string& line) { lines.push_back(line); };
    Logger::level = Logger::LEVEL_INFO;
    Logger::debug("dugout::TeamService", "hidden");
    Logger::info("dugout::TeamService", "shown");
    Logger::error("dugout::TeamService", "also");
    // LEVEL_OFF silences even errors: of the four calls, only "shown" and "also" reach the list.
    Logger::level = Logger::LEVEL_OFF;
    Logger::error("dugout::TeamService", "never");
    Logger::level = Logger::LEVEL_DEBUG;
    Logger::appender = nullptr;
    // A failed ASSERT returns at once, so the static level and appender are reset above it. It
    // also guards the indexing below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("[INFO ][")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("][TeamService]shown")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("[ERROR]["));

    // 4 January 2015, 09:05:03.027 local time: no leading zeros anywhere.
    std::tm tm{};
    tm.tm_year = 115;
    tm.tm_mon = 0;
    tm.tm_mday = 4;
    tm.tm_hour = 9;
    tm.tm_min = 5;
    tm.tm_sec = 3;
    // A negative value lets mktime work out whether daylight saving applies, so the hour stays 9
    // in the local zone.
    tm.tm_isdst = -1;
    std::int64_t ms = static_cast<std::int64_t>(std::mktime(&tm)) * 1000 + 27;
    EXPECT_EQ(Logger::formatLine(Logger::LEVEL_WARN, ms, "Net", "x"), "[WARN ][2015-1-4 9:5:3:27][Net]x");
}

}  // namespace
}  // namespace dugout
