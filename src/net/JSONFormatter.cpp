/*
 * Copies the text in one pass, with a depth counter that sets how many tabs follow each line break
 * it inserts.
 */
#include "net/JSONFormatter.h"

namespace dugout {

std::string JSONFormatter::format(std::string_view input) {
    std::string out;
    out.reserve(input.size() * 2);
    int depth = 0;
    auto indent = [&] {
        for (int i = 0; i < depth; ++i) out += '\t';
    };
    for (char c : input) {
        if (c == '{' || c == '[') {
            out += c;
            out += '\n';
            ++depth;
            indent();
        } else if (c == '}' || c == ']') {
            // Lowered before the break, so that the closer lines up with the line of its opener.
            --depth;
            out += '\n';
            indent();
            out += c;
        } else if (c == ',') {
            out += c;
            out += '\n';
            indent();
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace dugout
