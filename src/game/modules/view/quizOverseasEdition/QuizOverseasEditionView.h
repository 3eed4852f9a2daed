// The single-match quiz: the match on the board, the pool, the time left to stake, the club's coupons and
// the latest picks of clubs rolling past, with the staking dialog and the bet history a tap away.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class DelayedCall;
class ImageL;
class TextField;
class TextfieldWithAnimation;
class QuizOverseasEditionManager;

// The latest picks of clubs in a clipped window, circling upwards once there are more than five.
class QuizOurHistList : public Sprite {
public:
    static constexpr double kWidth = 330, kHeight = 211, kRowPitch = 36, kRowHeight = 32;
    // How far past the window's edge a row has faded out.
    static constexpr double kFade = 10;
    static std::shared_ptr<QuizOurHistList> create();
    void showGamePlayerGuessInfo(const Value& list);
    const std::vector<std::shared_ptr<Sprite>>& rows() const { return rows_; }

private:
    void step();
    void fadeAtEnds();
    std::vector<std::shared_ptr<Sprite>> rows_;
};

class QuizOverseasEditionView : public BaseView {
public:
    QuizOverseasEditionView();
    void open() override;
    void close() override;

    TextField& countdownText() { return *time_; }
    TextField& couponText() { return *coupons_; }
    TextfieldWithAnimation& poolText() { return *pool_; }
    QuizOurHistList& ticker() { return *ticker_; }
    ButtonL* stakeButton() const { return stake_.get(); }

protected:
    void initView() override;

private:
    QuizOverseasEditionManager& manager();
    void onGame(const EventPayload& payload);
    void onPool(const EventPayload& payload);
    void onTeam(const EventPayload&);
    void tick();
    void leave();
    void unlisten();

    std::shared_ptr<TextField> time_, coupons_;
    std::shared_ptr<TextfieldWithAnimation> pool_;
    std::shared_ptr<QuizOurHistList> ticker_;
    std::shared_ptr<Sprite> board_;
    std::shared_ptr<ButtonL> stake_;
    std::shared_ptr<DelayedCall> ticking_;
    std::int64_t deadline_ = 0;
    bool hasMatch_ = false;
    bool listening_ = false;
};

}  // namespace dugout
