// The icon glyphs, read from the installed icon font's SVG form: glyph name to outline path.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace dugout::pack {

class IconFont {
public:
    // Reads the SVG font at path; throws SourceError when it cannot be read or holds no glyph.
    static IconFont load(const std::string& path);
    static IconFont fromText(const std::string& file, const std::string& text);

    // The outline of the named glyph as the font holds it (512 units a side, y up), or nothing.
    std::optional<std::string> path(const std::string& name) const;

    static constexpr const char* kDefaultPath =
        "/usr/share/fonts/svg/materialdesignicons-webfont/materialdesignicons-webfont.svg";

private:
    std::map<std::string, std::string> glyphs_;
};

}  // namespace dugout::pack
