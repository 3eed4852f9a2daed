// The pages that device-font glyphs are rasterised into, packed in shelves.
//
// When every page is full the atlas empties itself and its generation rises: whoever keeps slots asks
// again. Each page starts with a small white block, which underlines, carets and selections are drawn with.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Texture.h"
#include "platform/text/FontFace.h"

namespace dugout {

class GlyphAtlas {
public:
    struct Slot {
        std::shared_ptr<TextureBase> page;
        int x = 0, y = 0, width = 0, height = 0;
    };

    explicit GlyphAtlas(int pageSize = 1024, int maxPages = 4);

    // Copies a coverage picture (one byte a pixel) into the atlas as white with that alpha.
    std::optional<Slot> add(int width, int height, const std::uint8_t* coverage, int pitch);
    // The white block on the first page, as a glyph picture.
    GlyphImage white() const;
    std::uint64_t generation() const { return generation_; }
    const std::vector<std::shared_ptr<TextureBase>>& pages() const { return pages_; }
    int pageSize() const { return pageSize_; }

private:
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };
    struct PageState {
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    static constexpr int kPadding = 1;
    static constexpr int kWhite = 4;

    void clear();
    void newPage();
    void paintWhite();
    std::optional<Slot> place(std::size_t page, int width, int height);

    int pageSize_;
    int maxPages_;
    std::uint64_t generation_ = 0;
    std::vector<std::shared_ptr<TextureBase>> pages_;
    std::vector<PageState> states_;
};

}  // namespace dugout
