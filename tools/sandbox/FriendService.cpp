// The club's friends.
#include "Services.h"

namespace sandbox {
namespace {

const Services::Answer queryFriendList("FriendService.queryFriendList", [](Call& call) {
    auto reply = call.clubList("friends");
    reply["count"] = reply["list"].size();
    return reply;
});

}  // namespace
}  // namespace sandbox
