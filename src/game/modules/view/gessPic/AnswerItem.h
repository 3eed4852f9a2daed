// One answer slot: a plate showing the character of the record it was given. A tap on a filled slot gives
// the character back to the board; a wrong answer makes a filled slot blink red.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "game/modules/view/gessPic/AnswerEvent.h"

namespace dugout {

class ButtonL;
class DelayedCall;

class AnswerItem : public Sprite {
public:
    static constexpr std::uint32_t kWhite = 0xFFFFFF, kRed = 0xFF3B30;
    static constexpr double kBlinkStep = 0.2;
    static constexpr int kBlinkSwitches = 9;

    static std::shared_ptr<AnswerItem> create();

    // The record is shared with the sheet: emptying it through either empties both.
    void setObj(std::shared_ptr<WordPick> record);
    const std::shared_ptr<WordPick>& obj() const { return obj_; }
    bool empty() const { return !obj_ || obj_->txt.empty(); }
    void clear();
    // The character's colour now; white unless a warning runs or ended red.
    std::uint32_t textColor() const;
    bool blinking() const { return blink_ != nullptr; }
    ButtonL& button() { return *button_; }

protected:
    void onDispose() override;

private:
    void onTap();
    void onWrong(const std::any&);
    void onReturned(const std::any&);
    void blinkStep();
    void endWarning();
    void showColor(std::uint32_t color);

    std::shared_ptr<ButtonL> button_;
    std::shared_ptr<WordPick> obj_;
    std::shared_ptr<DelayedCall> blink_;
    int switches_ = 0;
};

}  // namespace dugout
