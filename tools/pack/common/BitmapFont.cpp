/*
 * Renders the characters that the source texts use into one page of white glyphs and writes the
 * XML that tells where each lies. Characters are gathered into an ordered set, drawn one by one
 * with FreeType, packed into shelves, copied to the page and then listed by code. The FreeType
 * face and library are needed just for the drawing; packing works on copied pixels. With a page
 * folder given, the page goes there as a picture for an atlas, while the XML stays in the output
 * folder.
 */
#include "BitmapFont.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "ArtBuilder.h"
#include "Image.h"
#include "StyleTemplate.h"

namespace fs = std::filesystem;

namespace dugout::pack {

// The lead byte's high bits give the sequence length: below 0x80 is 1, 110 is 2, 1110 is 3, 11110
// is 4. A stray continuation byte, or a sequence cut off by the end of the text, is passed over
// one byte at a time.
std::vector<char32_t> codePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            ++i;
            continue;
        }
        // Keeps the lead byte's payload, to which each following byte adds six bits. For E4 B8 AD,
        // n is 3: 0xE4 & 0x0f is 4, then 0x138, then 0x4E2D.
        char32_t cp = n == 1 ? c : c & (0xff >> (n + 1));
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d >> 6) != 2) ok = false;
            cp = (cp << 6) | (d & 0x3f);
        }
        // A broken sequence costs one byte, not n, so the valid characters behind it survive: E4
        // 41 42 still yields A and B.
        i += ok ? n : 1;
        if (ok) out.push_back(cp);
    }
    return out;
}

namespace {

// The offsets and advance are in pixels. The place on the page stays empty until the shelves are
// laid out.
struct Glyph {
    char32_t code;
    Image image;
    int xoffset, yoffset, xadvance;
    Rect place;
};

// Index -1 opens no usable face and just tells how many the file holds. An empty family takes the
// first face that opens. The caller must release the returned face before the library.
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

FontResult buildBitmapFont(const FontOptions& o) {
    // Printable ASCII is in the set even without sources. Control characters, surrogates and the
    // byte order mark are kept out, since line ends and file marks need no glyph.
    std::set<char32_t> wanted;
    for (char32_t c = 0x20; c < 0x7f; ++c) wanted.insert(c);
    for (const auto& src : o.sources)
        if (fs::exists(src))
            for (char32_t c : codePoints(readFile(src)))
                if (c >= 0x20 && c != 0x7f && !(c >= 0xd800 && c < 0xe000) && c != 0xfeff) wanted.insert(c);

    FT_Library lib;
    if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("cannot start FreeType");
    FT_Face ft = nullptr;
    try {
        ft = openFace(lib, o.fontPath, o.family);
    } catch (...) {
        FT_Done_FreeType(lib);
        throw;
    }
    FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(o.size));
    // FreeType's metrics are in 64ths of a pixel, hence the shift by 6.
    int ascender = static_cast<int>(ft->size->metrics.ascender >> 6);
    int lineHeight = static_cast<int>(ft->size->metrics.height >> 6);

    std::vector<Glyph> glyphs;
    for (char32_t c : wanted) {
        FT_UInt index = FT_Get_Char_Index(ft, c);
        if (index == 0 && c != ' ') continue;  // the text engine draws missing characters from the device font
        if (FT_Load_Glyph(ft, index, FT_LOAD_RENDER) != 0) continue;
        FT_GlyphSlot g = ft->glyph;
        // The vertical offset runs down from the line's top: with ascender 30 and a bitmap top 24
        // above the baseline it is 6.
        Glyph glyph{c,
                    Image(static_cast<int>(g->bitmap.width), static_cast<int>(g->bitmap.rows)),
                    g->bitmap_left,
                    ascender - g->bitmap_top,
                    static_cast<int>(g->advance.x >> 6),
                    {}};
        for (int y = 0; y < glyph.image.height; ++y)
            for (int x = 0; x < glyph.image.width; ++x) {
                // The slot's bitmap is overwritten by the next load, so its pixels are copied now.
                // Rows are pitch bytes apart, which may be more than the width.
                uint32_t a = g->bitmap.buffer[y * g->bitmap.pitch + x];
                glyph.image.at(x, y) = (a << 24) | (a << 16) | (a << 8) | a;  // white, premultiplied
            }
        glyphs.push_back(std::move(glyph));
    }
    FT_Done_Face(ft);
    FT_Done_FreeType(lib);

    // Shelves of glyphs sorted by height: the glyphs of one size pack tightly in rows.
    std::vector<Glyph*> order;
    // These pointers rely on glyphs neither growing nor being reordered until the page is drawn.
    for (auto& g : glyphs) order.push_back(&g);
    std::sort(order.begin(), order.end(),
              [](const Glyph* a, const Glyph* b) { return a->image.height > b->image.height; });
    constexpr int padding = 2;
    int width = 1024;
    long area = 0;
    // The area sets the width: 3,000,000 pixels exceed 1024 squared, so the page becomes 2048
    // wide.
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
    // Rounds the height up to a multiple of 4: 34 becomes 36.
    int height = (y + shelf + padding + 3) / 4 * 4;
    if (height > 4096) throw std::runtime_error("too many characters for one font page");

    Image page(width, height);
    for (auto* g : order)
        for (int gy = 0; gy < g->image.height; ++gy)
            for (int gx = 0; gx < g->image.width; ++gx) page.at(g->place.x + gx, g->place.y + gy) = g->image.at(gx, gy);

    // Must follow the drawing: sorting moves the glyphs, after which the pointers in order refer
    // to other ones.
    std::sort(glyphs.begin(), glyphs.end(), [](const Glyph& a, const Glyph& b) { return a.code < b.code; });
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<font>\n";
    xml += fmt::format("  <info face=\"{}\" size=\"{}\" bold=\"0\" italic=\"0\" unicode=\"1\" padding=\"0,0,0,0\"/>\n",
                       xmlEscape(o.face), o.size);
    xml += fmt::format("  <common lineHeight=\"{}\" base=\"{}\" scaleW=\"{}\" scaleH=\"{}\" pages=\"1\"/>\n",
                       lineHeight, ascender, width, height);
    xml += fmt::format("  <pages>\n    <page id=\"0\" file=\"{}.png\"/>\n  </pages>\n", xmlEscape(o.name));
    xml += fmt::format("  <chars count=\"{}\">\n", glyphs.size());
    for (const auto& g : glyphs)
        xml += fmt::format(
            "    <char id=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" xoffset=\"{}\" yoffset=\"{}\" "
            "xadvance=\"{}\" page=\"0\" chnl=\"15\"/>\n",
            static_cast<uint32_t>(g.code), g.place.x, g.place.y, g.place.width, g.place.height, g.xoffset, g.yoffset,
            g.xadvance);
    xml += "  </chars>\n</font>\n";

    fs::create_directories(o.outDir);
    if (o.pageDir.empty()) {
        writePng(page, (fs::path(o.outDir) / (o.name + ".png")).string());
        linkBeside((fs::path(o.outDir) / (o.name + ".atf")).string(), o.name + ".png");
    } else {
        // The page becomes a frame of an atlas, named as the font is: text then draws from the same
        // texture as the art around it.
        fs::create_directories(o.pageDir);
        writePng(page, (fs::path(o.pageDir) / (o.name + ".png")).string());
    }
    writeFileAtomic((fs::path(o.outDir) / (o.name + ".xml")).string(), xml);
    return {static_cast<int>(glyphs.size()), width, height};
}

}  // namespace dugout::pack
