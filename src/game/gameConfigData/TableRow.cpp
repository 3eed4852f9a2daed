/*
 * Converts the raw field texts of a table row. Numbers, texts and truth values are lenient: a
 * missing or unusable field gives a default. JSON columns are strict and throw TableRowError,
 * which is how a table's row reader is left before it stores an incomplete record. Commented JSON
 * is stripped first, then takes the same path to the parser as plain JSON.
 */
#include "game/gameConfigData/TableRow.h"

#include <fmt/format.h>

#include <cstdlib>

#include "platform/core/Num.h"
#include "platform/data/Json.h"

namespace dugout {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Blanks out // and /* */ comments outside strings, so that a plain JSON parser reads the rest.
std::string withoutComments(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Inside a string, slashes are text: "a//b" must come through whole.
        if (inString) {
            out += c;
            if (c == '\\' && i + 1 < text.size())
                out += text[++i];
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
            out += c;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
            // The skip stops on the line break, which the loop's own ++i then passes, so it is
            // written back here.
            out += '\n';
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            std::size_t end = text.find("*/", i + 2);
            // Leaves i on the closing slash for the loop to step past. A comment that is never
            // closed swallows the rest of the text.
            i = end == std::string_view::npos ? text.size() : end + 1;
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::int32_t TableRow::toWhole(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    if (b == e) return 0;
    // strtod needs a terminated string, which a view into the field does not promise, hence the
    // copy.
    std::string trimmed(text.substr(b, e - b));
    char* end = nullptr;
    double value = std::strtod(trimmed.c_str(), &end);
    // The number must use up the whole text: "12abc" gives 0, while " 12.9 " passes and gives 12.
    if (end != trimmed.c_str() + trimmed.size()) return 0;
    return toInt(value);
}

std::int32_t TableRow::intAt(std::size_t column) const {
    return column < fields_.size() ? toWhole(fields_[column]) : 0;
}

std::string TableRow::textAt(std::size_t column) const {
    return column < fields_.size() ? fields_[column] : "";
}

bool TableRow::boolAt(std::size_t column) const {
    return column < fields_.size() && !fields_[column].empty();
}

Value TableRow::jsonAt(std::size_t column, Json reader, bool emptyIsList) const {
    std::string_view text = column < fields_.size() ? std::string_view(fields_[column]) : std::string_view();
    // A column beyond the row's end counts as empty too. A field of blanks does not, and goes on
    // to the parser.
    if (text.empty()) {
        if (emptyIsList) return Value::array();
        throw TableRowError(fmt::format("column {} is empty where JSON is expected", column));
    }
    auto parsed = reader == Json::Commented ? json::parse(withoutComments(text)) : json::parse(text);
    if (!parsed) throw TableRowError(fmt::format("column {} is not valid JSON: {}", column, parsed.error));
    // A member of a local is not moved on return by itself; without std::move the parsed tree
    // would be copied.
    return std::move(parsed.value);
}

}  // namespace dugout
