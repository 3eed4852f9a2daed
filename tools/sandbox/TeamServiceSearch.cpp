// Finding a club by its id, as the friends screen's search does: the club's card, and whether it is
// already the caller's friend. An unknown id answers with no team.
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

const Services::Answer getTeamById("TeamService.getTeamById", [](Call& call) {
    const auto id = call.number("teamId");
    const auto* other = call.world.club(id);
    if (!other) return nlohmann::json::object();
    const auto& t = (*other)["team"];
    bool isFriend = false;
    for (const auto& f : call.club().value("friends", nlohmann::json::array()))
        isFriend = isFriend || f.value("friendId", 0LL) == id;
    return nlohmann::json{{"team",
                           {{"teamId", id},
                            {"logoId", t.value("logoId", 1LL)},
                            {"teamName", t.value("teamName", std::string())},
                            {"nickName", t.value("nickName", std::string())},
                            {"grade", t.value("grade", 1LL)},
                            {"maxCap", t.value("maxCap", t.value("cap", 0LL))},
                            {"figureurl", t.value("figureurl", std::string())},
                            {"isFriend", isFriend}}}};
});

}  // namespace
}  // namespace sandbox
