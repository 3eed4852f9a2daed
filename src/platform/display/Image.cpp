#include "platform/display/Image.h"

#include <algorithm>

namespace dugout {

Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0), texture_(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
}

void Image::readjustSize() {
    if (texture_) setSize(texture_->width(), texture_->height());
}

void Image::render(Painter& painter) {
    if (!texture_ || !texture_->base()) return;
    LocalQuad q = localQuad();
    const Texture& t = *texture_;
    // A trimmed frame: the stored pixels cover only a part of the picture's box. The part shown of the
    // box (texCoords) is mapped onto the stored region, and only the overlap is drawn.
    double fw = t.width(), fh = t.height();
    double ox = 0, oy = 0, rw = fw, rh = fh;
    if (t.frame()) {
        ox = -t.frame()->x;
        oy = -t.frame()->y;
        rw = t.regionWidth();
        rh = t.regionHeight();
    }
    if (fw <= 0 || fh <= 0 || rw <= 0 || rh <= 0) return;
    // The shown window of the picture in picture pixels.
    double wx0 = texCoords_.x * fw, wy0 = texCoords_.y * fh;
    double wx1 = texCoords_.right() * fw, wy1 = texCoords_.bottom() * fh;
    // Overlap with the stored region.
    double sx0 = std::max(wx0, ox), sy0 = std::max(wy0, oy);
    double sx1 = std::min(wx1, ox + rw), sy1 = std::min(wy1, oy + rh);
    if (sx1 <= sx0 || sy1 <= sy0 || wx1 <= wx0 || wy1 <= wy0) return;
    // Window pixels onto the quad.
    auto qx = [&](double px) { return (px - wx0) / (wx1 - wx0) * width_; };
    auto qy = [&](double py) { return (py - wy0) / (wy1 - wy0) * height_; };
    q.corner[0] = {qx(sx0), qy(sy0)};
    q.corner[1] = {qx(sx1), qy(sy0)};
    q.corner[2] = {qx(sx0), qy(sy1)};
    q.corner[3] = {qx(sx1), qy(sy1)};
    double u0 = (sx0 - ox) / rw, u1 = (sx1 - ox) / rw, v0 = (sy0 - oy) / rh, v1 = (sy1 - oy) / rh;
    q.uv[0] = t.baseUv(u0, v0);
    q.uv[1] = t.baseUv(u1, v0);
    q.uv[2] = t.baseUv(u0, v1);
    q.uv[3] = t.baseUv(u1, v1);
    painter.drawQuad(q, t.base());
}

}  // namespace dugout
