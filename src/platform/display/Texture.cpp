#include "platform/display/Texture.h"

#include "platform/display/Renderer.h"

#include <algorithm>
#include <utility>

namespace dugout {

TextureBase::TextureBase(Bitmap pixels) : pixels_(std::move(pixels)) {}

TextureBase::~TextureBase() {
    detail::releaseGpuTexture(gpu_.name, gpu_.context);
}

void TextureBase::update(const Bitmap& part, int x, int y) {
    pixels_.blit(part, x, y);
    // Only the changed box goes up again: a glyph atlas grows a few glyphs at a time.
    int l = std::max(0, x), t = std::max(0, y);
    int r = std::min(width(), x + part.width()), b = std::min(height(), y + part.height());
    if (r <= l || b <= t) return;
    GpuState& g = gpu_;
    if (g.changedRight <= g.changedLeft || g.changedBottom <= g.changedTop) {
        g.changedLeft = l, g.changedTop = t, g.changedRight = r, g.changedBottom = b;
    } else {
        g.changedLeft = std::min(g.changedLeft, l);
        g.changedTop = std::min(g.changedTop, t);
        g.changedRight = std::max(g.changedRight, r);
        g.changedBottom = std::max(g.changedBottom, b);
    }
}

void TextureBase::replace(Bitmap pixels) {
    pixels_ = std::move(pixels);
    gpu_.dirty = true;
}

std::shared_ptr<Texture> Texture::fromBitmap(Bitmap pixels) {
    Rectangle region{0, 0, static_cast<double>(pixels.width()), static_cast<double>(pixels.height())};
    return std::make_shared<Texture>(std::make_shared<TextureBase>(std::move(pixels)), region, std::nullopt, false);
}

std::shared_ptr<Texture> Texture::fromBytes(std::span<const std::uint8_t> bytes, std::string* error) {
    auto bitmap = Bitmap::decode(bytes, error);
    if (!bitmap) return nullptr;
    return fromBitmap(std::move(*bitmap));
}

std::shared_ptr<Texture> Texture::fromColor(int width, int height, std::uint32_t argb) {
    return fromBitmap(Bitmap(width, height, argb));
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region,
                                              std::optional<Rectangle> frame, bool rotated) {
    if (!parent) return nullptr;
    // A region of a region: offset into the parent's own region of its base.
    Rectangle inBase{parent->region_.x + region.x, parent->region_.y + region.y, region.width, region.height};
    return std::make_shared<Texture>(parent->base_, inBase, frame, rotated);
}

Texture::Texture(std::shared_ptr<TextureBase> base, Rectangle region, std::optional<Rectangle> frame, bool rotated)
    : base_(std::move(base)), region_(region), frame_(frame), rotated_(rotated) {}

double Texture::width() const {
    return frame_ ? frame_->width : regionWidth();
}
double Texture::height() const {
    return frame_ ? frame_->height : regionHeight();
}

Point Texture::baseUv(double u, double v) const {
    // A rotated region holds the picture turned clockwise: the picture's top edge is the region's
    // right edge, so (u, v) of the picture lies at (1 - v, u) of the region.
    double ru = rotated_ ? 1 - v : u;
    double rv = rotated_ ? u : v;
    double bw = base_ ? base_->width() : 1, bh = base_ ? base_->height() : 1;
    if (bw <= 0) bw = 1;
    if (bh <= 0) bh = 1;
    return {(region_.x + ru * region_.width) / bw, (region_.y + rv * region_.height) / bh};
}

}  // namespace dugout
