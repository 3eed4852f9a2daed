/*
 * Builds a Friend from a wire object through one key-to-member table, so the parse itself is a
 * single assignAll call.
 */
#include "game/modules/DataModules/Friend.h"

#include "game/modules/DataModules/FieldTable.h"

namespace dugout {

namespace {
const FieldTable<Friend>& fields() {
    // Built on the first call and reused by later ones. A new Friend field must be listed here
    // too, or createFriend leaves it at its default. The key logoId fills teamLogoId, the one pair
    // whose names differ.
    static const FieldTable<Friend> table = {
        {"teamId", &Friend::teamId},
        {"friendId", &Friend::friendId},
        {"friendName", &Friend::friendName},
        {"type", &Friend::type},
        {"summary", &Friend::summary},
        {"vip", &Friend::vip},
        {"isSaffraVip", &Friend::isSaffraVip},
        {"isSaffraYearVip", &Friend::isSaffraYearVip},
        {"saffraVipLevel", &Friend::saffraVipLevel},
        {"grade", &Friend::grade},
        {"figureurl", &Friend::figureurl},
        {"maxCap", &Friend::maxCap},
        {"pkCount", &Friend::pkCount},
        {"teamScore", &Friend::teamScore},
        {"friendScore", &Friend::friendScore},
        {"isOnline", &Friend::isOnline},
        {"teamName", &Friend::teamName},
        {"logoId", &Friend::teamLogoId},
        {"updateType", &Friend::updateType},
        {"nickName", &Friend::nickName},
        {"BrioFriend", &Friend::BrioFriend},
        {"capRank", &Friend::capRank},
    };
    return table;
}
}  // namespace

Friend Friend::createFriend(const Value& obj) {
    Friend f;
    fields().assignAll(f, obj);
    return f;
}

}  // namespace dugout
