// The cumulative recharge: the amount recharged during the activity and one card per threshold, locked,
// claimable or claimed; one button claims every reward due.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class PagerArrows;
class ScrollSprint;
class TextField;

struct RechargeTier {
    int fk = 0;
    std::string icon, title, desc;
    Value reward;
};

class RechargeItem : public Sprite {
public:
    static constexpr int LOCKED = 0, CLAIMABLE = 1, CLAIMED = 2;
    static constexpr double kWidth = 270, kHeight = 330;
    void update(const std::string& icon, const std::string& title, const std::string& desc, int state,
                const RechargeTier& tier);
    int state() const { return state_; }

private:
    int state_ = LOCKED;
};

class ActivitiesRechargeView : public BaseView {
public:
    // The tiers of the activity's configuration text; none when it does not read or lacks its list.
    static std::vector<RechargeTier> tiersOf(const std::string& activityConfig);
    static int stateOf(const RechargeTier& tier, int amount, const std::vector<std::string>& claimed);
    // The claimed thresholds of the server's text joined by "|"; an empty text claims nothing.
    static std::vector<std::string> claimedOf(const std::string& text);

    ActivitiesRechargeView();
    void close() override;

    int currentCost() const { return currentCost_; }
    const std::vector<std::shared_ptr<RechargeItem>>& cards() const { return cards_; }
    ScrollSprint& tiers() { return *scroll_; }
    PagerArrows& arrows() { return *arrows_; }

protected:
    void initView() override;

private:
    void onData(const Value& reply);
    void showCards();
    void onClaim(const Value&);

    std::vector<RechargeTier> tiers_;
    int currentCost_ = 0;
    std::vector<std::string> rewardStatus_;
    std::shared_ptr<TextField> amount_;
    std::shared_ptr<ScrollSprint> scroll_;
    std::shared_ptr<PagerArrows> arrows_;
    std::vector<std::shared_ptr<RechargeItem>> cards_;
};

}  // namespace dugout
