/*
 * Collects icon outlines from an SVG font by scanning its text for glyph tags, without an XML
 * parser. Loading reads the whole file and hands it to the text scanner, which fills the
 * name-to-outline map that lookups then read.
 */
#include "IconFont.h"

#include <fstream>
#include <sstream>

#include "SourceError.h"

namespace dugout::pack {
namespace {

// The blank before the name keeps a search for d from matching the end of another attribute such
// as id. Returns an empty string when the attribute is absent or its closing quote is missing.
std::string attribute(const std::string& tag, const std::string& name) {
    std::string key = " " + name + "=\"";
    size_t at = tag.find(key);
    if (at == std::string::npos) {
        key = "\n" + name + "=\"";
        at = tag.find(key);
    }
    if (at == std::string::npos) {
        // attributes may also start after any blank
        for (size_t p = tag.find(name + "=\""); p != std::string::npos; p = tag.find(name + "=\"", p + 1)) {
            if (p > 0 && std::isspace(static_cast<unsigned char>(tag[p - 1]))) {
                // Pointing at the blank makes this case fit the key length used below, whichever
                // blank it is.
                at = p - 1;
                key = " " + name + "=\"";
                break;
            }
        }
        if (at == std::string::npos) return {};
    }
    size_t start = at + key.size();
    size_t end = tag.find('"', start);
    return end == std::string::npos ? std::string() : tag.substr(start, end - start);
}

}  // namespace

IconFont IconFont::fromText(const std::string& file, const std::string& text) {
    IconFont font;
    for (size_t at = text.find("<glyph "); at != std::string::npos; at = text.find("<glyph ", at + 1)) {
        size_t end = text.find('>', at);
        if (end == std::string::npos) break;
        std::string tag = text.substr(at, end - at);
        std::string name = attribute(tag, "glyph-name");
        std::string d = attribute(tag, "d");
        // Glyphs without a name or an outline are left out. When a name occurs twice, the later
        // outline wins.
        if (!name.empty() && !d.empty()) font.glyphs_[name] = d;
    }
    if (font.glyphs_.empty()) throw SourceError(file, 0, "no icon glyphs found");
    return font;
}

IconFont IconFont::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError(path, 0, "cannot read the icon font");
    std::stringstream ss;
    ss << in.rdbuf();
    return fromText(path, ss.str());
}

std::optional<std::string> IconFont::path(const std::string& name) const {
    auto it = glyphs_.find(name);
    if (it == glyphs_.end()) return std::nullopt;
    return it->second;
}

}  // namespace dugout::pack
