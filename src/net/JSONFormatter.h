// Indents JSON text for the debug output, one member or element a line, with tabs.
//
// It reads characters, not tokens: a brace, bracket or comma inside a string breaks the line too, which
// is good enough for reading a message log.
#pragma once

#include <string>
#include <string_view>

namespace dugout {

class JSONFormatter {
public:
    static std::string format(std::string_view input);
};

}  // namespace dugout
