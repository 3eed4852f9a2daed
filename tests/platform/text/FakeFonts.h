// Fonts for the text tests. FakeFonts have round metrics for layout tests: wide characters advance by
// the size, others by half of it, and the primary face lacks 'Z', which only the fallback face has.
#pragma once

#include <string>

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

}  // namespace dugout::test
