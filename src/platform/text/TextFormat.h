// How a text looks: the style of a run of characters and the settings of a whole text box.
//
// Sizes are in the pixels of the space the text is laid out in (design pixels for a screen). Colours are
// 24-bit RGB. The font name "SimHei" is the game's bitmap font; any other name selects a device font, and
// the empty name the default device font.
#pragma once

#include <cstdint>
#include <string>

namespace dugout {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// The look of one run of characters.
struct TextStyle {
    std::string font = "SimHei";
    float size = 12.0f;
    std::uint32_t color = 0xFFFFFF;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::string link;  // the href of the link the run belongs to, empty for plain text

    bool operator==(const TextStyle&) const = default;
};

// The settings of a text box that apply to all of its text.
struct TextFormat {
    TextStyle style;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Center;
    float leading = 0.0f;    // extra space between lines
    bool wordWrap = true;    // break lines that are wider than the box
    bool autoScale = false;  // shrink the text until it fits the box
    bool html = false;       // read the text as the small HTML subset of HtmlText

    bool operator==(const TextFormat&) const = default;
};

}  // namespace dugout
