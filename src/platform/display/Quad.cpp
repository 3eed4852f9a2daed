/*
 * Draws a plain rectangle from its own origin, handing the painter four coloured corners and no
 * texture.
 */
#include "platform/display/Quad.h"

namespace dugout {

Quad::Quad(double width, double height, std::uint32_t color) : width_(width), height_(height) {
    colors_.fill(color);
}

void Quad::setSize(double width, double height) {
    width_ = width;
    height_ = height;
}

Rectangle Quad::bounds(const DisplayObject* target) const {
    return transformationTo(target).transformBounds({0, 0, width_, height_});
}

// Corners go top-left, top-right, bottom-left, bottom-right, the order in which colors_ and
// alphas_ are indexed; changing one alone would move the tints to other corners.
LocalQuad Quad::localQuad() const {
    LocalQuad q;
    q.corner[0] = {0, 0};
    q.corner[1] = {width_, 0};
    q.corner[2] = {0, height_};
    q.corner[3] = {width_, height_};
    for (int i = 0; i < 4; ++i) {
        q.color[i] = colors_[static_cast<std::size_t>(i)];
        q.alpha[i] = alphas_[static_cast<std::size_t>(i)];
    }
    return q;
}

void Quad::render(Painter& painter) {
    painter.drawQuad(localQuad(), nullptr);
}

}  // namespace dugout
