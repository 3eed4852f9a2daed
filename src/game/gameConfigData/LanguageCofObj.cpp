/*
 * Loads the client's texts into the shared static table in two stages: the file is inflated,
 * stripped of line breaks and parsed into a local value, and only when all of that has succeeded
 * are the table's entries written. The returned string is the failure reason, empty on success.
 */
#include "game/gameConfigData/LanguageCofObj.h"

#include <fmt/format.h>

#include "game/utils/StringUtil.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/data/Zlib.h"

namespace dugout {

std::string LanguageCofObj::init(std::span<const std::uint8_t> bytdata) {
    auto plain = zlib::inflate(bytdata);
    std::string error;
    Value parsed;
    if (!plain) {
        error = "cannot be inflated: " + plain.error;
    } else {
        // JSON allows no raw line break inside a string, so a text wrapped over two lines parses
        // only once its CR LF is gone. Escaped breaks, written as a backslash and a letter, are
        // untouched.
        std::string text = StringUtil::replaceAll(
            std::string_view(reinterpret_cast<const char*>(plain.value.data()), plain.value.size()), "\r\n", "");
        auto result = json::parse(text);
        if (!result)
            error = "is not valid JSON: " + result.error;
        else if (!result.value.isObject())
            error = "does not hold one object";
        else
            parsed = std::move(result.value);
    }
    if (!error.empty()) {
        log::error("LanguageCofObj", "language.dp {}", error);
        return error;
    }
    // The built-in texts go in first, so the file's text wins for an id that both have.
    for (const auto& [id, text] : fallbackTexts()) dataHash[std::string(id)] = std::string(text);
    for (const auto& member : parsed.members()) {
        dataHash[member.key] = member.value.asString();  // a null text reads as the empty text
    }
    return {};
}

}  // namespace dugout
