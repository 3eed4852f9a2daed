// The single-match quiz's staking dialog: the match, the pick bar with its overlay of the three picks, the
// count of units with its cost against the club's coupons, and the confirm button.
#pragma once

#include <array>
#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class NumberBarL;
class TextField;

class QuizBettingguessInfoView : public BaseView {
public:
    QuizBettingguessInfoView();
    void open() override;
    void close() override;

    NumberBarL& stepper() { return *count_; }
    TextField& costText() { return *cost_; }
    TextField& ownedText() { return *owned_; }
    TextField& pickText() { return *pickLabel_; }
    Sprite& overlay() { return *overlay_; }
    int highlighted() const { return highlighted_; }

protected:
    void initView() override;

private:
    void refresh(const EventPayload& = {});
    void recompute();
    void showOverlay();
    void highlight(int code);
    void confirmOverlay();
    void hideOverlay();
    void confirm();
    void dismiss();
    void unlisten();

    std::shared_ptr<NumberBarL> count_;
    std::shared_ptr<TextField> cost_, owned_, pickLabel_;
    std::shared_ptr<Sprite> overlay_;
    std::array<std::shared_ptr<ButtonL>, 3> options_;
    int highlighted_ = 3;
    bool listening_ = false;
};

}  // namespace dugout
