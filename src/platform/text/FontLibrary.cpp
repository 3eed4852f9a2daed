/*
 * Turns a font name and weight, or a single character, into a face to draw with. Registered bitmap
 * fonts win; other names go to fontconfig for a file, which FreeType opens once and the library
 * then keeps. Lookups are cached by family, by character and by file, and failures are cached as
 * null so they aren't repeated. The device faces share one glyph atlas and live as long as the
 * library.
 */
#include "platform/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <mutex>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/text/DeviceFont.h"

namespace dugout {
namespace {

constexpr const char* kStandIn = "Noto Sans CJK SC";
constexpr const char* kDisplayFace = "Smiley Sans";

std::string familyFor(const std::string& name) {
    if (name == kDisplayFace || name == "得意黑" || name == "Smiley Sans Oblique") return kDisplayFace;
    return kStandIn;
}

// Fontconfig keeps process-wide state; it is released when the last library goes.
std::mutex gFcMutex;
int gFcUsers = 0;

}  // namespace

// The faces map owns the device faces; byFamily, byChar and standIn only borrow from it, which
// holds because no entry is removed before the destructor. Each face keeps a reference to the
// atlas, so the atlas must outlive them.
struct FontLibrary::Impl {
    FT_Library freetype = nullptr;
    GlyphAtlas atlas;
    std::uint64_t revision = 1;
    std::map<std::string, std::shared_ptr<BitmapFont>> bitmaps;
    // Device faces by file, index and weight, and the lookups that led to them.
    std::map<std::string, std::unique_ptr<DeviceFont>> faces;
    std::map<std::string, DeviceFont*> byFamily;
    std::unordered_map<std::uint64_t, DeviceFont*> byChar;
    // The stand-in, asked for once a character that a bitmap font lacks.
    DeviceFont* standIn[2] = {nullptr, nullptr};
    bool standInLooked[2] = {false, false};

    // Plain and thickened uses of a file are separate faces: index 2 of a.ttc has the keys
    // "a.ttc#2" and "a.ttc#2+". The name isn't part of the key, so a face reached through several
    // families keeps the name it was first opened with.
    DeviceFont* open(const std::string& file, int index, bool thicken, const std::string& name) {
        std::string key = file + "#" + std::to_string(index) + (thicken ? "+" : "");
        auto it = faces.find(key);
        if (it != faces.end()) return it->second.get();
        FT_Face face = nullptr;
        if (!freetype || FT_New_Face(freetype, file.c_str(), index, &face) != 0) {
            log::warn("Text", "cannot open font file {}", file);
            faces.emplace(key, nullptr);
            return nullptr;
        }
        FT_Select_Charmap(face, FT_ENCODING_UNICODE);
        auto font = std::make_unique<DeviceFont>(name, face, thicken, atlas);
        DeviceFont* raw = font.get();
        faces.emplace(key, std::move(font));
        return raw;
    }

    // Asks fontconfig for a family at a weight, or for any font that has `c`.
    DeviceFont* match(const std::string& family, bool bold, char32_t c) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcCharSet* charset = nullptr;
        if (c != 0) {
            charset = FcCharSetCreate();
            FcCharSetAddChar(charset, c);
            FcPatternAddCharSet(pattern, FC_CHARSET, charset);
        }
        // Both substitutions have to run before FcFontMatch, which expects a completed pattern.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // Fontconfig answers with the nearest font even when nothing fits exactly, so a wanted
        // character is checked again below against the coverage of the font found.
        FcPattern* found = FcFontMatch(nullptr, pattern, &result);
        DeviceFont* font = nullptr;
        if (found) {
            // The file name and character set belong to the found pattern, so open() has to run
            // before that pattern is destroyed.
            FcChar8* file = nullptr;
            int index = 0, weight = FC_WEIGHT_REGULAR;
            FcCharSet* has = nullptr;
            FcPatternGetInteger(found, FC_INDEX, 0, &index);
            FcPatternGetInteger(found, FC_WEIGHT, 0, &weight);
            bool covers = c == 0 || (FcPatternGetCharSet(found, FC_CHARSET, 0, &has) == FcResultMatch &&
                                     FcCharSetHasChar(has, c));
            if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch && covers) {
                // Bold is made by thickening only when the match is lighter than demibold; a true
                // bold face is used as it is.
                bool thicken = bold && weight < FC_WEIGHT_DEMIBOLD;
                font = open(reinterpret_cast<const char*>(file), index, thicken, family);
            }
            FcPatternDestroy(found);
        }
        // The pattern holds its own reference to the character set, so this releases just the one
        // made here.
        if (charset) FcCharSetDestroy(charset);
        FcPatternDestroy(pattern);
        return font;
    }

    DeviceFont* device(const std::string& family, bool bold) {
        std::string key = family + (bold ? "/bold" : "/regular");
        auto it = byFamily.find(key);
        if (it != byFamily.end()) return it->second;
        DeviceFont* font = match(family, bold, 0);
        byFamily.emplace(key, font);
        return font;
    }
};

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {
    {
        std::lock_guard lock(gFcMutex);
        if (gFcUsers++ == 0) FcInit();
    }
    // With a null library open() gives null for each file, while registered bitmap fonts are still
    // found.
    if (FT_Init_FreeType(&impl_->freetype) != 0) {
        impl_->freetype = nullptr;
        log::error("Text", "FreeType did not start: only bitmap fonts can be drawn");
    }
}

FontLibrary::~FontLibrary() {
    impl_->byChar.clear();
    impl_->byFamily.clear();
    impl_->standIn[0] = impl_->standIn[1] = nullptr;
    // Destroying a face calls FT_Done_Face, which needs the FreeType library alive, so the faces
    // go before FT_Done_FreeType.
    impl_->faces.clear();
    if (impl_->freetype) FT_Done_FreeType(impl_->freetype);
    std::lock_guard lock(gFcMutex);
    if (--gFcUsers == 0) FcFini();
}

FontLibrary& FontLibrary::shared() {
    static FontLibrary library;
    return library;
}

// A null font removes the name. Replacing a font raises the revision too, since pointers to the
// old one got from face() may no longer be valid.
void FontLibrary::registerBitmapFont(const std::string& name, std::shared_ptr<BitmapFont> font) {
    if (!font) return unregisterBitmapFont(name);
    impl_->bitmaps[name] = std::move(font);
    ++impl_->revision;
}

void FontLibrary::unregisterBitmapFont(const std::string& name) {
    if (impl_->bitmaps.erase(name) > 0) ++impl_->revision;
}

std::shared_ptr<BitmapFont> FontLibrary::bitmapFont(const std::string& name) const {
    auto it = impl_->bitmaps.find(name);
    return it == impl_->bitmaps.end() ? nullptr : it->second;
}

std::uint64_t FontLibrary::revision() const {
    return impl_->revision;
}

// A bitmap font is returned whatever the weight. The pointer is borrowed and holds only while the
// font stays registered or is otherwise owned.
FontFace* FontLibrary::face(const std::string& name, bool bold) {
    auto it = impl_->bitmaps.find(name);
    if (it != impl_->bitmaps.end()) return it->second.get();
    return impl_->device(familyFor(name), bold);
}

FontFace* FontLibrary::fallback(char32_t c, bool bold) {
    const int weight = bold ? 1 : 0;
    if (!impl_->standInLooked[weight]) {
        impl_->standIn[weight] = impl_->device(kStandIn, bold);
        impl_->standInLooked[weight] = true;
    }
    DeviceFont* standIn = impl_->standIn[weight];
    if (standIn && standIn->hasGlyph(c)) return standIn;
    std::uint64_t key = (static_cast<std::uint64_t>(c) << 1) | (bold ? 1 : 0);
    auto it = impl_->byChar.find(key);
    if (it != impl_->byChar.end()) return it->second;
    DeviceFont* font = impl_->match("sans-serif", bold, c);
    impl_->byChar.emplace(key, font);
    return font;
}

GlyphAtlas& FontLibrary::atlas() {
    return impl_->atlas;
}

}  // namespace dugout
