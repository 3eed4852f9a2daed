#include "platform/text/Utf8.h"

#include <utf8.h>

#include <cstdint>
#include <iterator>

namespace dugout::utf8 {

std::u32string decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    auto it = text.begin();
    const auto end = text.end();
    while (it != end) {
        auto before = it;
        try {
            out.push_back(static_cast<char32_t>(::utf8::next(it, end)));
        } catch (const ::utf8::exception&) {
            out.push_back(U'\uFFFD');
            it = before + 1;
        }
    }
    return out;
}

std::string encode(char32_t c) {
    std::string out;
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = U'\uFFFD';
    ::utf8::append(static_cast<std::uint32_t>(c), std::back_inserter(out));
    return out;
}

std::string encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = U'\uFFFD';
        ::utf8::append(static_cast<std::uint32_t>(c), std::back_inserter(out));
    }
    return out;
}

std::size_t length(std::string_view text) {
    return decode(text).size();
}

}  // namespace dugout::utf8
