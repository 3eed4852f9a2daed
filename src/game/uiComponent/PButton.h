// Turns any display object (a card, a portrait, a full-screen mask) into a button that raises a bubbling
// "triggered" when a press is released less than 20 stage pixels from where it began.
#pragma once

#include <memory>
#include <string>

#include "game/uiComponent/PressButton.h"

namespace dugout {

class PButton : public PressButton {
public:
    explicit PButton(std::shared_ptr<DisplayObject> item, const std::string& text = {});
    static std::shared_ptr<PButton> create(std::shared_ptr<DisplayObject> item, const std::string& text = {});

    const std::shared_ptr<DisplayObject>& mItem() const { return item_; }
    void setStopImmediatePropagation(bool v) { isStopImmediatePropagation_ = v; }

protected:
    double dragOutMargin() const override { return 20; }
    const DisplayObject* skinObject() const override { return item_.get(); }
    void onPressed(const Touch& touch) override;
    void onReleased(const Touch& touch) override;
    void onTouchEvent(Event& event, const Touch* touch) override;

private:
    std::shared_ptr<DisplayObject> item_;
    bool isStopImmediatePropagation_ = false;
    double pressX_ = 0, pressY_ = 0;
};

}  // namespace dugout
