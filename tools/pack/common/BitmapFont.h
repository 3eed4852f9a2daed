// The game's bitmap font: a PNG page of white glyphs and its XML description, rendered from a device font for
// the characters that the texts and tables use.
#pragma once

#include <string>
#include <vector>

namespace dugout::pack {

struct FontOptions {
    std::string fontPath;              // the device font file
    std::string family;                // the family to take from a font collection (empty: the first face)
    std::string outDir;                // where <name>.xml goes, and the page unless pageDir is given
    std::string pageDir;               // where the page <name>.png goes, for the art stage to pack into an atlas
    std::string name = "font";         // the file name
    std::string face = "SimHei";       // the name the font is registered under
    int size = 32;                     // pixels
    std::vector<std::string> sources;  // text files whose characters the font holds; missing ones are skipped
};

struct FontResult {
    int characters = 0;
    int width = 0, height = 0;  // of the page
};

// Throws std::runtime_error when the font cannot be read or the characters do not fit on one page.
FontResult buildBitmapFont(const FontOptions& options);

// The code points of UTF-8 text, malformed bytes skipped.
std::vector<char32_t> codePoints(const std::string& text);

}  // namespace dugout::pack
