// Friends, friend requests, gifts between friends and friendly-match logs.
#pragma once

#include "services/BaseService.h"

namespace dugout {

// The friend list, the applications and the gift requests are three separate queries, and none of
// them refreshes the others here.
class FriendService : public BaseService {
public:
    using BaseService::BaseService;

    void queryGiftRequestList(Reply success = {});
    void sendGiftRequest(const Value& friendId, Reply success = {});
    // The lone id is that of a gift request, not of a friend.
    void receiveGiftRequest(const Value& id, Reply success = {});
    void addFriend(const Value& friendId, Reply success = {});
    // tipsState has no default, so each caller must choose it.
    void deleteFriend(const Value& friendId, const Value& tipsState, Reply success = {});
    void queryFriendList(Reply success = {});
    void queryFriendApplyList(Reply success = {});
    // Expects the friend's id, the same value deleteFriendApply takes to turn the application
    // down.
    void agreeFriend(const Value& friendId, Reply success = {});
    void deleteFriendApply(const Value& friendId, Reply success = {});
    void queryFriendGameInfo(Reply success = {});
    void queryFriendGameLogList(Reply success = {});
    void startAvoidWar(Reply success = {});
    void shareBrio(const Value& type, const Value& friendId, Reply success = {});
};

}  // namespace dugout
