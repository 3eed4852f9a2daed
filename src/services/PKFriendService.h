// Friend-assist players for campaign matches.
#pragma once

#include "services/BaseService.h"

namespace dugout {

class PKFriendService : public BaseService {
public:
    using BaseService::BaseService;

    // isNew stands last so that it can default to 0; to pass it, give a reply first, if only {}.
    void queryPlayerAssist(Reply success = {}, const Value& isNew = 0);
    void refreshPlayerAssist(Reply success = {});
    void deleteFrmTeamPlayer(Reply success = {});
};

}  // namespace dugout
