/*
 * Sends chat lines to the server and turns incoming chat pushes into record events. The sending
 * methods take no Reply, so they report neither success nor refusal to their caller.
 */
#include "services/ChatService.h"

#include "services/RecordMerge.h"

namespace dugout {

void ChatService::chatWorld(const Value& content) {
    invoke("ChatService.chatWorld", Value::object({{"content", content}}));
}

// The text travels under "msg" here, while the other sending methods use "content".
void ChatService::chatLeague(const Value& content) {
    invoke("ChatService.chatLeague", Value::object({{"msg", content}}));
}

void ChatService::chatPrivate(const Value& targetTeamId, const Value& content) {
    invoke("ChatService.chatPrivate", Value::object({{"targetTeamId", targetTeamId}, {"content", content}}));
}

void ChatService::loundSpeak(const Value& content) {
    invoke("ChatService.loundSpeak", Value::object({{"content", content}}));
}

// Called by BaseService::create once the proxy is shared; a proxy built without create receives no
// chat pushes.
void ChatService::registerPushes() {
    onPush("ChatService.chat", &ChatService::onChat);
    onPush("ChatService.leagueChat", &ChatService::onLeagueChat);
}

// Passes on the payload only, so listeners do not see the rest of the message.
void ChatService::onChat(const Value& message) {
    RecordMerge::raise("ChatService.chat", "UPDATE_NEW_CHAT_MESSAGE", message["payload"]);
}

void ChatService::onLeagueChat(const Value& message) {
    RecordMerge::raise("ChatService.leagueChat", "UPDATE_NEW_LEAGUE_MESSAGE", message["payload"]);
}

}  // namespace dugout
