// World, union and private chat and the loudspeaker, and the chat pushes.
#pragma once

#include "services/BaseService.h"

namespace dugout {

class ChatService : public BaseService {
public:
    using BaseService::BaseService;

    void chatWorld(const Value& content);
    void chatLeague(const Value& content);
    void chatPrivate(const Value& targetTeamId, const Value& content);
    void loundSpeak(const Value& content);

    void registerPushes() override;

private:
    void onChat(const Value& message);
    void onLeagueChat(const Value& message);
};

}  // namespace dugout
