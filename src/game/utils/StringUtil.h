// Text helpers that the screens share: placeholder filling, trimming, the GBK byte length that name and
// chat limits count in, durations, named date patterns, and a few byte and number utilities.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Value.h"
#include "platform/data/Xml.h"

namespace dugout {

class StringUtil {
public:
    // Fills "{0}", "{1}", ... with the arguments in increasing order, each on the text the earlier steps
    // left. A single argument that is itself a list stands for its elements. A null argument becomes two
    // blanks; placeholders without an argument stay.
    static std::string format(std::string_view str, const std::vector<Value>& rest = {});
    // As format, but a null argument becomes the text "null" (the mail templates rely on it).
    static std::string substitute(std::string_view str, const std::vector<Value>& rest = {});

    static std::string trim(std::string_view str);
    static bool isWhitespace(std::string_view character);
    // Removes every space (code 32); tabs and other blanks stay.
    static std::string clearBlank(std::string_view str);
    // Bytes of the text in GBK: an ASCII character counts 1, a Chinese character 2. A character that GBK
    // cannot encode counts 2, like any other wide character.
    static int getANSILength(std::string_view data);
    static bool startsWith(std::string_view str, std::string_view startStr);

    // A span in milliseconds as hh:mm:ss, dropping the hour or minute field on request. Hours are never
    // folded into minutes. A negative span shows "00:00:00".
    static std::string getTimeHMS(std::int64_t value, bool showH = true, bool showM = true);
    static std::string getStr(std::int64_t num);
    // One of the named patterns ("yyyy-MM-dd", "MM月dd日 HH:mm", ...) in local time; "Date Validate" for
    // a pattern that is not known.
    static std::string dateFormat(std::string_view formatstr, std::int64_t time);

    // A text with a signed 16-bit big-endian length in front, read from `pos`; "null" when either read
    // runs past the end. `pos` moves past what was read.
    static std::string readString(std::span<const std::uint8_t> byteArray, std::size_t& pos);
    // A zlib-compressed XML document; nothing (and a debug line) when it cannot be inflated or parsed.
    static std::optional<XmlDocument> readXML(std::span<const std::uint8_t> data);
    // The bytes from the read position to the end.
    static std::vector<std::uint8_t> copyByteArray(std::span<const std::uint8_t> ba, std::size_t pos = 0);
    // A whole number from min to max inclusive, from one uniform draw in [0, 1).
    static int ranRange(int min, int max, double random);
    // 1234567 as "1,234,567", and back.
    static std::string getMoneyToString(std::int64_t value);
    static std::int64_t getMoneyToInt(std::string_view value);
    static std::int64_t stringToMoney(std::string_view dian, std::string_view liang, std::string_view wen);
    // "$X$" spans become links "<a href='event:X'>X</a>"; an unpaired "$" is only removed.
    static std::string formatGoodsMsg(std::string_view msg);

    // Every occurrence of `from` replaced by `to`, scanning left to right over the original text.
    static std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
};

}  // namespace dugout
