/*
 * Packs glyph coverage into texture pages, on shelves filled left to right and stacked downward. A
 * glyph goes to the first page with room, then to a new page; once the page limit is reached, all
 * pages are emptied and the generation rises, which makes earlier slots stale. The first page
 * keeps a white block in its top left corner, repainted after each emptying.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>

namespace dugout {

GlyphAtlas::GlyphAtlas(int pageSize, int maxPages)
    : pageSize_(std::clamp(pageSize, 64, Bitmap::kMaxSide)), maxPages_(std::max(1, maxPages)) {
    newPage();
}

void GlyphAtlas::paintWhite() {
    pages_.front()->update(Bitmap(kWhite, kWhite, 0xFFFFFFFF), 0, 0);
    // The block takes the start of the first shelf, so small glyphs can still be placed to its
    // right.
    states_.front().shelves.push_back({0, kWhite + kPadding, kWhite + kPadding});
    states_.front().nextY = kWhite + kPadding;
}

void GlyphAtlas::newPage() {
    pages_.push_back(std::make_shared<TextureBase>(Bitmap(pageSize_, pageSize_)));
    states_.emplace_back();
    if (pages_.size() == 1) paintWhite();
}

void GlyphAtlas::clear() {
    // Pages stay the same objects, so whatever holds one simply sees its pixels change.
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->replace(Bitmap(pageSize_, pageSize_));
        states_[i] = {};
    }
    paintWhite();
    ++generation_;
}

std::optional<GlyphAtlas::Slot> GlyphAtlas::place(std::size_t index, int width, int height) {
    PageState& state = states_[index];
    const int w = width + kPadding, h = height + kPadding;
    Shelf* best = nullptr;
    // The lowest fitting shelf wins. A padded height of 20 accepts shelves from 20 to 20 + 6 + 2 =
    // 28 high.
    for (Shelf& shelf : state.shelves) {
        // A shelf much taller than the glyph would waste its height.
        if (shelf.height >= h && shelf.height <= h + h / 3 + 2 && shelf.x + w <= pageSize_) {
            if (!best || shelf.height < best->height) best = &shelf;
        }
    }
    if (!best) {
        if (state.nextY + h > pageSize_) return std::nullopt;
        state.shelves.push_back({state.nextY, h, 0});
        state.nextY += h;
        best = &state.shelves.back();
    }
    // The slot leaves out the padding, which stays empty to the right and below.
    Slot slot{pages_[index], best->x, best->y, width, height};
    best->x += w;
    return slot;
}

std::optional<GlyphAtlas::Slot> GlyphAtlas::add(int width, int height, const std::uint8_t* coverage, int pitch) {
    // Oversized glyphs are refused here, before they could empty the atlas for nothing.
    if (width <= 0 || height <= 0 || width + kPadding > pageSize_ || height + kPadding > pageSize_) return std::nullopt;
    std::optional<Slot> slot;
    for (std::size_t i = 0; i < pages_.size() && !slot; ++i) slot = place(i, width, height);
    if (!slot && static_cast<int>(pages_.size()) < maxPages_) {
        newPage();
        slot = place(pages_.size() - 1, width, height);
    }
    if (!slot) {
        clear();
        slot = place(0, width, height);
        // The white block's shelf takes height from the emptied page, so a glyph almost as tall as
        // the page can still fail.
        if (!slot) return std::nullopt;
    }
    Bitmap glyph(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = glyph.data() + static_cast<std::size_t>(y) * width * 4;
        const std::uint8_t* src = coverage + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            // Colour is plain white and coverage goes into alpha, so a tint multiplied in colours
            // the glyph.
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 0xFF;
            row[x * 4 + 3] = src[x];
        }
    }
    slot->page->update(glyph, slot->x, slot->y);
    return slot;
}

GlyphImage GlyphAtlas::white() const {
    GlyphImage img;
    img.page = pages_.front();
    const float inset = 1.0f, side = static_cast<float>(pageSize_);
    // Staying one pixel inside the block keeps filtered samples from picking up its neighbours.
    img.u0 = img.v0 = inset / side;
    img.u1 = img.v1 = (kWhite - inset) / side;
    return img;
}

}  // namespace dugout
