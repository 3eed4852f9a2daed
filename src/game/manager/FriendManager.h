// The club's friends from login to logout, ranked by strength with the club's own row placed among them;
// answers whether a team is a friend, and once the club's strength rises shows which messaging-service
// friends it has just overtaken.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/modules/DataModules/Friend.h"
#include "platform/data/Value.h"

namespace dugout {

class FriendManager : public BaseManager {
public:
    static constexpr int MAX_FRIEND_COUNT = 100;
    static constexpr std::int64_t REFRESH_INTERVAL_MS = 30000;
    static constexpr std::string_view EVENT_FRIEND_UPDATED = "EventFriendUpdated";
    static constexpr std::string_view TYPE_MY_FRIEND = "TYPE_MY_FRIEND";
    static constexpr std::string_view TYPE_APPLY_FRIEND = "TYPE_APPLY_FRIEND";
    static constexpr std::string_view TYPE_SEARCH_FRIEND = "TYPE_SEARCH_FRIEND";
    static constexpr std::string_view TYPE_RECEIVE_TILI = "TYPE_RECEIVE_TILI";
    static constexpr std::string_view TYPE_ADD_FRIEND = "TYPE_ADD_FRIEND";
    static constexpr std::string_view TYPE_AGREE_APPLY_SUCCEED = "TYPE_AGREE_APPLY_SUCCEED";
    static constexpr std::string_view TYPE_CANCEL_APPLY_SUCCEED = "TYPE_CANCEL_APPLY_SUCCEED";
    static constexpr std::string_view TYPE_REFLESH_APPLYE_LIST = "TYPE_REFLESH_APPLYE_LIST";

    using Reply = std::function<void(const Value& rsp)>;
    // How the manager reaches the player, the server and the publisher's SDK.
    struct Ports {
        std::function<void(const std::string& text)> toast;
        std::function<void(std::string_view serviceId, Value params, Reply reply)> send;
        std::function<bool()> isGuest;
        // The overtaken-friends pop-up; `second` is null when only one friend was overtaken.
        std::function<void(const Friend* first, const Friend* second)> showBeyond;
    };
    Ports ports;
    // Milliseconds since the application started.
    std::function<std::int64_t()> clock;

    std::vector<Friend> friendList;
    int lastMaxCap = 0;

    FriendManager();

    // Rebuilds the list from the server's friend rows with the club's own row inserted. The rows are
    // changed in place, own row included, since the friend screen shows the same array; null counts as none.
    void refresh(Value* list);
    void updateFriendList(const Value& friends);
    bool isFriend(int teamId) const;
    bool isBrioFriend(int teamId) const;
    void addFriend(const Friend& f);
    void deleteFriendFromLocal(int friendId);
    void deleteFriendFriendServer(int friendId, Reply deleteSucceed = {});
    int getFriendNum() const { return static_cast<int>(friendList.size()); }
    void showBeyondFriend();

    void destroy() override;

private:
    Value ownRow() const;
    void pickOvertaken();
    std::int64_t refreshedAt_ = 0;
};

}  // namespace dugout
