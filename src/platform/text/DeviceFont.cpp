/*
 * Measures and rasterises the characters of one FreeType face. Metrics and advances come from
 * unscaled font units, so they don't depend on the raster size. Pictures are rendered at a whole
 * pixel size, packed into the shared atlas and remembered until the atlas generation changes. Both
 * paths load into the face's single glyph slot, so results are copied out before the next load.
 */
#include "platform/text/DeviceFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

namespace dugout {
namespace {

constexpr int kLargestRaster = 256;  // larger text is scaled up from this, which keeps the atlas small

}  // namespace

DeviceFont::DeviceFont(std::string name, FT_FaceRec_* face, bool thicken, GlyphAtlas& atlas)
    : name_(std::move(name)),
      face_(face),
      thicken_(thicken),
      atlas_(atlas),
      unitsPerEm_(face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 1000.0f) {}

DeviceFont::~DeviceFont() {
    FT_Done_Face(face_);
}

// FreeType's descender is negative below the baseline, hence the sign change. The line gap goes
// wholly under the text: with 1000 units per em, ascender 880, descender -120 and height 1200,
// size 20 gives ascent 17.6 and descent 2.4 + 4 = 6.4.
FontMetrics DeviceFont::metrics(float size) const {
    float s = size / unitsPerEm_;
    float ascent = static_cast<float>(face_->ascender) * s;
    float descent = static_cast<float>(-face_->descender) * s;
    float gap = std::max(0.0f, static_cast<float>(face_->height) * s - ascent - descent);
    return {ascent, descent + gap};
}

bool DeviceFont::hasGlyph(char32_t c) const {
    return FT_Get_Char_Index(face_, c) != 0;
}

// Caches font units per character and scales on return, so one entry serves all sizes. A missing
// or unloadable glyph is cached as 0, and bold doesn't change the width.
float DeviceFont::advance(char32_t c, float size, bool bold) {
    auto it = advances_.find(c);
    if (it == advances_.end()) {
        float units = 0;
        FT_UInt index = FT_Get_Char_Index(face_, c);
        if (index != 0 && FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
            units = static_cast<float>(face_->glyph->metrics.horiAdvance);
        it = advances_.emplace(c, units).first;
    }
    return it->second * size / unitsPerEm_;
}

std::optional<GlyphImage> DeviceFont::image(char32_t c, float size, bool bold, float rasterScale) {
    if (size <= 0 || !(rasterScale > 0)) return std::nullopt;
    int px = std::clamp(static_cast<int>(std::lround(size * rasterScale)), 1, kLargestRaster);
    bool thicken = thicken_ && bold;
    // Character from bit 16, pixel size from bit 1, thickening in bit 0: 'A' thickened at 32 px is
    // 0x410041. The 256 px limit keeps the size clear of the character bits.
    std::uint64_t key = (static_cast<std::uint64_t>(c) << 16) | (static_cast<std::uint64_t>(px) << 1) | thicken;
    // Once the atlas has emptied itself every slot remembered here is stale.
    if (generation_ != atlas_.generation()) {
        images_.clear();
        generation_ = atlas_.generation();
    }
    auto it = images_.find(key);
    if (it == images_.end() || it->second.generation != atlas_.generation()) {
        Cached cached;
        FT_UInt index = FT_Get_Char_Index(face_, c);
        if (index == 0 || FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(px)) != 0 ||
            FT_Load_Glyph(face_, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
            return std::nullopt;
        FT_GlyphSlot slot = face_->glyph;
        // The strength is in 1/64 pixel, so 48 px gives 128, or two pixels. It must come before
        // rendering, which turns the outline into the bitmap.
        if (thicken && slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_Embolden(&slot->outline, px * 64 / 24);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
        const FT_Bitmap& bitmap = slot->bitmap;
        if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
            cached.blank = true;
        } else {
            auto placed =
                atlas_.add(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.buffer, bitmap.pitch);
            if (!placed) return std::nullopt;
            cached.slot = *placed;
        }
        cached.left = static_cast<float>(slot->bitmap_left);
        cached.top = static_cast<float>(-slot->bitmap_top);
        // The atlas may have emptied itself for this glyph: take the generation after adding it.
        cached.generation = atlas_.generation();
        it = images_.insert_or_assign(key, cached).first;
    }
    const Cached& cached = it->second;
    if (cached.blank) return std::nullopt;
    // Uses the rounded and clamped px, not rasterScale, so the quad keeps its layout size: size
    // 100 at scale 4 is rastered at 256, k is 2.56, and a slot 128 wide becomes 50.
    const float k = static_cast<float>(px) / size;  // raster pixels per layout pixel
    const float side = static_cast<float>(atlas_.pageSize());
    GlyphImage img;
    img.page = cached.slot.page;
    img.u0 = static_cast<float>(cached.slot.x) / side;
    img.v0 = static_cast<float>(cached.slot.y) / side;
    img.u1 = static_cast<float>(cached.slot.x + cached.slot.width) / side;
    img.v1 = static_cast<float>(cached.slot.y + cached.slot.height) / side;
    img.left = cached.left / k;
    img.top = cached.top / k;
    img.width = static_cast<float>(cached.slot.width) / k;
    img.height = static_cast<float>(cached.slot.height) / k;
    return img;
}

}  // namespace dugout
