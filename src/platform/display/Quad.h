// A rectangle of colour, with a colour per corner for gradients. The base of Image.
#pragma once

#include <array>
#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace dugout {

class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t color = 0xFFFFFF);

    // The tint of all four corners (0xRRGGBB); reading gives the top-left one.
    std::uint32_t color() const { return colors_[0]; }
    void setColor(std::uint32_t rgb) { colors_.fill(rgb); }
    // Corners 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
    std::uint32_t vertexColor(int corner) const { return colors_[corner & 3]; }
    void setVertexColor(int corner, std::uint32_t rgb) { colors_[corner & 3] = rgb; }
    double vertexAlpha(int corner) const { return alphas_[corner & 3]; }
    void setVertexAlpha(int corner, double a) { alphas_[corner & 3] = static_cast<float>(a); }

    // The unscaled size.
    double quadWidth() const { return width_; }
    double quadHeight() const { return height_; }
    void setSize(double width, double height);

    Rectangle bounds(const DisplayObject* target) const override;
    void render(Painter& painter) override;

protected:
    LocalQuad localQuad() const;

    double width_;
    double height_;
    std::array<std::uint32_t, 4> colors_;
    std::array<float, 4> alphas_{1, 1, 1, 1};
};

}  // namespace dugout
