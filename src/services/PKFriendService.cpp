/*
 * Sends three requests for assist players through invoke, all under the FriendService prefix
 * rather than this class's own name, so a search for the class name misses them.
 */
#include "services/PKFriendService.h"

namespace dugout {

void PKFriendService::queryPlayerAssist(Reply success, const Value& isNew) {
    invoke("FriendService.queryPlayerAssist", Value::object({{"isNew", isNew}}), std::move(success));
}

void PKFriendService::refreshPlayerAssist(Reply success) {
    invoke("FriendService.refreshPlayerAssist", Value::object(), std::move(success));
}

void PKFriendService::deleteFrmTeamPlayer(Reply success) {
    invoke("FriendService.deleteFrmTeamPlayer", Value::object(), std::move(success));
}

}  // namespace dugout
