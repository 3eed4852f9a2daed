// The club's props, and using one: a coach experience prop feeds the coach named by `coachId`.
#include <algorithm>

#include "Services.h"
#include "World.h"

namespace sandbox {

int coachExpOfProp(long long propId);
nlohmann::json feedCoach(nlohmann::json& club, long long coachId, int exp);

namespace {

using nlohmann::json;

constexpr int kNoSuchProp = 1300001;
constexpr int kNotACoachProp = 1300002;
constexpr int kUpdateChange = 3, kUpdateRemove = 2;

const Services::Answer showMyProp("PropService.showMyProp", [](Call& call) { return call.clubList("props"); });

const Services::Answer useProp("PropService.useProp", [](Call& call) {
    auto& club = call.club();
    const long long propId = call.number("propId");
    const long long count = std::max(1LL, call.number("count"));
    auto& props = club["props"];
    auto it = std::find_if(props.begin(), props.end(),
                           [&](const json& p) { return p.value("propId", p.value("id", 0LL)) == propId; });
    if (it == props.end() || it->value("count", 0LL) < count) throw ServiceError{kNoSuchProp, "no such prop"};
    const int exp = coachExpOfProp(propId);
    if (exp == 0) throw ServiceError{kNotACoachProp, "the prop cannot be used here"};
    json coach = feedCoach(club, call.number("coachId"), static_cast<int>(exp * count));
    const long long left = it->value("count", 0LL) - count;
    json update = *it;
    update["count"] = left;
    update["updateType"] = left > 0 ? kUpdateChange : kUpdateRemove;
    if (left > 0) {
        (*it)["count"] = left;
    } else {
        props.erase(it);
    }
    call.world.changed();
    call.push("PushService.updateInfo", {{"userProps", json::array({update})}});
    call.push("CoachService.userCoachUpdated", json::array({coach}));
    return json{{"result", 0}};
});

}  // namespace
}  // namespace sandbox
