/*
 * Packs the form's fields into one bar-separated string and takes them out again by position.
 */
#include "game/modules/view/customerservice/WorkOrder.h"

#include "game/utils/StringUtil.h"
#include "net/FilterEmoji.h"
#include "platform/text/Utf8.h"

namespace dugout {

std::string WorkOrder::describe(std::string_view date, std::string_view name, std::string_view number,
                                std::string_view question) {
    // "5|6", "Li", "7" and "a|b" become "5/6|Li|7|a|b"; part 1 is then "Li" and part 3 "a|b".
    auto field = [](std::string_view s) { return StringUtil::replaceAll(s, "|", "/"); };
    return FilterEmoji::filterEmoji(field(date) + "|" + field(name) + "|" + field(number) + "|" +
                                    std::string(question));
}

std::string WorkOrder::part(std::string_view description, int index) {
    if (index < 0 || index > 3) return {};
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        const auto bar = description.find('|', start);
        if (bar == std::string_view::npos) return {};
        start = bar + 1;
    }
    if (index == 3) return std::string(description.substr(start));
    // With no closing bar the part runs to the end of the string.
    const auto end = description.find('|', start);
    return std::string(description.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

std::string WorkOrder::shortQuestion(std::string_view question) {
    // Counts decoded characters, not bytes, so the cut cannot split a multi-byte one. Eleven
    // characters give ten and the dots.
    if (utf8::length(question) <= static_cast<std::size_t>(kShortQuestion)) return std::string(question);
    return utf8::encode(utf8::decode(question).substr(0, kShortQuestion)) + "...";
}

}  // namespace dugout
