// The winners quiz: the countdown to the end of staking, the pool, the three place slots the player fills
// from the game's eight teams, and the stake on them, with the bet history a tap away.
#pragma once

#include <array>
#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class DelayedCall;
class ImageL;
class NumberBarL;
class TextField;
class TextfieldWithAnimation;
class WorldCupContestQuizManager;

// One place slot: its medal picture, the placed team's crest and name, and the choose button.
class WorldCupNationalItem : public Sprite {
public:
    static constexpr double kWidth = 240, kHeight = 270;
    static std::shared_ptr<WorldCupNationalItem> create(int place);
    // Shows a team, or nothing for an empty place.
    void show(const std::string& id, const std::string& name);
    TextField& nameText() { return *name_; }
    ImageL* crest() const { return crest_.get(); }

private:
    void build();
    int place_ = 1;
    std::shared_ptr<TextField> name_;
    std::shared_ptr<TextField> unchosen_;  // stands in the crest's place until a team is chosen
    std::shared_ptr<ImageL> crest_;
};

class WorldCupContestQuizView : public BaseView {
public:
    WorldCupContestQuizView();
    void open() override;
    void close() override;

    TextField& countdownText() { return *time_; }
    TextfieldWithAnimation& poolText() { return *pool_; }
    NumberBarL& stakeBar() { return *count_; }
    TextField& costText() { return *cost_; }
    WorldCupNationalItem& slot(int place) { return *slots_[static_cast<std::size_t>(place - 1)]; }
    bool counting() const { return ticking_ != nullptr; }

protected:
    void initView() override;

private:
    WorldCupContestQuizManager& manager();
    void onGuessInfo(const EventPayload& payload);
    void onPool(const EventPayload& payload);
    void showWinnerNational(const EventPayload& payload);
    void onTeam(const EventPayload&);
    void refreshCost();
    void tick();
    void stopCountdown();
    void choose(int place);
    void stake();
    void leave();
    void unlisten();

    std::shared_ptr<TextField> time_, cost_;
    std::shared_ptr<TextfieldWithAnimation> pool_;
    std::shared_ptr<NumberBarL> count_;
    std::array<std::shared_ptr<WorldCupNationalItem>, 3> slots_;
    std::shared_ptr<DelayedCall> ticking_;
    bool listening_ = false;
    bool closed_ = true;  // the countdown shows "00:00:00": staking closed or no game yet
};

}  // namespace dugout
