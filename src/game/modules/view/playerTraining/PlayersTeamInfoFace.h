// The club bar of the training screen: the screen's title, the club's coins and coupons, and a plus button
// beside each that leads to the coin shop or the coupon recharge.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class TextField;

class PlayersTeamInfoFace : public BaseSprint {
public:
    static constexpr int kShopButton = 15;
    static constexpr int kRechargeButton = 16;
    static constexpr int kCoinPackProp = 192;
    static std::shared_ptr<PlayersTeamInfoFace> create();
    void refresh();
    TextField& coins() { return *fp_; }
    TextField& coupons() { return *fk_; }

protected:
    void onDispose() override;

private:
    void build();
    void onTeam(const EventPayload&);
    void onPlus(const Value& id);
    std::shared_ptr<TextField> fp_, fk_;
};

}  // namespace dugout
