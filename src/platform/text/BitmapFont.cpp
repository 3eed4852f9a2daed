/*
 * Reads a bitmap font descriptor in text or XML form and answers questions about its characters.
 * Both readers produce the same flat list of elements, which parse() turns into tables and then
 * validates; load() adds the page images from the descriptor's folder. The remaining methods look
 * up characters and kerning pairs and scale the descriptor's pixels to the asked size. They rely
 * on parse(): each kept character has a valid page index and lies inside the page.
 */
#include "platform/text/BitmapFont.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

namespace dugout {
namespace {

// Limits on what a descriptor can demand, so the page and character tables stay bounded.
constexpr int kMaxPages = 64;
constexpr int kMaxPageSide = 8192;
constexpr std::size_t kMaxChars = 1 << 17;

// The attributes of one element, from either form of the descriptor.
class Attributes {
public:
    void set(std::string key, std::string value) { values_.emplace_back(std::move(key), std::move(value)); }
    const std::string* text(std::string_view key) const {
        for (const auto& [k, v] : values_)
            if (k == key) return &v;
        return nullptr;
    }
    // A missing, non-numeric or overflowing value gives the fallback. Parsing stops at the first
    // character that does not fit, so "12.5" gives 12. A leading plus is stepped over because
    // from_chars does not accept one, so "+3" gives 3.
    int number(std::string_view key, int fallback = 0) const {
        const std::string* v = text(key);
        if (!v) return fallback;
        int out = fallback;
        const char* begin = v->data();
        if (!v->empty() && v->front() == '+') ++begin;
        auto [end, ec] = std::from_chars(begin, v->data() + v->size(), out);
        return ec == std::errc() ? out : fallback;
    }

private:
    std::vector<std::pair<std::string, std::string>> values_;
};

struct Element {
    std::string tag;
    Attributes attributes;
};

// One element per line: the first word is the tag, the rest are key=value pairs. The line "char
// id=65 x=10" gives the tag char with id "65" and x "10". Blank lines give nothing, and a carriage
// return counts as a blank, so both common line endings work.
std::vector<Element> readTextForm(std::string_view source) {
    std::vector<Element> out;
    std::size_t pos = 0;
    while (pos < source.size()) {
        std::size_t eol = source.find('\n', pos);
        if (eol == std::string_view::npos) eol = source.size();
        std::string_view line = source.substr(pos, eol - pos);
        pos = eol + 1;
        std::size_t i = 0;
        auto skipBlank = [&] {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        };
        skipBlank();
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i == start) continue;
        Element e{std::string(line.substr(start, i - start)), {}};
        for (;;) {
            skipBlank();
            if (i >= line.size()) break;
            start = i;
            while (i < line.size() && line[i] != '=' && line[i] != ' ') ++i;
            std::string key(line.substr(start, i - start));
            std::string value;
            if (i < line.size() && line[i] == '=') {
                ++i;
                // Quotes let a value hold blanks, as in face="My Font". Without a closing quote
                // the value runs to the end of the line.
                if (i < line.size() && line[i] == '"') {
                    start = ++i;
                    while (i < line.size() && line[i] != '"') ++i;
                    value = std::string(line.substr(start, i - start));
                    if (i < line.size()) ++i;
                } else {
                    start = i;
                    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
                    value = std::string(line.substr(start, i - start));
                }
            }
            e.attributes.set(std::move(key), std::move(value));
        }
        out.push_back(std::move(e));
    }
    return out;
}

// Flattens the XML into the list that the text form gives. info and common sit directly under
// font, while page, char and kerning sit one level deeper inside group elements. Names and values
// are copied into strings, because doc and its text end with this function.
bool readXmlForm(std::string_view source, std::vector<Element>& out, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(source.data(), source.size());
    if (!result) {
        error = fmt::format("not a font descriptor: {}", result.description());
        return false;
    }
    pugi::xml_node font = doc.child("font");
    if (!font) {
        error = "not a font descriptor: no <font> element";
        return false;
    }
    auto add = [&](pugi::xml_node node) {
        Element e{node.name(), {}};
        for (pugi::xml_attribute a : node.attributes()) e.attributes.set(a.name(), a.value());
        out.push_back(std::move(e));
    };
    for (pugi::xml_node node : font.children()) {
        std::string_view name = node.name();
        if (name == "info" || name == "common") add(node);
        for (pugi::xml_node item : node.children()) {
            std::string_view itemName = item.name();
            if (itemName == "page" || itemName == "char" || itemName == "kerning") add(item);
        }
    }
    return true;
}

std::uint64_t pairKey(char32_t left, char32_t right) {
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined. Left 65 and
    // right 86 give 65 * 2^32 + 86, so the reversed pair has another key.
    return (static_cast<std::uint64_t>(left) << 32) | right;
}

}  // namespace

std::shared_ptr<BitmapFont> BitmapFont::parse(std::string_view descriptor, std::string* error) {
    std::string why;
    auto fail = [&](std::string message) -> std::shared_ptr<BitmapFont> {
        if (error) *error = std::move(message);
        return nullptr;
    };
    std::vector<Element> elements;
    // The first character past blanks and a byte order mark decides the form. An empty descriptor
    // goes to the text reader, yields no elements and fails below for want of a common line.
    std::size_t first = descriptor.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (first != std::string_view::npos && descriptor[first] == '<') {
        if (!readXmlForm(descriptor, elements, why)) return fail(why);
    } else {
        elements = readTextForm(descriptor);
    }

    auto font = std::shared_ptr<BitmapFont>(new BitmapFont());
    bool haveCommon = false;
    int pageCount = 0;
    for (const Element& e : elements) {
        const Attributes& a = e.attributes;
        if (e.tag == "info") {
            if (const std::string* face = a.text("face")) font->face_ = *face;
            font->size_ = std::abs(a.number("size", 0));
        } else if (e.tag == "common") {
            haveCommon = true;
            font->lineHeight_ = a.number("lineHeight");
            font->base_ = a.number("base");
            font->scaleW_ = a.number("scaleW");
            font->scaleH_ = a.number("scaleH");
            pageCount = a.number("pages", 1);
        } else if (e.tag == "page") {
            int id = a.number("id", -1);
            if (id < 0 || id >= kMaxPages) return fail(fmt::format("page id {} out of range", id));
            // Pages may come in any order: id 2 first makes three entries, with 0 and 1 left empty
            // until they are named.
            if (static_cast<int>(font->pageFiles_.size()) <= id) font->pageFiles_.resize(id + 1);
            if (const std::string* file = a.text("file")) font->pageFiles_[id] = *file;
        } else if (e.tag == "char") {
            if (font->chars_.size() >= kMaxChars) return fail("too many characters");
            int id = a.number("id", -1);
            if (id < 0 || id > 0x10FFFF) return fail(fmt::format("character id {} out of range", id));
            Char c{a.number("x"),       a.number("y"),       a.number("width"),    a.number("height"),
                   a.number("xoffset"), a.number("yoffset"), a.number("xadvance"), a.number("page")};
            font->chars_[static_cast<char32_t>(id)] = c;
        } else if (e.tag == "kerning") {
            int left = a.number("first", -1), right = a.number("second", -1);
            // A bad pair only loses its spacing, whereas a bad character id above fails the whole
            // font.
            if (left < 0 || right < 0 || left > 0x10FFFF || right > 0x10FFFF) continue;
            font->kernings_[pairKey(static_cast<char32_t>(left), static_cast<char32_t>(right))] = a.number("amount");
        }
    }
    if (!haveCommon) return fail("no common line");
    if (font->lineHeight_ <= 0 || font->lineHeight_ > kMaxPageSide) return fail("line height out of range");
    // Keeps the part below the baseline, lineHeight_ - base_, from going negative in metrics().
    if (font->base_ < 0 || font->base_ > font->lineHeight_) return fail("base out of range");
    // image() divides by these two, so zero must not get through.
    if (font->scaleW_ <= 0 || font->scaleH_ <= 0 || font->scaleW_ > kMaxPageSide || font->scaleH_ > kMaxPageSide)
        return fail("page size out of range");
    if (font->size_ == 0) font->size_ = font->lineHeight_;
    // Page elements can raise the declared count: pages=1 with a page id of 2 gives 3, and
    // pages=500 gives 64. The ids were checked above, so the lower bound cannot exceed the upper
    // one, which clamp requires.
    pageCount = std::clamp(pageCount, static_cast<int>(font->pageFiles_.size()), kMaxPages);
    if (pageCount == 0) return fail("no pages");
    font->pageFiles_.resize(pageCount);
    font->pages_.resize(pageCount);
    // A character that points outside its page is not shown rather than drawn from stray pixels.
    std::erase_if(font->chars_, [&](const auto& entry) {
        // With scaleW_ 256, x 250 and width 6 end at 256 and stay, while width 7 is dropped. The
        // page test is what lets image() index pages_ directly.
        const Char& c = entry.second;
        return c.page < 0 || c.page >= pageCount || c.x < 0 || c.y < 0 || c.width < 0 || c.height < 0 ||
               c.x + c.width > font->scaleW_ || c.y + c.height > font->scaleH_;
    });
    return font;
}

std::shared_ptr<BitmapFont> BitmapFont::load(const std::string& path, std::string* error) {
    auto readFile = [](const std::string& file, std::vector<std::uint8_t>& out) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return false;
        out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return true;
    };
    std::vector<std::uint8_t> bytes;
    if (!readFile(path, bytes)) {
        if (error) *error = fmt::format("cannot read {}", path);
        return nullptr;
    }
    auto font = parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
    if (!font) return nullptr;
    // "fonts/a.fnt" gives "fonts/". Without a slash, find_last_of returns npos, which wraps to 0
    // when 1 is added and gives an empty folder.
    std::string folder = path.substr(0, path.find_last_of('/') + 1);
    for (std::size_t id = 0; id < font->pageFiles_.size(); ++id) {
        const std::string& file = font->pageFiles_[id];
        // A page without a file stays null until setPage() supplies it, and its characters have no
        // image until then.
        if (file.empty()) continue;
        if (file.find("..") != std::string::npos || file.front() == '/') {
            if (error) *error = fmt::format("page file {} leaves the font's folder", file);
            return nullptr;
        }
        std::vector<std::uint8_t> image;
        if (!readFile(folder + file, image)) {
            if (error) *error = fmt::format("cannot read {}", folder + file);
            return nullptr;
        }
        auto page = Texture::fromBytes(image, error);
        if (!page) return nullptr;
        font->setPage(static_cast<int>(id), std::move(page));
    }
    return font;
}

bool BitmapFont::setPage(int id, std::shared_ptr<Texture> page) {
    if (id < 0 || id >= static_cast<int>(pages_.size()) || !page) return false;
    pages_[id] = std::move(page);
    return true;
}

const BitmapFont::Char* BitmapFont::find(char32_t c) const {
    auto it = chars_.find(c);
    return it == chars_.end() ? nullptr : &it->second;
}

FontMetrics BitmapFont::metrics(float size) const {
    float s = scaleFor(size);
    // Distances above and below the baseline: base 26 and line height 32 at scale 0.5 give 13 and
    // 3.
    return {static_cast<float>(base_) * s, static_cast<float>(lineHeight_ - base_) * s};
}

bool BitmapFont::hasGlyph(char32_t c) const {
    return chars_.count(c) > 0;
}

float BitmapFont::advance(char32_t c, float size, bool bold) {
    const Char* ch = find(c);
    return ch ? static_cast<float>(ch->xadvance) * scaleFor(size) : 0.0f;
}

float BitmapFont::kerning(char32_t left, char32_t right, float size) const {
    auto it = kernings_.find(pairKey(left, right));
    return it == kernings_.end() ? 0.0f : static_cast<float>(it->second) * scaleFor(size);
}

std::optional<GlyphImage> BitmapFont::image(char32_t c, float size, bool bold, float rasterScale) {
    const Char* ch = find(c);
    // A space may have an advance but no pixels, so hasGlyph() can be true while this gives
    // nothing.
    if (!ch || ch->width == 0 || ch->height == 0) return std::nullopt;
    const std::shared_ptr<Texture>& page = pages_[ch->page];
    if (!page || page->width() <= 0 || page->height() <= 0) return std::nullopt;
    // The page may be drawn at another size than the descriptor names, or be a frame of an atlas.
    float s = scaleFor(size);
    // Divides by the descriptor's page size, not the texture's: x 64 of 256 is 0.25 even on a
    // texture 512 wide.
    auto u = [&](int px) { return static_cast<double>(px) / scaleW_; };
    auto v = [&](int px) { return static_cast<double>(px) / scaleH_; };
    Point topLeft = page->baseUv(u(ch->x), v(ch->y));
    Point bottomRight = page->baseUv(u(ch->x + ch->width), v(ch->y + ch->height));
    GlyphImage img;
    img.page = page->base();
    img.u0 = static_cast<float>(topLeft.x);
    img.v0 = static_cast<float>(topLeft.y);
    img.u1 = static_cast<float>(bottomRight.x);
    img.v1 = static_cast<float>(bottomRight.y);
    img.left = static_cast<float>(ch->xoffset) * s;
    // yoffset counts from the top of the line, and subtracting the base makes it relative to the
    // baseline: yoffset 6 with base 26 gives -20 before scaling, which is 20 above it.
    img.top = static_cast<float>(ch->yoffset - base_) * s;
    img.width = static_cast<float>(ch->width) * s;
    img.height = static_cast<float>(ch->height) * s;
    return img;
}

}  // namespace dugout
