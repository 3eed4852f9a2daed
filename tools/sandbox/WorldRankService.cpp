// The club rankings by strength (1), money (2) and level across the world (3): the ten strongest clubs of
// the world's field and the calling club among them in its place.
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
    json list = json::array();
    for (int i = 0; i < 10; ++i) {
        const auto& t = Clubs::fieldClub(call.world, i);
        list.push_back({{"teamId", t.value("teamId", 0)},
                        {"teamName", t.value("teamName", "")},
                        {"logoId", t.value("logoId", 1)},
                        {"cap", t.value("cap", 0)},
                        {"fp", t.value("fp", 0)},
                        {"grade", t.value("grade", 1)},
                        {"rank", 0}});
    }
    const auto& team = call.club()["team"];
    list.push_back({{"teamId", team.value("teamId", 0)},
                    {"teamName", team.value("teamName", "")},
                    {"logoId", team.value("logoId", 1)},
                    {"cap", team.value("cap", 0)},
                    {"fp", team.value("fp", 0)},
                    {"grade", team.value("grade", 1)},
                    {"rank", 0}});
    std::stable_sort(list.begin(), list.end(), [&](const json& a, const json& b) { return score(a) > score(b); });
    // Numbered by place, and sent in no particular order, as the server does.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]["rank"] = i + 1;
    std::rotate(list.begin(), list.begin() + 3, list.end());
    return json{{"rankType", type}, {"rankList", std::move(list)}};
});

}  // namespace
}  // namespace sandbox
