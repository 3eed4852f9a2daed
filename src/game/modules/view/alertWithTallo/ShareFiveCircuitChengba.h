// The share prompt of a conquered league: the league's map button at full stars with its third crown on
// the share picture, the conquest and a dare under it, a close button and a share button where the
// platform lets the player share. Closing it lets the league's conquest rest.
#pragma once

#include <memory>

#include "game/core/BaseView.h"

namespace dugout {

class ButtonL;
class NewWordCircuitItem;
class TextField;

class ShareFiveCircuitChengba : public BaseView {
public:
    static constexpr const char* DARE_TEXT = "你也敢来挑战吗？";

    // Opens the prompt over the current screen for league type 1 to 5; any other id is ignored.
    static void show(int circuitId);
    // The stars that the league's third crown asks for, which the prompt shows as full.
    static int fullStars(int circuitId);

    ShareFiveCircuitChengba();
    int circuitId() const { return circuitId_; }
    NewWordCircuitItem* leagueButton() const { return item_.get(); }
    TextField* titleText() const { return title_.get(); }
    ButtonL* shareButton() const { return share_.get(); }
    void close() override;

protected:
    void initView() override;

private:
    void onButton(int id);

    static inline int nextId_ = 0;
    int circuitId_ = 0;
    std::shared_ptr<NewWordCircuitItem> item_;
    std::shared_ptr<TextField> title_;
    std::shared_ptr<ButtonL> share_;
};

}  // namespace dugout
