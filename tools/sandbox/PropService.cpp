// The club's props: buying catalogue props for coupons (kept, used at once like the boxes or opened at
// once like the badge pack, the coupons charged at the catalogue's price and discount), using one (a coach
// experience prop feeds the coach named by `coachId`, the power potion fills the stamina, the others give
// the reward row that their catalogue entry names) and opening the star packs.
#include <algorithm>
#include <set>
#include <vector>

#include "Clubs.h"
#include "Rewards.h"
#include "Services.h"
#include "World.h"

namespace sandbox {

int coachExpOfProp(long long propId);
nlohmann::json feedCoach(nlohmann::json& club, long long coachId, int exp);
bool finishPracticeAtOnce(Call& call);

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

// The bag's refusals, in wordings the game has: a prop the club lacks (参数错误), a prop with no use (该功能尚未
// 开放), full stamina, no training period to finish (当前状态无法进行该操作).
constexpr int kNoSuchProp = 1000005;
constexpr int kCannotUse = 1000007;
constexpr int kStaminaFull = 1000008;
constexpr int kNoPracticeRunning = 1000010;
constexpr long long kPowerPotion = 189;
constexpr long long kArenaTicket = 143;
constexpr long long kTrainingCard = 144;
constexpr long long kLuckyBag = 198;
constexpr long long kBabyType = 2;
constexpr int kBenchFull = 1600034;

json& stackOf(Call& call, long long propId) {
    auto& props = call.club()["props"];
    auto it = std::find_if(props.begin(), props.end(),
                           [&](const json& p) { return p.value("propId", p.value("id", 0LL)) == propId; });
    if (it == props.end() || it->value("count", 0LL) < 1) throw ServiceError{kNoSuchProp, "no such prop"};
    return *it;
}

// One of the stack is spent; the push that grants the rewards carries the stack's new count too.
void spend(Call& call, json& stack, json bundle) {
    const long long left = stack.value("count", 0LL) - 1;
    stack["count"] = left;
    const long long propId = stack.value("propId", stack.value("id", 0LL));
    // The grant may add stacks, so the spent one is looked up again after it; the last piece takes the stack.
    Rewards::grant(call, bundle);
    auto& props = call.club()["props"];
    if (left <= 0) {
        props.erase(std::remove_if(props.begin(), props.end(),
                                   [&](const json& p) { return p.value("propId", p.value("id", 0LL)) == propId; }),
                    props.end());
    }
    call.push("PushService.updateInfo", {{"userProps", json::array({{{"propId", propId},
                                                                     {"teamId", call.club()["team"]["teamId"]},
                                                                     {"count", std::max(0LL, left)},
                                                                     {"updateType", left > 0 ? 3 : 2}}})}});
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

const Tables::Row* catalogueRow(Call& call, long long propId) {
    for (const auto& row : call.world.tables().rows("t_prop"))
        if (row.number("equipmentId", 0) == propId) return &row;
    return nullptr;
}

// A star pack: one catalogue footballer (no baby card) of at least the pack's quality, drawn evenly, joins the
// bench at grade 1.
const Services::Answer openSpree("PropService.openSpree", [](Call& call) {
    const long long propId = call.number("propId");
    auto& stack = stackOf(call, propId);
    const auto* row = catalogueRow(call, propId);
    const long long lowest = row ? row->number("packQuality", 15) : 0;
    if (!row || row->text("packQuality", 15).empty()) throw ServiceError{ErrorCode::kBadParameter, "not a pack"};
    std::vector<long long> pool;
    std::set<long long> babies;
    for (const auto& p : Clubs::catalogue(call.world)) {
        if (p.value("type", 1LL) == kBabyType) babies.insert(p.value("playerId", 0LL));
        if (p.value("type", 1LL) == 1 && p.value("quality", 0LL) >= lowest) pool.push_back(p.value("playerId", 0LL));
    }
    // The card needs a free place on the players' bench, as a drawn card does.
    const auto& club = call.club();
    const auto cards = std::count_if(club["players"].begin(), club["players"].end(),
                                     [&](const json& c) { return !babies.count(c.value("playerId", 0LL)); });
    if (cards >= club["team"].value("substituteCount", 0)) throw ServiceError{kBenchFull, "the bench is full"};
    if (pool.empty()) throw ServiceError{ErrorCode::kBadParameter, "no footballer of that quality"};
    const auto drawn = pool[static_cast<std::size_t>(call.world.random(0, static_cast<long long>(pool.size()) - 1))];
    spend(call, stack, {{"player", json::array({drawn})}});
    return json{{"result", 0}};
});

// A prop used at once: a coach experience prop feeds a coach, the power potion fills the club's stamina (and
// is kept when it is full), the arena ticket adds a challenge, the training card finishes a training period
// (and is kept when none runs), the others give the reward row their catalogue entry names; the lucky bag's
// coupons are drawn from a tenth of its row's up to all of them.
const Services::Answer useProp("PropService.useProp", [](Call& call) {
    const long long propId = call.number("propId");
    if (coachExpOfProp(propId) != 0) return feedCoachWithProp(call, propId);
    auto& stack = stackOf(call, propId);
    if (propId == kPowerPotion) {
        auto& club = call.club();
        Clubs::settleStamina(call.world, club);
        auto& stat = club["stat"];
        if (stat.value("power", 0) >= stat.value("maxPower", 100)) throw ServiceError{kStaminaFull, "stamina full"};
        stat["power"] = stat.value("maxPower", 100);
        stat["nextRecoverPowertime"] = 0;
        call.push("PushService.updateInfo", {{"teamStatUpdateInfo", {{"power", stat["power"]}}}});
        spend(call, stack, json::object());
        return json{{"result", 0}};
    }
    if (propId == kArenaTicket) {
        auto& stat = call.club()["stat"];
        stat["challengeTimes"] = stat.value("challengeTimes", 0) + 1;
        call.push("PushService.updateInfo", {{"teamStatUpdateInfo", {{"challengeTimes", stat["challengeTimes"]}}}});
        spend(call, stack, json::object());
        return json{{"result", 0}};
    }
    if (propId == kTrainingCard) {
        if (!finishPracticeAtOnce(call)) throw ServiceError{kNoPracticeRunning, "no training period is running"};
        spend(call, stack, json::object());
        return json{{"result", 0}};
    }
    // The fan meeting ticket (145) has no fan activity to finish, and the VIP week card (118) no use: no
    // screen of the game runs fan activities, and the bag offers the card no use. Both are refused below,
    // having no reward row.
    const auto* row = catalogueRow(call, propId);
    json bundle = row ? Rewards::fromTable(call, row->number("useReward", 7)) : json::object();
    if (bundle.empty()) throw ServiceError{kCannotUse, "this prop is not used so"};
    if (propId == kLuckyBag) {
        const long long most = bundle.value("fk", 0LL);
        bundle["fk"] = call.world.random(std::max(1LL, most / 10), std::max(1LL, most));
    }
    spend(call, stack, bundle);
    return json{{"result", 0}};
});

}  // namespace
}  // namespace sandbox
