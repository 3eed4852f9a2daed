// The lottery quiz's pop-up layer, opened over its screens: the award table, the rules, the exchange of
// prize points for player cards and fragments, or the stake chooser of a submission, as the event that
// follows its opening asks.
#pragma once

#include <functional>
#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class TextField;

class FootballLotteryQuizPromtInfoView : public BaseView {
public:
    static constexpr double kItemPitch = 205;

    FootballLotteryQuizPromtInfoView();
    void open() override;
    void close() override;

    void showInfo(const EventPayload& payload);
    void Handclose();
    // What the layer shows: 0 nothing yet, else the payload's panel (4 the stake chooser).
    int shownPanel() const { return shown_; }
    TextField* pointsText() const { return points_.get(); }

protected:
    void initView() override;

private:
    void showAwardInfo();
    void showSpecifications();
    void alertExchangePanel();
    void showCountSelect(std::function<void(int)> submit);
    void exchange(const Value& id);
    void onExchanged(const Value& reply);
    void clearPanel();

    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<TextField> points_;
    EventPayload pending_;
    int shown_ = 0;
    bool listening_ = false;
    bool built_ = false;
};

}  // namespace dugout
