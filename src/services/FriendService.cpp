/*
 * Sends the requests for friends, friend applications, gifts and friendly-match logs, and keeps no
 * list of its own. Answers go to the caller's reply alone, so a screen showing one of the lists
 * must query again or change its copy after adding, agreeing or deleting. shareBrio is the
 * exception in its input: besides its arguments it reads static values from Core and Config.
 */
#include "services/FriendService.h"

#include "game/core/Config.h"
#include "game/core/Core.h"

namespace dugout {

void FriendService::queryGiftRequestList(Reply success) {
    invoke("FriendService.queryGiftRequestList", Value::object(), std::move(success));
}

void FriendService::sendGiftRequest(const Value& friendId, Reply success) {
    invoke("FriendService.sendGiftRequest", Value::object({{"friendId", friendId}}), std::move(success));
}

// Takes the id of the gift request, whereas sendGiftRequest takes the friend's id; mixing them up
// compiles, as both are a Value.
void FriendService::receiveGiftRequest(const Value& id, Reply success) {
    invoke("FriendService.receiveGiftRequest", Value::object({{"id", id}}), std::move(success));
}

void FriendService::addFriend(const Value& friendId, Reply success) {
    invoke("FriendService.addFriend", Value::object({{"friendId", friendId}}), std::move(success));
}

// tipsState is passed on unread, so its meaning rests with the caller and the server.
void FriendService::deleteFriend(const Value& friendId, const Value& tipsState, Reply success) {
    invoke("FriendService.deleteFriend", Value::object({{"friendId", friendId}, {"tipsState", tipsState}}),
           std::move(success));
}

void FriendService::queryFriendList(Reply success) {
    invoke("FriendService.queryFriendList", Value::object(), std::move(success));
}

void FriendService::queryFriendApplyList(Reply success) {
    invoke("FriendService.queryFriendApplyList", Value::object(), std::move(success));
}

void FriendService::agreeFriend(const Value& friendId, Reply success) {
    invoke("FriendService.agreeFriend", Value::object({{"friendId", friendId}}), std::move(success));
}

// An application is named by the friend's id, as in agreeFriend, and not by an id of its own.
// deleteFriend takes the same id but sends a different request.
void FriendService::deleteFriendApply(const Value& friendId, Reply success) {
    invoke("FriendService.deleteFriendApply", Value::object({{"friendId", friendId}}), std::move(success));
}

void FriendService::queryFriendGameInfo(Reply success) {
    invoke("FriendService.queryFriendGameInfo", Value::object(), std::move(success));
}

void FriendService::queryFriendGameLogList(Reply success) {
    invoke("FriendService.queryFriendGameLogList", Value::object(), std::move(success));
}

void FriendService::startAvoidWar(Reply success) {
    invoke("FriendService.startAvoidWar", Value::object(), std::move(success));
}

// The two values from Core and Config are read when the call is made, so both must be set before
// it; a later change does not alter a request already built.
void FriendService::shareBrio(const Value& type, const Value& friendId, Reply success) {
    invoke("FriendService.shareBrio",
           Value::object({{"type", type},
                          {"friendId", friendId},
                          {"accessToken", Core::passWord},
                          {"resourcePath", Config::dynamicAssetsUrl}}),
           std::move(success));
}

}  // namespace dugout
