// The standard texture button of every screen. A click is a release within a second of the press and
// less than 20 design pixels from it; a longer press or a drag is not a click. While `stopTouch` is set
// the button keeps its touches from its parents, so a list beneath it does not scroll.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Callback.h"
#include "platform/data/Value.h"
#include "platform/display/Button.h"
#include "platform/text/TextField.h"

namespace dugout {

class ButtonL : public Button {
public:
    using Click = Callback<const Value&>;

    ButtonL(std::shared_ptr<Texture> up, Click click = {}, std::string text = {});
    static std::shared_ptr<ButtonL> create(std::shared_ptr<Texture> up, Click click = {}, std::string text = {});

    Value id = -1.0;
    // Free for the screen; the tab bar reads a number above 0 as "do not select, only report".
    Value data;
    Click clickFun;
    Callback<const Value&> touchDownFun;
    Callback<ButtonL&> touchUpFun;
    bool stopTouch = true;

    void changTexture(const std::shared_ptr<Texture>& texture);
    void setEnabled(bool value);
    // What a tap says while the button is disabled: why it cannot act now. A disabled button with a
    // refusal still takes taps and shows it as a toast; without one it lets taps through unanswered.
    void setRefusal(std::string text);
    const std::string& refusal() const { return refusal_; }

    // The label; made on first use. Null while the button has no text.
    TextField* textField() const { return label_.get(); }
    TextField& ensureLabel();
    void setText(const std::string& text);
    std::string text() const { return label_ ? label_->text() : std::string(); }
    void setFontX(double x);
    void setFontY(double y);
    void setFontWidth(double w);
    void setFontHeight(double h);
    void setFontFilter(std::shared_ptr<FragmentFilter> filter);
    std::shared_ptr<FragmentFilter> fontFilter() const;
    // Stores the label offset and lays the label out again at its default place plus the offset.
    void setTxtOfffXY(int x, int y);

protected:
    void onDispose() override;
    // Sets up the listeners and the label; create() calls it, as must the create() of a subclass.
    void init();

private:
    void onTouch(Event& event);
    void layoutLabel();
    std::string initialText_;
    std::string refusal_;
    std::shared_ptr<TextField> label_;
    int offX_ = 0, offY_ = 0;
    std::int64_t pressTime_ = 0;
    int pressX_ = 0, pressY_ = 0;
};

// Milliseconds on the platform clock that the click rules measure presses with.
std::int64_t uiNowMs();

}  // namespace dugout
