// A face of an installed font file, read with FreeType: metrics from its outlines, glyphs rasterised at
// the size they are shown at into the shared glyph atlas. Private to the text layer.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/text/FontFace.h"
#include "platform/text/GlyphAtlas.h"

struct FT_FaceRec_;

namespace dugout {

class DeviceFont final : public FontFace {
public:
    // Takes ownership of `face`. `thicken` makes bold from this regular face.
    DeviceFont(std::string name, FT_FaceRec_* face, bool thicken, GlyphAtlas& atlas);
    ~DeviceFont() override;
    DeviceFont(const DeviceFont&) = delete;
    DeviceFont& operator=(const DeviceFont&) = delete;

    const std::string& name() const override { return name_; }
    FontMetrics metrics(float size) const override;
    bool hasGlyph(char32_t c) const override;
    float advance(char32_t c, float size, bool bold) override;
    std::optional<GlyphImage> image(char32_t c, float size, bool bold, float rasterScale) override;
    bool fakesBold() const override { return thicken_; }

private:
    struct Cached {
        std::uint64_t generation = 0;
        bool blank = false;
        GlyphAtlas::Slot slot;
        float left = 0, top = 0;  // in raster pixels
    };

    std::string name_;
    FT_FaceRec_* face_;
    bool thicken_;
    GlyphAtlas& atlas_;
    float unitsPerEm_;
    std::unordered_map<char32_t, float> advances_;  // in font units
    std::unordered_map<std::uint64_t, Cached> images_;
    std::uint64_t generation_ = 0;
};

}  // namespace dugout
