// The contribution panel: four tiers of contribution points, each bought with union badges or with
// coins at the rates of the server's setting, and the club's badges with the way to buy more.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/events/EventDrive.h"
#include "platform/data/Value.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class ButtonL;
class TextField;

// A tier's button: badges or coins, and what it costs.
struct ConBtn {
    int kind = 0;
    int conPoint = 0;
    std::shared_ptr<ButtonL> button;
};

class UnionContributionPanel : public Sprite {
public:
    static constexpr std::array<int, 4> conNums{1000, 2000, 5000, 10000};
    static constexpr int KIND_BADGE = 1, KIND_COIN = 2;

    static std::shared_ptr<UnionContributionPanel> create();
    // Rewrites the badge count.
    void update(const EventPayload& = {});
    // The price of a tier for a kind, at the setting's rate.
    static int priceOf(int kind, int tier);
    TextField& badgeCount() { return *badges_; }
    const std::vector<ConBtn>& buttons() const { return buttons_; }

private:
    void build();
    void onTier(const Value& id);
    void offer(int fp, int badges);
    void buyBadges(const Value& = {});

    int needProp_ = 0, needFp_ = 0;
    std::shared_ptr<TextField> badges_;
    std::vector<ConBtn> buttons_;
};

}  // namespace dugout
