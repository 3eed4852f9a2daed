// A plain progress bar: a background stretched to the bar's width and a fill that grows to the share of
// the current value in the maximum.
#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"

namespace dugout {

class BarL : public Sprite {
public:
    BarL(std::shared_ptr<Texture> background, std::shared_ptr<Texture> fill, double width, double barX, double barY);

    // Values above the maximum show a full bar; currValue keeps the value as given.
    void update(double current, double maximum, bool animate = true);
    double currValue() const { return currValue_; }
    int fullWidth() const { return full_; }
    const std::shared_ptr<Image>& fill() const { return fill_; }

private:
    std::shared_ptr<Image> background_;
    std::shared_ptr<Image> fill_;
    int full_;
    double currValue_ = 0;
};

}  // namespace dugout
