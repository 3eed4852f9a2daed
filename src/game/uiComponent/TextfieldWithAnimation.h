// A number text that counts to each new value frame by frame, in the rising colour while it climbs and
// the falling colour while it drops. Its text is set only through `value`.
#pragma once

#include <memory>
#include <string>

#include "platform/anim/Animatable.h"
#include "platform/text/TextField.h"

namespace dugout {

class TextfieldWithAnimation : public TextField, public Animatable {
public:
    TextfieldWithAnimation(double width, double height, const std::string& text, const std::string& font = "SimHei",
                           float size = 24, std::uint32_t color = 0x000000, bool bold = false);

    int value() const { return target_; }
    void setValue(int v);
    int shownValue() const { return shown_; }
    bool counting() const { return counting_; }
    void stopAnimation();
    void setWordSpacing(std::string spacing) { wordSpacing_ = std::move(spacing); }
    void setAddColor(std::uint32_t c) { addColor_ = c; }
    void setDecreaseColor(std::uint32_t c) { decreaseColor_ = c; }
    void setCommonColor(std::uint32_t c) { commonColor_ = c; }
    // Refused: throws std::logic_error with the game's message for it.
    void setText(std::string text);

    std::string format(int v) const;
    void advanceTime(double seconds) override;

protected:
    void onDispose() override;

private:
    void showValue(int v);
    void stopCounting();
    int target_ = 0;
    int shown_ = 0;
    int step_ = 0;
    bool counting_ = false;
    std::uint32_t addColor_, decreaseColor_, commonColor_;
    std::string wordSpacing_;
};

}  // namespace dugout
