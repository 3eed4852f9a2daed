#include "game/utils/StringUtil.h"

#include "game/utils/DateUtil.h"

#include <fmt/format.h>
#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <ctime>

#include "platform/core/Log.h"
#include "platform/data/Zlib.h"

namespace dugout {

namespace {

std::string fill(std::string_view str, const std::vector<Value>& rest, std::string_view nullText) {
    std::string text(str);
    const std::vector<Value>* args = &rest;
    if (rest.size() == 1 && rest[0].isArray()) args = &rest[0].elements();
    for (std::size_t i = 0; i < args->size(); ++i) {
        const Value& arg = (*args)[i];
        std::string replacement = arg.isNull() ? std::string(nullText) : arg.asString();
        text = StringUtil::replaceAll(text, fmt::format("{{{}}}", i), replacement);
    }
    return text;
}

bool isBlankChar(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

std::string two(std::int64_t n) {
    return n < 10 && n >= 0 ? fmt::format("0{}", n) : fmt::format("{}", n);
}

// Length in bytes of the UTF-8 sequence that starts with `lead`; 1 for a stray byte.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

}  // namespace

std::string StringUtil::replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(from, start);
        if (at == std::string_view::npos) break;
        out.append(text.substr(start, at - start));
        out.append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string StringUtil::format(std::string_view str, const std::vector<Value>& rest) {
    return fill(str, rest, "  ");
}

std::string StringUtil::substitute(std::string_view str, const std::vector<Value>& rest) {
    return fill(str, rest, "null");
}

std::string StringUtil::trim(std::string_view str) {
    std::size_t b = 0, e = str.size();
    while (b < e && isBlankChar(str[b])) ++b;
    while (e > b && isBlankChar(str[e - 1])) --e;
    return std::string(str.substr(b, e - b));
}

bool StringUtil::isWhitespace(std::string_view character) {
    return character.size() == 1 && isBlankChar(character[0]);
}

std::string StringUtil::clearBlank(std::string_view str) {
    return replaceAll(str, " ", "");
}

int StringUtil::getANSILength(std::string_view data) {
    iconv_t cd = iconv_open("GBK", "UTF-8");
    int length = 0;
    for (std::size_t i = 0; i < data.size();) {
        std::size_t n = std::min(utf8Length(static_cast<unsigned char>(data[i])), data.size() - i);
        if (n == 1) {
            length += 1;
        } else if (cd == reinterpret_cast<iconv_t>(-1)) {
            length += 2;
        } else {
            char in[4], out[8];
            std::copy_n(data.data() + i, n, in);
            char* inp = in;
            char* outp = out;
            std::size_t inLeft = n, outLeft = sizeof(out);
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1)) {
                length += 2;
            } else {
                length += static_cast<int>(sizeof(out) - outLeft);
            }
        }
        i += n;
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    return length;
}

bool StringUtil::startsWith(std::string_view str, std::string_view startStr) {
    return str.starts_with(startStr);
}

std::string StringUtil::getTimeHMS(std::int64_t value, bool showH, bool showM) {
    std::int64_t seconds = value / 1000;
    if (seconds < 0) return "00:00:00";
    std::string text;
    if (showH) text += two(seconds / 3600) + ":";
    if (showM) text += two(seconds % 3600 / 60) + ":";
    return text + two(seconds % 60);
}

std::string StringUtil::getStr(std::int64_t num) {
    return two(num);
}

std::string StringUtil::dateFormat(std::string_view formatstr, std::int64_t time) {
    std::tm t = DateUtil::localDate(time);
    const std::string Y = fmt::format("{}", t.tm_year + 1900);
    const std::string M = two(t.tm_mon + 1), D = two(t.tm_mday);
    const std::string h = two(t.tm_hour), m = two(t.tm_min), s = two(t.tm_sec);
    struct Pattern {
        std::string_view name;
        std::string text;
    };
    const Pattern patterns[] = {
        {"yyyy-MM-dd", Y + "-" + M + "-" + D},
        {"yyyy/MM/dd", Y + "/" + M + "/" + D},
        {"yyyy.MM.DD", Y + "." + M + "." + D},
        {"yyyy,MM,DD", Y + "," + M + "," + D},
        {"yyyy.MM.dd HH:mm", Y + "." + M + "." + D + " " + h + ":" + m},
        {"yyyy-MM-dd HH:mm", Y + "-" + M + "-" + D + " " + h + ":" + m},
        {"yyyy-MM-dd HH:mm:ss", Y + "-" + M + "-" + D + " " + h + ":" + m + ":" + s},
        {"MM月dd日", M + "月" + D + "日"},
        {"MM月dd日 HH:mm", M + "月" + D + "日 " + h + ":" + m},
        {"MM月dd日 HH:mm:ss", M + "月" + D + "日 " + h + ":" + m + ":" + s},
        {"yyyy年MM月", Y + "年" + M + "月"},
        {"yyyy年MM月dd日", Y + "年" + M + "月" + D + "日"},
        {"yyyy年MM月dd日  HH:mm", Y + "年" + M + "月" + D + "日 " + h + ":" + m},
        {"yyyy年MM月dd日 HH:mm:ss", Y + "年" + M + "月" + D + "日 " + h + ":" + m + ":" + s},
        {"dd日  HH:mm", D + "日 " + h + ":" + m},
        {"HH:mm:ss", h + ":" + m + ":" + s},
        {"HH:mm", h + ":" + m},
        {"mm:ss", m + ":" + s},
        {"MM-dd", M + "-" + D},
        // The week pattern names the weekday after "周", as a calendar would.
        {"yyyy.MM.dd 周w", Y + "." + M + "." + D + " 周" + std::string("日一二三四五六").substr(t.tm_wday * 3, 3)},
    };
    for (const auto& p : patterns) {
        if (p.name == formatstr) return p.text;
    }
    return "Date Validate";
}

std::string StringUtil::readString(std::span<const std::uint8_t> byteArray, std::size_t& pos) {
    if (pos + 2 > byteArray.size()) return "null";
    auto length = static_cast<std::int16_t>((byteArray[pos] << 8) | byteArray[pos + 1]);
    if (length < 0 || pos + 2 + static_cast<std::size_t>(length) > byteArray.size()) return "null";
    std::string text(reinterpret_cast<const char*>(byteArray.data() + pos + 2), static_cast<std::size_t>(length));
    pos += 2 + static_cast<std::size_t>(length);
    return text;
}

std::optional<XmlDocument> StringUtil::readXML(std::span<const std::uint8_t> data) {
    auto plain = zlib::inflate(data);
    if (plain) {
        auto doc = XmlDocument::parse({reinterpret_cast<const char*>(plain.value.data()), plain.value.size()});
        if (doc) return std::move(doc.value);
    }
    log::debug("StringUtil", "解析数据出错");
    return std::nullopt;
}

std::vector<std::uint8_t> StringUtil::copyByteArray(std::span<const std::uint8_t> ba, std::size_t pos) {
    if (pos >= ba.size()) return {};
    return {ba.begin() + static_cast<std::ptrdiff_t>(pos), ba.end()};
}

int StringUtil::ranRange(int min, int max, double random) {
    return static_cast<int>(std::floor(random * (static_cast<double>(max) - min + 1))) + min;
}

std::string StringUtil::getMoneyToString(std::int64_t value) {
    std::string digits = fmt::format("{}", value < 0 ? -value : value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::int64_t StringUtil::getMoneyToInt(std::string_view value) {
    std::int64_t n = 0;
    bool negative = false, any = false;
    for (char c : value) {
        if (c == '-' && !any)
            negative = true;
        else if (c >= '0' && c <= '9') {
            any = true;
            if (n < INT64_MAX / 10) n = n * 10 + (c - '0');
        } else if (c != ',' && c != ' ') {
            break;
        }
    }
    return negative ? -n : n;
}

std::int64_t StringUtil::stringToMoney(std::string_view dian, std::string_view liang, std::string_view wen) {
    return getMoneyToInt(dian) * 1000000 + getMoneyToInt(liang) * 1000 + getMoneyToInt(wen);
}

std::string StringUtil::formatGoodsMsg(std::string_view msg) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        std::size_t open = msg.find('$', start);
        if (open == std::string_view::npos) break;
        out.append(msg.substr(start, open - start));
        std::size_t close = msg.find('$', open + 1);
        if (close == std::string_view::npos) {
            start = open + 1;  // an unpaired last "$" only disappears
            break;
        }
        std::string_view link = msg.substr(open + 1, close - open - 1);
        out += fmt::format("<a href='event:{}'>{}</a>", link, link);
        start = close + 1;
    }
    out.append(msg.substr(start));
    return out;
}

}  // namespace dugout
