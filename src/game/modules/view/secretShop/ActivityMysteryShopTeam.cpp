/*
 * Copies an offer out of a server object, getData into a new entry and reset into an existing one.
 */
#include "game/modules/view/secretShop/ActivityMysteryShopTeam.h"

namespace dugout {

std::shared_ptr<ActivityMysteryShopTeam> ActivityMysteryShopTeam::getData(const Value& obj) {
    auto entry = std::make_shared<ActivityMysteryShopTeam>();
    reset(*entry, obj);
    return entry;
}

// Leaves teamId, type, createTime and updateTime as they were; an entry made by getData keeps
// their defaults of 0.
void ActivityMysteryShopTeam::reset(ActivityMysteryShopTeam& entry, const Value& obj) {
    entry.moneyType = obj["moneyType"].asInt();
    entry.id = obj["id"].asInt();
    entry.moneyNum = obj["moneyNum"].asInt();
    entry.buyState = obj["buyState"].asBool();
    entry.reward = Reward::getData(obj["reward"]);
}

}  // namespace dugout
