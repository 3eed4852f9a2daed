// One slot of the mystery shop: what its offer gives (the first part present of equipment, props,
// fragments, cards, tactical points and coins), the price in coins or coupons and the buy button, enabled
// while the offer is not bought.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "game/modules/view/secretShop/ActivityMysteryShopTeam.h"

namespace dugout {

class Image;
class Scale3ButtonL;
class TextField;

class SecretPropItem : public Sprite {
public:
    static constexpr double kWidth = 128, kHeight = 300;

    static std::shared_ptr<SecretPropItem> create();

    // The offer shown; null while the slot has none.
    std::shared_ptr<ActivityMysteryShopTeam> amst;
    Callback<SecretPropItem&> onBuyTouchFunction;

    void setProp(const std::shared_ptr<ActivityMysteryShopTeam>& entry);
    void setBuyState(bool bought);
    Scale3ButtonL& buyButton() { return *buy_; }
    const std::string& pictureKind() const { return kind_; }
    TextField& nameText() { return *name_; }
    TextField& countText() { return *count_; }
    TextField& priceText() { return *price_; }

private:
    void build();
    void clearPicture();
    void onBuy(int);

    std::shared_ptr<Sprite> picture_;
    std::shared_ptr<Image> money_;
    std::shared_ptr<TextField> name_, count_, price_;
    std::shared_ptr<Scale3ButtonL> buy_;
    std::string kind_;
};

}  // namespace dugout
