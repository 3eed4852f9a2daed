// A style: an SVG drawing with parameters, from which a manifest line makes one texture.
//
// The drawing opens with a comment that declares its parameters:
//   @param top #5fd35f          a parameter with its default
//   @param label                a parameter that every manifest line must give
//   @param note ""              a parameter that is empty unless given
//   @param tone @skin           a parameter that is another's value unless given
//   @pick  skin id #f1c27d|#c68642|#8d5524
//                               a parameter chosen by the integer parameter id; the picks that share a key
//                               together give every key below the product of their choice counts its own mix
//   @choose kit role #d92526|#2f6fcf|#f2b31b
//                               the choice at index role (counting from 0, wrapping round)
// and uses them in placeholders:
//   {{top}}                     the value, escaped for XML
//   {{w - 2 * r}}               arithmetic on numeric parameters (w and h are the texture's size); a parameter
//                               whose value is itself an expression ("-40 + 33 * frame") is worked out
//   {{glyph:icon}}              the outline of the icon glyph named by parameter icon: 512 units a side, y up,
//                               baseline 64 units above the bottom; draw it with
//                               transform="translate(X,Y) scale(S/512,-S/512) translate(0,-448)" for an S box at X,Y
//   {{lighten:top:0.3}}         a colour parameter mixed toward white (darken: toward black)
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Manifest.h"

namespace dugout::pack {

class IconFont;

class StyleTemplate {
public:
    // Throws SourceError naming the style file and line of a malformed declaration or placeholder.
    static StyleTemplate parse(const std::string& file, const std::string& text);

    // The SVG text for one texture. A mistake of the manifest line (unknown or missing argument, a value that is
    // not a number where one is needed, an unknown icon) is reported at that line of the manifest.
    std::string instantiate(const TextureLine& texture, const std::string& manifestFile, const IconFont* icons) const;

    const std::string& file() const { return file_; }
    bool usesGlyphs() const { return usesGlyphs_; }

private:
    struct Param {
        std::string defaultValue;
        bool required = false;
    };
    struct Pick {
        std::string name;
        std::string key;
        std::vector<std::string> choices;
        bool direct = false;  // @choose: the key is the index itself
    };
    struct Segment {
        std::string text;  // literal text, or the placeholder's content
        bool placeholder = false;
        int line = 0;
    };

    std::map<std::string, std::string> values(const TextureLine& texture, const std::string& manifestFile) const;

    std::string file_;
    std::map<std::string, Param> params_;
    std::vector<Pick> picks_;
    std::vector<Segment> segments_;
    bool usesGlyphs_ = false;
};

// Escapes the five XML special characters.
std::string xmlEscape(const std::string& text);

}  // namespace dugout::pack
