// Reads the small HTML subset that the game's texts use into styled runs.
//
// Tags: <font color size face>, <b>, <i>, <u>, <a href>, <br>, <p> and </p> (a line break after the
// paragraph). Entities: &lt; &gt; &amp; &quot; &apos; &nbsp; and numeric ones. A size may be absolute
// ("24") or relative to the enclosing one ("+2", "-4"); a colour is "#RRGGBB", "0xRRGGBB" or "RRGGBB".
// Unknown tags are dropped and their content kept; a stray closing tag closes nothing; a "<" that starts
// no tag is text. Line breaks in the source ("\n", "\r\n", "\r") are kept as line breaks.
#pragma once

#include <string_view>

#include "platform/text/TextRun.h"

namespace dugout {

class HtmlText {
public:
    static TextRuns parse(std::string_view html, const TextStyle& base);

    // The runs of a plain text: one run, line breaks normalised to '\n'.
    static TextRuns plain(std::string_view text, const TextStyle& base);
};

}  // namespace dugout
