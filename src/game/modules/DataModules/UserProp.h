// A stack of one prop that the club holds, with its link to the catalogue prop.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/modules/DataModules/Mail.h"
#include "game/modules/DataModules/Prop.h"
#include "platform/data/Value.h"

namespace dugout {

struct UserProp {
    static constexpr int CATEGORY_TEAM = 1, CATEGORY_SIGN = 2, CATEGORY_PLAYER = 3, CATEGORY_COACH = 4,
                         CATEGORY_EQUIPMENT = 5, CATEGORY_BAG = 6;
    static constexpr int TYPE_NORMAL = 0, TYPE_LIMIT_NUMBER = 1, TYPE_LIMIT_TIME = 2;
    static constexpr int SHOP_TYPE_PACKS = 1, SHOP_TYPE_SIGN = 2, SHOP_TYPE_HOT = 3, SHOP_TYPE_UPGRADE = 4;
    static constexpr int PROP_GODBALL = 152;
    // Props that the shop buys and uses in one request.
    static constexpr int NOW_USER_PROP[] = {192, 193, 194, 195, 196};

    using Catalogue = std::map<int, std::shared_ptr<Prop>>;

    int teamId = 0;
    int propId = 0;
    int count = 0;
    int updateType = 0;
    std::shared_ptr<Prop> baseProp;  // null when the catalogue has no such prop
    // The catalogue's values under the server's names, when the server sends them.
    std::string name, summary;
    int price = 0, discount = 0, category = 0;
    bool saffraDomain = false, hidden = false;
    int propOrder = 0, grade = 0, type = 0, startHour = 0, endHour = 0, curRepoNum = 0, maxRepoNum = 0;
    bool showInBag = false;
    int needPropId = 0, numByFk = 0, numOfFk = 0, numByFp = 0, numOfFp = 0, onSale = 0;
    Value selling;

    static std::shared_ptr<UserProp> getData(const Value& obj, const Catalogue& catalogue);
    // Copies the keys that obj carries, then links the stack to its catalogue prop.
    static void reset(UserProp& p, const Value& obj, const Catalogue& catalogue);
    // A chat line from a server object; such a record is never a stack.
    static ChatInfo createChatInfo(const Value& obj) { return ChatInfo::getData(obj); }
};

}  // namespace dugout
