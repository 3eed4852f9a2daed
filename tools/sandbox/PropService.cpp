// The club's props: listed, used one at a time, and gift packs opened.
#include <algorithm>

#include "Rewards.h"
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

constexpr int kNoSuchProp = 1300001;
constexpr long long kPowerPotion = 189;

json& stackOf(Call& call, long long propId) {
    auto& props = call.club()["props"];
    auto it = std::find_if(props.begin(), props.end(),
                           [&](const json& p) { return p.value("propId", p.value("id", 0LL)) == propId; });
    if (it == props.end() || it->value("count", 0LL) < 1) throw ServiceError{kNoSuchProp, "no such prop"};
    return *it;
}

// One of the stack is spent; the push that grants the rewards carries the stack's new count too.
void spend(Call& call, json& stack, json bundle) {
    stack["count"] = stack.value("count", 0LL) - 1;
    const long long propId = stack.value("propId", stack.value("id", 0LL));
    Rewards::grant(call, bundle);
    call.push("PushService.updateInfo", {{"userProps", json::array({{{"propId", propId},
                                                                     {"teamId", call.club()["team"]["teamId"]},
                                                                     {"count", stack["count"]},
                                                                     {"updateType", 3}}})}});
    call.world.changed();
}

const Services::Answer showMyProp("PropService.showMyProp", [](Call& call) { return call.clubList("props"); });

// A gift pack: coins and coupons by its rank, and a few experience cards.
const Services::Answer openSpree("PropService.openSpree", [](Call& call) {
    const long long propId = call.number("propId");
    auto& stack = stackOf(call, propId);
    const long long rank = std::max(1LL, propId - 200);
    spend(call, stack,
          {{"fp", 5000 * rank}, {"fk", 10 * rank}, {"props", json::array({{{"id", 27}, {"count", rank}}})}});
    return json{{"result", 0}};
});

// A prop used at once: the power potion fills the club's stamina; the others pay their worth in coins.
const Services::Answer useProp("PropService.useProp", [](Call& call) {
    const long long propId = call.number("propId");
    auto& stack = stackOf(call, propId);
    if (propId == kPowerPotion) {
        auto& stat = call.club()["stat"];
        stat["power"] = stat.value("maxPower", 100);
        call.push("PushService.updateInfo", {{"teamStatUpdateInfo", {{"power", stat["power"]}}}});
        spend(call, stack, json::object());
    } else {
        spend(call, stack, {{"fp", 1000}});
    }
    return json{{"result", 0}};
});

}  // namespace
}  // namespace sandbox
