// The club's friends, and what it tells them on the messaging service.
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

const Services::Answer queryFriendList("FriendService.queryFriendList", [](Call& call) {
    auto reply = call.clubList("friends");
    reply["count"] = reply["list"].size();
    return reply;
});

// Telling a friend on the messaging service of a won match (type 2) or a stamina gift (type 1): the sandbox
// notes what it would have told whom. The login's token that comes with it is not kept.
const Services::Answer shareBrio("FriendService.shareBrio", [](Call& call) {
    auto& shares = call.club()["brioShares"];
    if (!shares.is_array()) shares = nlohmann::json::array();
    shares.push_back({{"type", call.number("type")}, {"friendId", call.number("friendId")}});
    call.world.changed();
    return nlohmann::json::object();
});

}  // namespace
}  // namespace sandbox
