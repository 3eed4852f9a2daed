#include "platform/display/Texture.h"

#include "platform/display/Renderer.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace dugout {

namespace {
// Pictures are made on worker threads too.
std::uint64_t nextStamp() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}
}  // namespace

TextureBase::TextureBase(Bitmap pixels)
    : pixels_(std::move(pixels)), width_(pixels_.width()), height_(pixels_.height()), stamp_(nextStamp()) {}

const Bitmap& TextureBase::pixels() const {
    if (premultiplied_) {
        // Only the source holds the straight picture now.
        pixels_ = Bitmap();
        premultiplied_ = false;
    }
    if (pixels_.empty() && width_ > 0 && height_ > 0) {
        auto again = source_ ? source_() : std::nullopt;
        if (again && again->width() == width_ && again->height() == height_)
            pixels_ = std::move(*again);
        else
            pixels_ = Bitmap(width_, height_);
    }
    return pixels_;
}

void TextureBase::dropPixels() {
    if (!source_ || pixels_.empty()) return;
    if (!runsMapped_) mapOpaqueRuns();
    pixels_ = Bitmap();
    premultiplied_ = false;
}

void TextureBase::premultiply() {
    if (!source_ || premultiplied_ || pixels_.empty()) return;
    // Premultiplying keeps every alpha, so the runs mapped from the straight picture still hold.
    if (!runsMapped_) mapOpaqueRuns();
    Bitmap::premultiply(pixels_.data(), pixels_.data(), pixels_.bytes().size());
    premultiplied_ = true;
}

TextureBase::~TextureBase() {
    detail::releaseGpuTexture(gpu_.name, gpu_.context);
}

namespace {
// Beyond this many opaque runs (a picture of many small shapes) the map is not kept.
constexpr std::size_t kMaxOpaqueRuns = 1u << 16;
}  // namespace

void TextureBase::mapOpaqueRuns() const {
    runsMapped_ = true;
    rowStart_.clear();
    runs_.clear();
    const int w = width(), h = height();
    if (w <= 0 || h <= 0 || w > 0xFFFF) return;
    rowStart_.reserve(static_cast<std::size_t>(h) + 1);
    // Premultiplied pixels have the straight picture's alphas.
    const Bitmap& picture = pixels_.empty() ? pixels() : pixels_;
    for (int y = 0; y < h; ++y) {
        rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
        const std::uint8_t* row = picture.data() + static_cast<std::size_t>(y) * w * 4;
        for (int x = 0; x < w;) {
            while (x < w && row[x * 4 + 3] != 255) ++x;
            int start = x;
            while (x < w && row[x * 4 + 3] == 255) ++x;
            if (x > start) runs_.emplace_back(static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(x));
        }
        if (runs_.size() > kMaxOpaqueRuns) {
            rowStart_.clear();
            runs_.clear();
            runs_.shrink_to_fit();
            return;
        }
    }
    rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
}

bool TextureBase::opaqueIn(int left, int top, int right, int bottom) const {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width());
    bottom = std::min(bottom, height());
    if (right <= left || bottom <= top) return false;
    if (!runsMapped_) mapOpaqueRuns();
    if (rowStart_.empty()) return false;
    for (int y = top; y < bottom; ++y) {
        auto first = runs_.begin() + rowStart_[static_cast<std::size_t>(y)];
        auto last = runs_.begin() + rowStart_[static_cast<std::size_t>(y) + 1];
        // The run that starts at or before `left` must reach `right`.
        auto after = std::upper_bound(first, last, left, [](int x, const auto& run) { return x < run.first; });
        if (after == first || std::prev(after)->second < right) return false;
    }
    return true;
}

void TextureBase::update(const Bitmap& part, int x, int y) {
    pixels();
    pixels_.blit(part, x, y);
    runsMapped_ = false;
    stamp_ = nextStamp();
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
    premultiplied_ = false;
    width_ = pixels_.width();
    height_ = pixels_.height();
    source_ = nullptr;  // the picture is no longer the source's
    gpu_.dirty = true;
    runsMapped_ = false;
    stamp_ = nextStamp();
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
