// One coupon offer of the publisher's iOS edition, as the server lists them: the price, the coupons bought
// and credited in all, the store's product, and whether the club may buy it only once.
#pragma once

#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace dugout {

struct IosRechargeData {
    int id = 0;
    // The price, shown after "¥ ".
    int chargeCount = 0;
    // Coupons credited in all; fk - displayFk of them are the bonus.
    int fk = 0;
    int displayFk = 0;
    std::string productID;
    // The item description handed to the store's payment.
    std::string itemStr;
    // 0 an ordinary offer; n > 0 a once-only offer, bought when bit n of the club's property flags is set.
    int isActivity = 0;

    static IosRechargeData getData(const Value& obj);
    // The offers of a "CommonService.getChargeConfigs" list in the order they are shown: the once-only
    // offers, then the others, each by price.
    static std::vector<IosRechargeData> sorted(const Value& list);

    bool onceOnly() const { return isActivity != 0; }
    // A once-only offer the club with these property flags has bought already.
    bool bought(int property) const;
    // What the platform's payment is handed.
    Value toValue() const;
};

}  // namespace dugout
