// A font drawn from pictures: a descriptor that places every character on one or more page images.
//
// Reads both forms of the common descriptor, the text form ("info face=... size=...", "common lineHeight=
// base= scaleW= scaleH= pages=", "page id= file=", "char id= x= y= width= height= xoffset= yoffset=
// xadvance= page=", "kerning first= second= amount=") and the XML form with the same attributes. The font
// scales to any size from the size it was drawn at; bold is made by thickening.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"
#include "platform/text/FontFace.h"

namespace dugout {

class BitmapFont final : public FontFace {
public:
    struct Char {
        int x = 0, y = 0, width = 0, height = 0;
        int xoffset = 0, yoffset = 0, xadvance = 0;
        int page = 0;
    };

    // Reads a descriptor; on failure gives null and says why in `error`. The pages are not loaded.
    static std::shared_ptr<BitmapFont> parse(std::string_view descriptor, std::string* error = nullptr);
    // Reads a descriptor file and the page images named in it, beside it.
    static std::shared_ptr<BitmapFont> load(const std::string& path, std::string* error = nullptr);
    // Gives page `id` its picture, which may be a frame of an atlas. False when the font has no such page.
    bool setPage(int id, std::shared_ptr<Texture> page);
    const std::vector<std::string>& pageFiles() const { return pageFiles_; }
    const Char* find(char32_t c) const;
    int nativeSize() const { return size_; }
    int lineHeight() const { return lineHeight_; }
    int base() const { return base_; }

    const std::string& name() const override { return face_; }
    FontMetrics metrics(float size) const override;
    bool hasGlyph(char32_t c) const override;
    float advance(char32_t c, float size, bool bold) override;
    float kerning(char32_t left, char32_t right, float size) const override;
    std::optional<GlyphImage> image(char32_t c, float size, bool bold, float rasterScale) override;
    bool fakesBold() const override { return true; }

private:
    float scaleFor(float size) const { return size / static_cast<float>(size_); }

    std::string face_;
    int size_ = 1;
    int lineHeight_ = 0;
    int base_ = 0;
    int scaleW_ = 1, scaleH_ = 1;
    std::vector<std::string> pageFiles_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::unordered_map<char32_t, Char> chars_;
    std::unordered_map<std::uint64_t, int> kernings_;
};

}  // namespace dugout
