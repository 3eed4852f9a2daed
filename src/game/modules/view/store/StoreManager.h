// The item shop's rules: which catalogue props are on sale, the prop the shop scrolls to and the one the
// purchase dialog buys, and the confirmed purchase itself. Every screen that sells a prop opens the
// purchase dialog through here; the server reports the new coupons and prop counts by push.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/modules/DataModules/Prop.h"

namespace dugout {

class StoreManager : public BaseManager {
public:
    // Payment in coupons: the only way of paying the client sends.
    static constexpr int BUY_TYPE_COUPONS = 2;
    // The coin pack, which the coin "+" and the coin shortage prompt open the shop on.
    static constexpr int PROP_COIN_PACK = 192;

    // The prop whose card the shop scrolls to when it opens; 0 for none. The shop clears it on closing.
    int curShowPropId = 0;
    // The prop the purchase dialog shows and buys; kept after the dialog closes and across logins.
    std::shared_ptr<Prop> curBuyProp;

    // Every catalogue prop on sale, in the catalogue's order.
    std::vector<std::shared_ptr<Prop>> getStoreProp() const;
    // Opens the purchase dialog on the prop, over whatever screen is showing.
    void buyProp(const std::shared_ptr<Prop>& prop);
    // As buyProp for a catalogue id; an id the catalogue lacks does nothing.
    void buyPropById(int propId);
    // Opens the shop scrolled to the prop's card (0: not scrolled).
    void openStore(int propId = 0);
    // Asks to confirm the purchase of count pieces of curBuyProp, checks the coupons, then sends it.
    void sendBuyProp(int count);

    // What count pieces cost in the confirmation and the coupon check: the fraction is dropped.
    static int needCoupons(const Prop& prop, int count);
    // The unit price a shop card shows: the nearest whole coupon, halves going up.
    static int cardPrice(const Prop& prop);
    // What count pieces cost as the purchase dialog writes it, fractions included ("13.5").
    static std::string dialogTotal(const Prop& prop, int count);
};

}  // namespace dugout
