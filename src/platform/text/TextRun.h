// A stretch of characters that share one style: what the layout takes in.
#pragma once

#include <string>
#include <vector>

#include "platform/text/TextFormat.h"

namespace dugout {

struct TextRun {
    std::u32string text;  // '\n' is a line break
    TextStyle style;
};

using TextRuns = std::vector<TextRun>;

}  // namespace dugout
