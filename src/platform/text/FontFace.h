// One typeface as the layout and the drawer see it: metrics for placing characters, and pictures of them.
//
// Metrics are independent of the scale that a text is finally shown at, so a text lays out the same on
// every screen; pictures are made for the scale they are drawn at, so they stay sharp.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace dugout {

class TextureBase;

// Vertical metrics at one size: the baseline lies `ascent` below the top of a line, and `descent` above
// its bottom; the line is ascent + descent high.
struct FontMetrics {
    float ascent = 0;
    float descent = 0;
};

// Where a glyph's picture sits: the rectangle of a texture that holds it and the quad relative to the pen
// position on the baseline, in layout pixels (y grows downward, so `top` is usually negative).
struct GlyphImage {
    std::shared_ptr<TextureBase> page;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float left = 0, top = 0, width = 0, height = 0;
};

class FontFace {
public:
    virtual ~FontFace() = default;

    virtual const std::string& name() const = 0;
    virtual FontMetrics metrics(float size) const = 0;
    virtual bool hasGlyph(char32_t c) const = 0;
    // The pen's advance after `c`, at `size`; 0 for a glyph the face lacks.
    virtual float advance(char32_t c, float size, bool bold) = 0;
    virtual float kerning(char32_t left, char32_t right, float size) const { return 0; }
    // The picture of `c` for drawing at `size` scaled by `rasterScale` on screen; none for a blank glyph.
    virtual std::optional<GlyphImage> image(char32_t c, float size, bool bold, float rasterScale) = 0;
    // True when bold has no glyphs of its own and the drawer thickens the regular ones.
    virtual bool fakesBold() const { return false; }
};

// Finds the face for a font name, and one for a character that the named face lacks.
class FontResolver {
public:
    virtual ~FontResolver() = default;
    virtual FontFace* face(const std::string& name, bool bold) = 0;
    virtual FontFace* fallback(char32_t c, bool bold) = 0;
};

}  // namespace dugout
