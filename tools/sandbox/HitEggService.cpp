// The golden eggs: a break costs coupons and gives a prize and now and then a treasure box; a box offers
// three footballers of which the club keeps one. The box counts travel with the break's update push.
#include "Clubs.h"
#include "Services.h"
#include "TimedActivities.h"
#include "World.h"

#include <algorithm>

namespace sandbox {

using json = nlohmann::json;

namespace {

// The codes thrown below when the activity is not running, when the chosen box count is zero and
// when the balance cannot pay for the breaks.
constexpr int kNoSuchActivity = 1500000;
constexpr int kNoBox = 1500009;
constexpr int kShortOfCoupons = 400004;
constexpr int kPrice = 20;
// The order is a rule: box id 1, 2 or 3 from the client reads entry id - 1, and breakEggs picks by
// index too, so reordering would hand out the wrong box.
constexpr const char* kBoxKeys[] = {"silverBoxNum", "goldBoxNum", "masonryBoxNum"};

// Returns a copy of the running activity or throws, so breakEggs, openBox and selectBox call it
// just as a gate. The isActivating mark decides, not the open and end times. rewardLog skips it,
// so the log can still be read once the activity is off.
json activity(Call& call) {
    auto& list = call.world.state()["activities"];
    if (list.is_array())
        for (const auto& a : list)
            if (a.value("id", 0) == 19 && a.value("isActivating", 0) > 0) return a;
    throw ServiceError{kNoSuchActivity, "no golden eggs"};
}

// Gives a reference into the club's stored record, so callers change the box counts, log and
// offers in place. A club without a record starts with one silver box and an empty log.
json& eggs(Call& call) {
    auto& mine = TimedActivities::record(call)["eggs"];
    if (!mine.is_object())
        mine = {{"silverBoxNum", 1}, {"goldBoxNum", 0}, {"masonryBoxNum", 0}, {"log", json::array()}};
    return mine;
}

// Picks out the three counts, so the log and any pending offer stay out of the push.
json stat(const json& e) {
    return {
        {"silverBoxNum", e["silverBoxNum"]}, {"goldBoxNum", e["goldBoxNum"]}, {"masonryBoxNum", e["masonryBoxNum"]}};
}

// The limits are cumulative over a roll of 0 to 99, giving bands of 30, 20, 15, 15, 12 and 8. A
// roll of 64 passes 30 and 50 and stops at 65, which gives one of item 189.
json prizeOf(long long roll) {
    auto propList = [](int id, int count) { return json::array({{{"id", id}, {"count", count}}}); };
    if (roll < 30) return {{"fp", 5000}};
    if (roll < 50) return {{"propList", propList(32, 2)}};
    if (roll < 65) return {{"propList", propList(189, 1)}};
    if (roll < 80) return {{"fk", 10}};
    if (roll < 92) return {{"propList", propList(152, 1)}};
    return {{"playerChipList", {{{"id", 0}, {"count", 3}}}}};
}

json breakEggs(Call& call, int count) {
    activity(call);
    auto& team = call.club()["team"];
    // The whole price is checked before anything changes: ten breaks need 200 coupons, and a club
    // with 199 gets none of them.
    if (team.value("fk", 0LL) < count * kPrice) throw ServiceError{kShortOfCoupons, "not enough coupons"};
    team["fk"] = team.value("fk", 0LL) - count * kPrice;
    TimedActivities::spent(call, count * kPrice);
    auto& e = eggs(call);
    // One update object is handed to each grant in the loop, so ten breaks go out in a single
    // push.
    json update = json::object();
    for (int k = 0; k < count; ++k) {
        auto prize = prizeOf(call.world.random(0, 99));
        TimedActivities::grant(call, prize, update);
        // Entries go in at the front, which is what makes the first page of rewardLog the newest.
        e["log"].insert(e["log"].begin(), json{{"rewardName", TimedActivities::nameOf(call.world, prize)},
                                               {"createTime", call.world.now()},
                                               {"rewardNum", 1}});
        // One break in four finds a box: mostly silver, sometimes gold, rarely diamond.
        const auto box = call.world.random(0, 99);
        // Of 100 rolls, 18 give silver, 6 gold and 2 diamond. A roll of 20 is gold; 26 and above
        // leaves the key null and no count changes.
        const char* key = box < 18 ? kBoxKeys[0] : box < 24 ? kBoxKeys[1] : box < 26 ? kBoxKeys[2] : nullptr;
        if (key) e[key] = e.value(key, 0) + 1;
    }
    // Written after the loop because a prize may itself be coupons, so the balance sent is the
    // final one.
    update["teamUpdateInfo"]["fk"] = team["fk"];
    update["returnValue"] = {{"stat", stat(e)}};
    call.world.changed();
    call.push("PushService.updateInfo", update);
    return json{{"result", 0}};
}

const Services::Answer initPage("HitEggService.initPage", [](Call& call) {
    auto a = activity(call);
    auto& e = eggs(call);
    // The price field follows kPrice, but the description spells out 20 in its text, so the two
    // must be changed together.
    return json{{"data",
                 {{"fkPerHit", kPrice},
                  {"silverBoxNum", e["silverBoxNum"]},
                  {"goldBoxNum", e["goldBoxNum"]},
                  {"masonryBoxNum", e["masonryBoxNum"]},
                  {"openStartTime", a.value("openStartTime", 0LL)},
                  {"openEndTime", a.value("openEndTime", 0LL)},
                  {"description",
                   "1. 每次砸蛋消耗20点券，必得一份奖励。\n2. 砸蛋有机会获得银宝箱、金宝箱或钻宝箱。\n"
                   "3. 打开宝箱可从三名球员中任选一名。\n4. 活动结束后宝箱清空，请及时打开。"}}}};
});

const Services::Answer hitOne("HitEggService.hitOneEgg", [](Call& call) { return breakEggs(call, 1); });
const Services::Answer hitAll("HitEggService.hitAllEgg", [](Call& call) { return breakEggs(call, 10); });

// The range check guards the index id - 1 into kBoxKeys in both callers.
long long boxOf(Call& call) {
    const long long id = call.number("boxId");
    if (id < 1 || id > 3) throw ServiceError{ErrorCode::kBadParameter, "bad box"};
    return id;
}

// Opening does not use the box up: it stores an offer, and the count drops in selectBox. Opening
// again before choosing simply writes the offer anew.
const Services::Answer openBox("HitEggService.openBox", [](Call& call) {
    activity(call);
    const long long id = boxOf(call);
    auto& e = eggs(call);
    if (e.value(kBoxKeys[id - 1], 0) <= 0) throw ServiceError{kNoBox, "no box"};
    // Silver offers good footballers, gold better, diamond the best.
    const int quality = static_cast<int>(2 + 2 * id);
    json offer = json::array();
    // Takes the first three matches in catalogue order, with no draw of lots, and fewer if the
    // catalogue has fewer.
    for (const auto& p : Clubs::catalogue(call.world)) {
        if (p.value("quality", -1) == quality && p.value("type", 1) == 1) offer.push_back(p["playerId"]);
        if (offer.size() == 3) break;
    }
    // The offer is kept under its own key per box, such as "offer2", so that selectBox can check
    // the choice against it.
    e["offer" + std::to_string(id)] = offer;
    call.world.changed();
    return json{{"rewards", {{"reward", {{"playerIdsList", offer}}}}}};
});

const Services::Answer selectBox("HitEggService.selectBoxReward", [](Call& call) {
    activity(call);
    const long long id = boxOf(call), playerId = call.number("playerId");
    auto& e = eggs(call);
    const auto offer = e.value("offer" + std::to_string(id), json::array());
    if (e.value(kBoxKeys[id - 1], 0) <= 0) throw ServiceError{kNoBox, "no box"};
    // A box that was not opened first has an empty offer, so any player id is refused here, before
    // the count is touched.
    if (std::find(offer.begin(), offer.end(), json(playerId)) == offer.end())
        throw ServiceError{ErrorCode::kBadParameter, "not offered"};
    e[kBoxKeys[id - 1]] = e.value(kBoxKeys[id - 1], 0) - 1;
    // Dropping the offer with the box means the next box of this kind must be opened before a
    // player can be chosen.
    e.erase("offer" + std::to_string(id));
    json update = json::object();
    TimedActivities::grant(call, {{"playerIdsList", {playerId}}}, update);
    call.push("PushService.updateInfo", update);
    return json{{"result", 0}};
});

const Services::Answer rewardLog("HitEggService.rewardLog", [](Call& call) {
    const auto log = eggs(call).value("log", json::array());
    constexpr long long kPage = 8;
    // Rounds up: 17 entries make (17 + 7) / 8 = 3 pages, and an empty log makes 0.
    const long long pages = (static_cast<long long>(log.size()) + kPage - 1) / kPage;
    const long long page = std::max(1LL, call.number("pageIndex"));
    json rows = json::array();
    // A page past the end starts beyond the log's size, so the loop does not run and the rows stay
    // empty.
    for (long long i = (page - 1) * kPage; i < std::min<long long>(page * kPage, log.size()); ++i)
        rows.push_back(log[static_cast<std::size_t>(i)]);
    return json{{"logData", {{"logs", rows}, {"totalPageNum", pages}}}};
});

}  // namespace
}  // namespace sandbox
