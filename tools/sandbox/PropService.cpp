// The club's props: buying catalogue props for coupons (kept, used at once like the boxes or opened at
// once like the badge pack, the coupons charged at the catalogue's price and discount), using one (a coach
// experience prop feeds the coach named by `coachId`, the power potion fills the stamina) and opening gift
// packs.
#include <algorithm>

#include "Rewards.h"
#include "Services.h"
#include "World.h"

namespace sandbox {

int coachExpOfProp(long long propId);
nlohmann::json feedCoach(nlohmann::json& club, long long coachId, int exp);

namespace {

using json = nlohmann::json;

constexpr int kNotOnSale = 600019;  // sold out
constexpr int kShortOfCoupons = 400004;

// What count pieces cost: count × price × discount / 100, the fraction dropped.
long long chargeFor(Call& call, long long propId, long long count) {
    if (count < 1 || count > 999) throw ServiceError{ErrorCode::kBadParameter, "bad count"};
    for (const auto& row : call.world.tables().rows("t_prop")) {
        if (row.number("equipmentId", 0) != propId) continue;
        if (row.number("onSale", 21) <= 0) break;
        const long long cost = count * row.number("price", 3) * row.number("discount", 5) / 100;
        if (call.club()["team"].value("fk", 0LL) < cost) throw ServiceError{kShortOfCoupons, "not enough coupons"};
        return cost;
    }
    throw ServiceError{kNotOnSale, "not on sale"};
}

// What a box gives when it is used at once, per piece.
json boxContents(long long propId, long long count) {
    switch (propId) {
        case 192: return {{"fp", 10000 * count}};
        case 193: return {{"teamExp", 200 * count}};
        case 194: return {{"props", json::array({{{"id", 32}, {"count", 2 * count}}})}};
        case 195: return {{"props", json::array({{{"id", 97}, {"count", count}}})}};
        case 196: return {{"props", json::array({{{"id", 206}, {"count", 10 * count}}})}};
        default: return json::object();
    }
}

void charge(Call& call, json bundle, long long cost) {
    bundle["fk"] = bundle.value("fk", 0LL) - cost;
    Rewards::grant(call, bundle);
}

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

const Services::Answer buyProp("PropService.buyProp", [](Call& call) {
    const long long id = call.number("propId"), count = call.number("count");
    const long long cost = chargeFor(call, id, count);
    charge(call, {{"props", json::array({{{"id", id}, {"count", count}}})}}, cost);
    return json{{"result", 0}};
});

const Services::Answer buyAndUseProp("PropService.buyAndUseProp", [](Call& call) {
    const long long id = call.number("propId"), count = call.number("count");
    if (id < 192 || id > 196) throw ServiceError{ErrorCode::kBadParameter, "not a box"};
    const long long cost = chargeFor(call, id, count);
    charge(call, boxContents(id, count), cost);
    return json{{"result", 0}};
});

const Services::Answer buyAndOpenPackageProp("PropService.buyAndOpenPackageProp", [](Call& call) {
    const long long id = call.number("propId"), count = call.number("count");
    if (id != 200) throw ServiceError{ErrorCode::kBadParameter, "not a pack"};
    const long long cost = chargeFor(call, id, count);
    // The badge pack holds a hundred union badges.
    charge(call, {{"props", json::array({{{"id", 199}, {"count", 100 * count}}})}}, cost);
    return json{{"result", 0}};
});

constexpr int kUpdateChange = 3, kUpdateRemove = 2;

// A coach experience prop feeds the coach named by `coachId`.
json feedCoachWithProp(Call& call, long long propId) {
    auto& club = call.club();
    const long long count = std::max(1LL, call.number("count"));
    auto& props = club["props"];
    auto it = std::find_if(props.begin(), props.end(),
                           [&](const json& p) { return p.value("propId", p.value("id", 0LL)) == propId; });
    if (it == props.end() || it->value("count", 0LL) < count) throw ServiceError{kNoSuchProp, "no such prop"};
    const int exp = coachExpOfProp(propId);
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
}

// A gift pack: coins and coupons by its rank, and a few experience cards.
const Services::Answer openSpree("PropService.openSpree", [](Call& call) {
    const long long propId = call.number("propId");
    auto& stack = stackOf(call, propId);
    const long long rank = std::max(1LL, propId - 200);
    spend(call, stack,
          {{"fp", 5000 * rank}, {"fk", 10 * rank}, {"props", json::array({{{"id", 27}, {"count", rank}}})}});
    return json{{"result", 0}};
});

// A prop used at once: a coach experience prop feeds a coach, the power potion fills the club's stamina,
// the others pay their worth in coins.
const Services::Answer useProp("PropService.useProp", [](Call& call) {
    const long long propId = call.number("propId");
    if (coachExpOfProp(propId) != 0) return feedCoachWithProp(call, propId);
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
