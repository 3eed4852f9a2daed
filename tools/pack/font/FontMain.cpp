// dugout-font: renders the game's bitmap font, a PNG page and its XML description, from a device font and the
// characters that the texts and tables use.
#include <fmt/format.h>
#include <ft2build.h>
#include <CLI/CLI.hpp>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ArtBuilder.h"
#include "Image.h"
#include "SourceError.h"
#include "StyleTemplate.h"

namespace fs = std::filesystem;
using namespace dugout::pack;

namespace {

// Decodes UTF-8, skipping malformed bytes.
std::vector<char32_t> codePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            ++i;
            continue;
        }
        char32_t cp = n == 1 ? c : c & (0xff >> (n + 1));
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d >> 6) != 2) ok = false;
            cp = (cp << 6) | (d & 0x3f);
        }
        i += ok ? n : 1;
        if (ok) out.push_back(cp);
    }
    return out;
}

struct Glyph {
    char32_t code;
    Image image;
    int xoffset, yoffset, xadvance;
    Rect place;
};

FT_Face openFace(FT_Library lib, const std::string& path, const std::string& family) {
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), -1, &face) != 0) throw std::runtime_error("cannot open font " + path);
    long faces = face->num_faces;
    FT_Done_Face(face);
    for (long i = 0; i < faces; ++i) {
        if (FT_New_Face(lib, path.c_str(), i, &face) != 0) continue;
        if (family.empty() || (face->family_name && family == face->family_name)) return face;
        FT_Done_Face(face);
    }
    throw std::runtime_error("no face '" + family + "' in " + path);
}

}  // namespace

int main(int argc, char** argv) {
    std::string fontPath, family, out, name = "font", face = "SimHei";
    std::vector<std::string> sources;
    int size = 32, padding = 2;
    CLI::App app{"Renders the bitmap font of the characters that the given texts use."};
    app.add_option("--font", fontPath, "the device font file")->required();
    app.add_option("--family", family, "the family to take from a font collection");
    app.add_option("--out", out, "the folder to write <name>.png and <name>.xml to")->required();
    app.add_option("--name", name, "the file name");
    app.add_option("--face", face, "the face name the font is registered under");
    app.add_option("--size", size, "the pixel size");
    app.add_option("sources", sources, "text files whose characters the font holds");
    CLI11_PARSE(app, argc, argv);

    try {
        std::set<char32_t> wanted;
        for (char32_t c = 0x20; c < 0x7f; ++c) wanted.insert(c);
        for (const auto& src : sources)
            if (fs::exists(src))
                for (char32_t c : codePoints(readFile(src)))
                    if (c >= 0x20 && c != 0x7f && !(c >= 0xd800 && c < 0xe000) && c != 0xfeff) wanted.insert(c);

        FT_Library lib;
        if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("cannot start FreeType");
        FT_Face ft = openFace(lib, fontPath, family);
        FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(size));
        int ascender = static_cast<int>(ft->size->metrics.ascender >> 6);
        int lineHeight = static_cast<int>(ft->size->metrics.height >> 6);

        std::vector<Glyph> glyphs;
        for (char32_t c : wanted) {
            FT_UInt index = FT_Get_Char_Index(ft, c);
            if (index == 0 && c != ' ') continue;  // the text engine draws missing characters from the device font
            if (FT_Load_Glyph(ft, index, FT_LOAD_RENDER) != 0) continue;
            FT_GlyphSlot g = ft->glyph;
            Glyph out{c,
                      Image(static_cast<int>(g->bitmap.width), static_cast<int>(g->bitmap.rows)),
                      g->bitmap_left,
                      ascender - g->bitmap_top,
                      static_cast<int>(g->advance.x >> 6),
                      {}};
            for (int y = 0; y < out.image.height; ++y)
                for (int x = 0; x < out.image.width; ++x) {
                    uint32_t a = g->bitmap.buffer[y * g->bitmap.pitch + x];
                    out.image.at(x, y) = (a << 24) | (a << 16) | (a << 8) | a;  // white, premultiplied
                }
            glyphs.push_back(std::move(out));
        }
        FT_Done_Face(ft);
        FT_Done_FreeType(lib);

        // Shelves of glyphs sorted by height: the glyphs of one size pack tightly in rows.
        std::vector<Glyph*> order;
        for (auto& g : glyphs) order.push_back(&g);
        std::sort(order.begin(), order.end(),
                  [](const Glyph* a, const Glyph* b) { return a->image.height > b->image.height; });
        int width = 1024;
        long area = 0;
        for (auto* g : order) area += static_cast<long>(g->image.width + padding) * (g->image.height + padding);
        while (static_cast<long>(width) * width < area && width < 4096) width *= 2;
        int x = padding, y = padding, shelf = 0;
        for (auto* g : order) {
            if (x + g->image.width + padding > width) {
                x = padding;
                y += shelf + padding;
                shelf = 0;
            }
            g->place = {x, y, g->image.width, g->image.height};
            x += g->image.width + padding;
            shelf = std::max(shelf, g->image.height);
        }
        int height = (y + shelf + padding + 3) / 4 * 4;
        if (height > 4096) throw std::runtime_error("too many characters for one font page");

        Image page(width, height);
        for (auto* g : order)
            for (int gy = 0; gy < g->image.height; ++gy)
                for (int gx = 0; gx < g->image.width; ++gx)
                    page.at(g->place.x + gx, g->place.y + gy) = g->image.at(gx, gy);

        std::sort(glyphs.begin(), glyphs.end(), [](const Glyph& a, const Glyph& b) { return a.code < b.code; });
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<font>\n";
        xml +=
            fmt::format("  <info face=\"{}\" size=\"{}\" bold=\"0\" italic=\"0\" unicode=\"1\" padding=\"0,0,0,0\"/>\n",
                        xmlEscape(face), size);
        xml += fmt::format("  <common lineHeight=\"{}\" base=\"{}\" scaleW=\"{}\" scaleH=\"{}\" pages=\"1\"/>\n",
                           lineHeight, ascender, width, height);
        xml += fmt::format("  <pages>\n    <page id=\"0\" file=\"{}.png\"/>\n  </pages>\n", xmlEscape(name));
        xml += fmt::format("  <chars count=\"{}\">\n", glyphs.size());
        for (const auto& g : glyphs)
            xml += fmt::format(
                "    <char id=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" xoffset=\"{}\" yoffset=\"{}\" "
                "xadvance=\"{}\" page=\"0\" chnl=\"15\"/>\n",
                static_cast<uint32_t>(g.code), g.place.x, g.place.y, g.place.width, g.place.height, g.xoffset,
                g.yoffset, g.xadvance);
        xml += "  </chars>\n</font>\n";

        fs::create_directories(out);
        writePng(page, (fs::path(out) / (name + ".png")).string());
        linkBeside((fs::path(out) / (name + ".atf")).string(), name + ".png");
        writeFileAtomic((fs::path(out) / (name + ".xml")).string(), xml);
        std::printf("%zu characters on a %dx%d page\n", glyphs.size(), width, height);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
