// A tick box that shrinks under the finger and raises a bubbling "change" each time a tap ticks or
// unticks it. Its touches also reach its parents.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "platform/display/Image.h"

namespace dugout {

class CheckBoxL : public BaseSprint {
public:
    // Missing textures fall back to "fragment_unSelected" and "fragment_selected".
    static std::shared_ptr<CheckBoxL> create(std::shared_ptr<Texture> unticked = nullptr,
                                             std::shared_ptr<Texture> ticked = nullptr, double tickOffsetY = 0);

    void select();
    void unSelect();
    void selectWithEvent();
    void unselectWithEvent();
    bool isSelected() const { return ticked_; }

    double scaleWhenDown() const { return scaleWhenDown_; }
    void setScaleWhenDown(double s) { scaleWhenDown_ = s; }
    double alphaWhenDisabled() const { return alphaWhenDisabled_; }
    void setAlphaWhenDisabled(double a) { alphaWhenDisabled_ = a; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    Image& background() { return *background_; }
    Image& tick() { return *tick_; }

private:
    void onTouchBox(Event& event);
    void resetPress();
    std::shared_ptr<Sprite> contents_ = std::make_shared<Sprite>();
    std::shared_ptr<Image> background_, tick_;
    bool ticked_ = false;
    bool down_ = false;
    bool enabled_ = true;
    bool useHandCursor_ = true;
    double scaleWhenDown_ = 0.8;
    double alphaWhenDisabled_ = 0.5;
};

}  // namespace dugout
