// The prop catalogue and the club's prop stacks: merges the server's update lists, works out what the club
// has just gained for the fly-in, answers how many of a prop the club holds, and uses or opens a prop.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/modules/DataModules/UserProp.h"
#include "platform/data/Value.h"

namespace dugout {

class ItemManager : public BaseManager {
public:
    static constexpr std::string_view UPDATE_USERPROP = "update_userProp";
    static constexpr std::string_view CHANGE_BAG_PROP_DATA = "change_bag_prop_data";
    static constexpr std::string_view PROP_ECHANGE_SHOW_PANEL = "PROP_ECHANGE_SHOW_PANEL";
    static constexpr std::string_view FLAY_PROP_ITEM = "flay_prop_item";

    using Stacks = std::vector<std::shared_ptr<UserProp>>;

    // How the manager reaches the server.
    std::function<void(std::string_view serviceId, Value params)> send;

    // The catalogue: the prop table's own map after login, an empty map of the manager's own before.
    const UserProp::Catalogue* propList = &empty_;
    Stacks userPropList;

    // The stacks of the login reply: a held stack of the same prop is refilled, others appended.
    void receiveLogin(const Value& list);
    // The server's full list replaces the stacks; gains go to the fly-in.
    void replaceAll(const Value& list);
    void updateProp(const Value& list);

    std::shared_ptr<UserProp> getUserPropById(int id) const;
    int getUserPropNum(int id) const;
    bool judgePropNum(int id, int needNum) const { return needNum <= getUserPropNum(id); }
    static bool isCanUse(int propid);
    void useProp(const UserProp& prop);

    void destroy() override;

private:
    static inline const UserProp::Catalogue empty_;
};

}  // namespace dugout
