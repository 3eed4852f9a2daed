// The mystery shop: the club's six offers in six slots, each bought with one tap, and the lever that
// replaces all six for a coupon fee. The server keeps the offers and charges; the screen shows what it
// sends and checks the club's coupons before a refresh.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class ConsumeAlert;
class PullRod;
class SecretPropItem;
class TextField;
struct ActivityMysteryShopTeam;

class SecretShopView : public BaseView {
public:
    static constexpr int kSlots = 6;
    static constexpr double kSlotPitch = 136;
    static constexpr int kDefaultRefresh = 20;

    // The coupons of one refresh from the activity's settings; absent settings leave the lever's own.
    static int refreshCost(int fallback);

    SecretShopView();
    void close() override;

    const std::array<std::shared_ptr<SecretPropItem>, kSlots>& slots() const { return slots_; }
    PullRod& lever() { return *lever_; }
    TextField& costText() { return *cost_; }
    const std::vector<std::shared_ptr<ActivityMysteryShopTeam>>& entries() const { return entries_; }

protected:
    void initView() override;

private:
    void onList(const Value& reply);
    void onBuy(SecretPropItem& slot);
    void onBought(const Value&);
    void onPull();
    void showRules();

    std::vector<std::shared_ptr<ActivityMysteryShopTeam>> entries_;
    std::array<std::shared_ptr<SecretPropItem>, kSlots> slots_;
    std::shared_ptr<PullRod> lever_;
    std::shared_ptr<TextField> cost_;
    std::shared_ptr<ConsumeAlert> rules_;
};

}  // namespace dugout
