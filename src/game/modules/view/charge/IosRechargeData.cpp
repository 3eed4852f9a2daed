/*
 * Turns the server's offers into plain records, orders them for the grid, tests whether one is
 * bought and packs one for the payment kit.
 */
#include "game/modules/view/charge/IosRechargeData.h"

#include <algorithm>

namespace dugout {

IosRechargeData IosRechargeData::getData(const Value& obj) {
    IosRechargeData d;
    d.id = static_cast<int>(obj["id"].asInt());
    d.chargeCount = static_cast<int>(obj["chargeCount"].asInt());
    d.fk = static_cast<int>(obj["fk"].asInt());
    d.displayFk = static_cast<int>(obj["displayFk"].asInt());
    // The reply's keys productId and varItem become productID and itemStr, the names toValue
    // writes.
    d.productID = obj["productId"].asString();
    d.itemStr = obj["varItem"].asString();
    d.isActivity = static_cast<int>(obj["isActivity"].asInt());
    return d;
}

std::vector<IosRechargeData> IosRechargeData::sorted(const Value& list) {
    std::vector<IosRechargeData> offers;
    for (const auto& element : list.elements()) offers.push_back(getData(element));
    // Once-only offers lead, then the smaller chargeCount; equals keep the server's order. A
    // once-only 30 among plain 12 and 6 gives 30, 6, 12.
    std::stable_sort(offers.begin(), offers.end(), [](const IosRechargeData& a, const IosRechargeData& b) {
        if (a.onceOnly() != b.onceOnly()) return a.onceOnly();
        return a.chargeCount < b.chargeCount;
    });
    return offers;
}

bool IosRechargeData::bought(int property) const {
    // isActivity is also the bit's number, valid from 1 to 30. With isActivity 3, a property of 8
    // gives 8 >> 3 = 1: bought.
    if (isActivity <= 0 || isActivity >= 31) return false;
    return ((static_cast<unsigned>(property) >> isActivity) & 1u) != 0;
}

Value IosRechargeData::toValue() const {
    return Value::object({{"id", id},
                          {"chargeCount", chargeCount},
                          {"fk", fk},
                          {"displayFk", displayFk},
                          {"productID", productID},
                          {"itemStr", itemStr},
                          {"isActivity", isActivity}});
}

}  // namespace dugout
