// The base button: a skin of up and down textures that shrinks while pressed and is triggered by a
// release over it.
//
// The skin and an optional label sit in contents(), which is what shrinks; screens add decorations
// there. A finger that leaves the button by more than kDragOutMargin lets it go; coming back does not
// press it again. A disabled button takes no touches and is drawn at alphaWhenDisabled.
#pragma once

#include <memory>

#include "platform/core/Signal.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"

namespace dugout {

class Button : public DisplayObjectContainer {
public:
    static constexpr double kDragOutMargin = 50;  // stage pixels

    explicit Button(std::shared_ptr<Texture> upState, std::shared_ptr<Texture> downState = nullptr);
    // Sets up the listeners that a constructor cannot (they need the shared pointer).
    static std::shared_ptr<Button> create(std::shared_ptr<Texture> upState,
                                          std::shared_ptr<Texture> downState = nullptr);

    const std::shared_ptr<Texture>& upState() const { return up_; }
    const std::shared_ptr<Texture>& downState() const { return down_; }
    void setUpState(std::shared_ptr<Texture> t);
    void setDownState(std::shared_ptr<Texture> t);  // null: the up state

    double scaleWhenDown() const { return scaleWhenDown_; }
    void setScaleWhenDown(double s) { scaleWhenDown_ = s; }
    double alphaWhenDisabled() const { return alphaWhenDisabled_; }
    void setAlphaWhenDisabled(double a);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isDown() const { return down_pressed_; }

    // What shrinks: the skin, the label and anything screens add.
    Sprite& contents() { return *contents_; }
    const std::shared_ptr<Image>& skin() const { return skin_; }
    // Any display object laid over the skin, such as a text field; null removes it.
    void setLabel(std::shared_ptr<DisplayObject> label);
    const std::shared_ptr<DisplayObject>& label() const { return label_; }

    // Emitted on a release over the button, just after the bubbling Event::kTriggered.
    Signal<> onTriggered;

    // Call once after making the button with make_shared; create() does it.
    void listen();

protected:
    void onDispose() override;

private:
    void handleTouch(Event& event);
    void setPressed(bool down);
    // Shows `t` on the skin: at the art's own size, unless the owner has sized the skin to something else.
    void showOnSkin(const std::shared_ptr<Texture>& t);

    std::shared_ptr<Texture> up_;
    std::shared_ptr<Texture> down_;
    std::shared_ptr<Sprite> contents_;
    std::shared_ptr<Image> skin_;
    std::shared_ptr<DisplayObject> label_;
    double scaleWhenDown_ = 0.9;
    double alphaWhenDisabled_ = 0.5;
    bool enabled_ = true;
    bool down_pressed_ = false;
    bool listening_ = false;
};

}  // namespace dugout
