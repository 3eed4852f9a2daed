// Fonts for the text tests. FakeFonts have round metrics for layout tests: wide characters advance by
// the size, others by half of it, and the primary face lacks 'Z', which only the fallback face has.
// digitFont() is a real bitmap font that has only the digits 1 and 2.
#pragma once

#include <memory>
#include <string>

#include "platform/display/Texture.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/FontFace.h"
#include "platform/text/LineBreak.h"

namespace dugout::test {

class FakeFace : public FontFace {
public:
    FakeFace(std::string name, bool hasZ) : name_(std::move(name)), hasZ_(hasZ) {}
    const std::string& name() const override { return name_; }
    FontMetrics metrics(float size) const override { return {size * 0.8f, size * 0.2f}; }
    bool hasGlyph(char32_t c) const override { return c != U'Z' || hasZ_; }
    float advance(char32_t c, float size, bool) override {
        if (!hasGlyph(c)) return 0;
        return LineBreak::isWide(c) ? size : size / 2;
    }
    std::optional<GlyphImage> image(char32_t, float, bool, float) override { return std::nullopt; }

private:
    std::string name_;
    bool hasZ_;
};

class FakeFonts : public FontResolver {
public:
    FontFace* face(const std::string&, bool) override { return &primary; }
    FontFace* fallback(char32_t c, bool) override { return c == U'Z' ? &other : nullptr; }

    FakeFace primary{"primary", false};
    FakeFace other{"fallback", true};
};

inline std::shared_ptr<BitmapFont> digitFont() {
    auto font = BitmapFont::parse(
        "info face=\"SimHei\" size=20\n"
        "common lineHeight=24 base=20 scaleW=32 scaleH=32 pages=1\n"
        "char id=49 x=0 y=0 width=10 height=16 xoffset=0 yoffset=4 xadvance=11 page=0\n"
        "char id=50 x=10 y=0 width=10 height=16 xoffset=0 yoffset=4 xadvance=11 page=0\n");
    font->setPage(0, Texture::fromColor(32, 32, 0xFFFFFFFF));
    return font;
}

}  // namespace dugout::test
