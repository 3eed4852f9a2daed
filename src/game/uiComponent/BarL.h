// A plain progress bar: a background stretched to the bar's width and a fill that grows to the share of
// the current value in the maximum. Both stretch along their middle only, so that their rounded ends keep
// their shape at any width.
#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SliceImage.h"

namespace dugout {

class BarL : public Sprite {
public:
    BarL(std::shared_ptr<Texture> background, std::shared_ptr<Texture> fill, double width, double barX, double barY);

    // Values above the maximum show a full bar; currValue keeps the value as given.
    void update(double current, double maximum, bool animate = true);
    double currValue() const { return currValue_; }
    int fullWidth() const { return full_; }
    const std::shared_ptr<Scale3Image>& fill() const { return fill_; }
    const std::shared_ptr<Scale3Image>& background() const { return background_; }

private:
    std::shared_ptr<Scale3Image> background_;
    std::shared_ptr<Scale3Image> fill_;
    int full_;
    double currValue_ = 0;
};

}  // namespace dugout
