/*
 * Draws a texture as a grid of up to nine quads, so that its borders keep their size while the
 * middle stretches. Constructors take the shown size from the texture and fix the cuts in texture
 * pixels; later size changes touch only the shown size. Each render works out the grid afresh from
 * the two.
 */
#include "platform/display/SliceImage.h"

#include <algorithm>

namespace dugout {

SliceImage::SliceImage(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
    if (texture_) {
        width_ = texture_->width();
        height_ = texture_->height();
    }
}

void SliceImage::setCuts(double left, double right, double top, double bottom) {
    double tw = texture_ ? texture_->width() : 0, th = texture_ ? texture_->height() : 0;
    // Cuts outside the texture (a slice set wider than its picture) are brought inside it.
    left_ = std::clamp(left, 0.0, tw);
    // Bounded below by the left cut just set, so the middle never has a negative width; the order
    // of the two lines matters.
    right_ = std::clamp(right, left_, tw);
    top_ = std::clamp(top, 0.0, th);
    bottom_ = std::clamp(bottom, top_, th);
}

void SliceImage::setSize(double width, double height) {
    width_ = std::max(0.0, width);
    height_ = std::max(0.0, height);
}

Rectangle SliceImage::bounds(const DisplayObject* target) const {
    return transformationTo(target).transformBounds({0, 0, width_, height_});
}

void SliceImage::render(Painter& painter) {
    if (!texture_ || !texture_->base() || width_ <= 0 || height_ <= 0) return;
    double tw = texture_->width(), th = texture_->height();
    if (tw <= 0 || th <= 0) return;
    // Texture edges and shown edges of the three columns and rows. When the shown size is smaller than
    // the fixed parts, these shrink in proportion and the middle vanishes.
    double fixedW = left_ + (tw - right_), fixedH = top_ + (th - bottom_);
    // With 10-pixel borders, a shown width of 100 puts the edges at 0, 10, 90, 100. A width of 10
    // halves the borders, giving 0, 5, 5, 10.
    double kx = fixedW > width_ && fixedW > 0 ? width_ / fixedW : 1;
    double ky = fixedH > height_ && fixedH > 0 ? height_ / fixedH : 1;
    const double tx[4] = {0, left_, right_, tw};
    const double ty[4] = {0, top_, bottom_, th};
    const double sx[4] = {0, left_ * kx, width_ - (tw - right_) * kx, width_};
    const double sy[4] = {0, top_ * ky, height_ - (th - bottom_) * ky, height_};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            double w = sx[col + 1] - sx[col], h = sy[row + 1] - sy[row];
            // Skips cells empty on the texture or on show, such as a vanished middle or a border
            // cut at zero.
            if (w <= 0 || h <= 0 || tx[col + 1] <= tx[col] || ty[row + 1] <= ty[row]) continue;
            Rectangle uv{tx[col] / tw, ty[row] / th, (tx[col + 1] - tx[col]) / tw, (ty[row + 1] - ty[row]) / th};
            painter.drawTexture(*texture_, {sx[col], sy[row], w, h}, uv, color_, 1);
        }
    }
}

Scale3Image::Scale3Image(std::shared_ptr<Texture> texture, double firstSize, double middleSize, Direction direction)
    : SliceImage(std::move(texture)), direction_(direction) {
    // Cuts at 0 and the full size across the other direction leave one row or column there, which
    // stretches whole.
    double tw = this->texture() ? this->texture()->width() : 0, th = this->texture() ? this->texture()->height() : 0;
    if (direction == Direction::Horizontal)
        setCuts(firstSize, firstSize + middleSize, 0, th);
    else
        setCuts(0, tw, firstSize, firstSize + middleSize);
}

Scale9Image::Scale9Image(std::shared_ptr<Texture> texture, const Rectangle& centre)
    : SliceImage(std::move(texture)), centre_(centre) {
    setCuts(centre.x, centre.right(), centre.y, centre.bottom());
}

}  // namespace dugout
