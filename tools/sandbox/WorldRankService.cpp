// The club rankings by strength (1), money (2) and level across the world (3): the world's first ten and the
// calling club in its place, among them or below.
#include <algorithm>
#include <string>

#include "Clubs.h"
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

const Services::Answer worldRank("WorldRankService.worldRank", [](Call& call) {
    const int type = static_cast<int>(call.number("type"));
    if (type < 1 || type > 3) throw ServiceError{ErrorCode::kBadParameter, "no such ranking"};
    auto score = [type](const json& t) {
        return type == 1 ? t.value("cap", 0LL) : type == 2 ? t.value("fp", 0LL) : t.value("grade", 0LL);
    };
    const auto mine = call.club()["team"].value("teamId", 0LL);
    json list = json::array();
    for (const auto& [teamId, place] : Clubs::ranked(call.world, score)) {
        if (place > 10 && teamId != mine) continue;
        const auto& t = (*call.world.club(teamId))["team"];
        list.push_back({{"teamId", teamId},
                        {"teamName", t.value("teamName", "")},
                        {"logoId", t.value("logoId", 1)},
                        {"cap", t.value("cap", 0)},
                        {"fp", t.value("fp", 0)},
                        {"grade", t.value("grade", 1)},
                        {"rank", place}});
    }
    // Sent in no particular order, as the server does.
    std::rotate(list.begin(), list.begin() + 3, list.end());
    return json{{"rankType", type}, {"rankList", std::move(list)}};
});

}  // namespace
}  // namespace sandbox
