// Three- and nine-slice images: a texture cut into parts of which only the middle ones stretch, so a
// panel or a button keeps its corners and borders at any size. The cuts are in the texture's own pixels;
// its atlas frame should not be trimmed, since a cut margin would move the cuts.
#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace dugout {

// The common part: a texture drawn as a grid of 3 x 3 cells whose fixed rows and columns are given.
class SliceImage : public DisplayObject {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }

    // The size shown; width and height set the size, not the scale, so the borders stay as they are.
    double sliceWidth() const { return width_; }
    double sliceHeight() const { return height_; }
    void setSize(double width, double height);
    void setWidth(double v) override { setSize(v, height_); }
    void setHeight(double v) override { setSize(width_, v); }

    Rectangle bounds(const DisplayObject* target) const override;
    void render(Painter& painter) override;

protected:
    explicit SliceImage(std::shared_ptr<Texture> texture);
    // Column and row edges in texture pixels: left, right of the stretchable middle; top, bottom.
    void setCuts(double left, double right, double top, double bottom);

private:
    std::shared_ptr<Texture> texture_;
    std::uint32_t color_ = 0xFFFFFF;
    double width_ = 0, height_ = 0;
    double left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
};

// Cut along one direction into a fixed first part, a stretchable middle and a fixed end (the rest).
class Scale3Image : public SliceImage {
public:
    enum class Direction { Horizontal, Vertical };
    Scale3Image(std::shared_ptr<Texture> texture, double firstSize, double middleSize,
                Direction direction = Direction::Horizontal);
    Direction direction() const { return direction_; }

private:
    Direction direction_;
};

// Cut round a stretchable centre rectangle (texture pixels); the eight parts around it keep their size.
class Scale9Image : public SliceImage {
public:
    Scale9Image(std::shared_ptr<Texture> texture, const Rectangle& centre);
    const Rectangle& centre() const { return centre_; }

private:
    Rectangle centre_;
};

}  // namespace dugout
