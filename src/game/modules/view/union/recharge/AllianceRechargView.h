// The union recharge event: while it runs, recharged coupons earn points for the club and its union;
// four reward tiers, each claimed once when both the union's and the club's points reach it.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class TextField;

class AllianceRechargView : public BaseView {
public:
    struct Tier {
        int unionPoint = 0;
        int teamPoint = 0;
    };
    AllianceRechargView();

    // The tiers of the activity's setting, in order; as many as it has, at most four.
    static std::vector<Tier> tiersOf(const std::string& activityConfig);
    // Whether tier i (from 0) is claimed in the club's claim bits.
    static bool claimed(int status, int i) { return (status >> i) & 1; }
    // The box a tap on a tier shows, or empty when the claim may go.
    static std::string refusal(const Tier& t, int unionPoints, int teamPoints, bool isClaimed);

    const std::vector<std::shared_ptr<ButtonL>>& tierButtons() const { return buttons_; }
    TextField& periodText() { return *period_; }
    TextField& rankRow(int i) { return *ranks_[static_cast<std::size_t>(i)]; }
    void close() override;

protected:
    void initView() override;

private:
    void onInfo(const Value& reply);
    void onTier(const Value& id);
    void onRules(const Value&);
    void showTier(int i, bool active);

    std::vector<Tier> tiers_;
    std::string description_;
    int unionPoints_ = 0;
    int claiming_ = -1;
    std::shared_ptr<TextField> period_, teamPoints_, unionPointsText_;
    std::array<std::shared_ptr<TextField>, 3> ranks_, rankPoints_;
    std::vector<std::shared_ptr<ButtonL>> buttons_;
};

}  // namespace dugout
