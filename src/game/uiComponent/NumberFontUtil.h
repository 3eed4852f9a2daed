// Numbers drawn from per-character pictures: a texture family named prefix + character ("playerNum7").
#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class NumberFontUtil {
public:
    // Lays the glyphs left to right, the first `padding` in; each next one stands by its figure's ink, as
    // far from the one before as two of the family's widest figures with `padding` between their cells, or
    // closer, so that a narrow figure opens no hole. A character without a picture is left out. Refills `reuse` when
    // given, so a number that changes often keeps one container.
    static std::shared_ptr<Sprite> getFontSprite(const std::string& text, const std::string& prefix = "slotMainInfo",
                                                 double padding = 0, std::shared_ptr<Sprite> reuse = nullptr);
};

}  // namespace dugout
