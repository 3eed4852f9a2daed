// A picture: a quad filled with a texture, tinted by its colour, optionally cropped.
#pragma once

#include <memory>

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace dugout {

class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Keeps the current size; call readjustSize() to take the new texture's.
    void setTexture(std::shared_ptr<Texture> texture);
    void readjustSize();

    // The part of the texture shown, in 0..1 of its width and height; the full texture by default.
    // Showing the left half of a bar as it fills sets {0, 0, 0.5, 1} and halves the width.
    const Rectangle& texCoords() const { return texCoords_; }
    void setTexCoords(const Rectangle& uv) { texCoords_ = uv; }

    void render(Painter& painter) override;

private:
    std::shared_ptr<Texture> texture_;
    Rectangle texCoords_{0, 0, 1, 1};
};

}  // namespace dugout
