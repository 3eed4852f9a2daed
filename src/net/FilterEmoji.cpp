#include "net/FilterEmoji.h"

#include <algorithm>

namespace dugout {
namespace {

// Bytes of the UTF-8 sequence that starts with `lead`; 1 for a stray byte, which is kept as it is.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

bool FilterEmoji::isHighSurrogate(std::string_view ch) {
    return !ch.empty() && sequenceLength(static_cast<unsigned char>(ch[0])) == 4;
}

// Texts here are UTF-8, where a character beyond the basic plane is one four-byte sequence: the low
// half that a UTF-16 filter would leave behind cannot be written in valid UTF-8, so the whole character goes.
std::string FilterEmoji::filterEmoji(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = std::min(sequenceLength(static_cast<unsigned char>(s[i])), s.size() - i);
        if (!isHighSurrogate(s.substr(i))) out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace dugout
