// A stretchable progress bar with an optional "current/maximum" text. When the value falls (a level-up
// that starts a new round) the fill runs on to full, empties and runs up to the new value.
#pragma once

#include <memory>

#include "game/uiComponent/Scale3ButtonL.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

namespace dugout {

class Scale3BarL : public Sprite {
public:
    static constexpr double kSpeed = 100;  // pixels per second

    static std::shared_ptr<Scale3BarL> create(const Scale3Textures& background, const Scale3Textures& fill,
                                              double width, double barX, double barY, bool showText = false);

    void update(double current, double maximum, bool animate = true);
    double currValue() const { return currValue_; }
    void setStartLight(bool on) { startLight_ = on; }
    int fullWidth() const { return full_; }
    const std::shared_ptr<Scale3Image>& fill() const { return fill_; }
    TextField* valueText() const { return text_.get(); }

private:
    void runTo(double target, double current, double maximum);
    std::shared_ptr<Scale3Image> background_;
    std::shared_ptr<Scale3Image> fill_;
    std::shared_ptr<TextField> text_;
    int full_ = 0;
    double currValue_ = 0;
    bool startLight_ = false;
};

}  // namespace dugout
