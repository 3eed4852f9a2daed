// The common part of the container buttons (the stretchable labelled button and the wrapper that turns
// any object into a button): contents that shrink about the skin while pressed, a press that a finger
// dragged too far out lets go of, the disabled look, and a label made on demand.
#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"

namespace dugout {

class PressButton : public Sprite {
public:
    double scaleWhenDown() const { return scaleWhenDown_; }
    void setScaleWhenDown(double s) { scaleWhenDown_ = s; }
    double alphaWhenDisabled() const { return alphaWhenDisabled_; }
    void setAlphaWhenDisabled(double a) { alphaWhenDisabled_ = a; }
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool value);
    // What a tap says while the button is disabled: why it cannot act now. A disabled button with a
    // refusal still takes taps and shows it as a toast; without one it lets taps through unanswered.
    void setRefusal(std::string text);
    const std::string& refusal() const { return refusal_; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }
    bool isDown() const { return down_; }

    std::shared_ptr<Sprite> mContents = std::make_shared<Sprite>();

    // The label. Until it exists the getters report the text field defaults.
    std::string text() const { return label_ ? label_->text() : std::string(); }
    void setText(const std::string& text);
    std::string fontName() const { return label_ ? label_->fontName() : "Verdana"; }
    void setFontName(const std::string& name);
    float fontSize() const { return label_ ? label_->fontSize() : 12.f; }
    void setFontSize(float size);
    std::uint32_t fontColor() const { return label_ ? label_->color() : 0x000000; }
    void setFontColor(std::uint32_t rgb);
    bool fontBold() const { return label_ && label_->bold(); }
    void setFontBold(bool bold);
    HAlign textHAlign() const { return label_->hAlign(); }
    void setTextHAlign(HAlign a);
    VAlign textVAlign() const { return label_->vAlign(); }
    void setTextVAlign(VAlign a);
    Rectangle textBounds() const { return textBounds_; }
    void setTextBounds(const Rectangle& r);
    TextField* label() const { return label_.get(); }

protected:
    // The margin in stage pixels beyond which a drag lets the press go.
    virtual double dragOutMargin() const = 0;
    // The object the press shrinks about.
    virtual const DisplayObject* skinObject() const = 0;
    virtual double labelOffsetY() const { return 0; }
    // The press began, a press ended over the button (with the touch), and every touch event seen.
    virtual void onPressed(const Touch&) {}
    virtual void onReleased(const Touch&) {}
    virtual void onTouchEvent(Event&, const Touch*) {}
    // Called once the button is held by a shared pointer.
    void listenTouches();
    void handleTouch(Event& event);
    void resetPress();
    void placeLabel();
    TextField& ensureLabel();
    std::shared_ptr<TextField> label_;
    Rectangle textBounds_;

private:
    double scaleWhenDown_ = 0.9;
    double alphaWhenDisabled_ = 0.5;
    bool enabled_ = true;
    bool down_ = false;
    std::string refusal_;
    bool useHandCursor_ = true;
};

}  // namespace dugout
