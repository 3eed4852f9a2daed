// The running activities, kept in the state beside the clubs, as every club sees the same ones; and the
// discount packs of the pack activity, counted per club against each pack's limit and delivered to the
// club's gift centre.
#include "Services.h"
#include "TimedActivities.h"
#include "Unions.h"
#include "World.h"

#include <algorithm>

namespace sandbox {
namespace {

using json = nlohmann::json;

// The id that ties the pack activity together: defaultActivities stores the packs under it and
// discountPacks finds them by it.
constexpr int kDiscountPacks = 7;
constexpr int kNoSuchActivity = 1500000;
constexpr int kLimitReached = 1500005;
constexpr int kShortOfCoupons = 400004;

// The activities every sandbox starts with: open from a week ago for a month. The pack activity lists its
// packs, each with what one piece holds.
json defaultActivities(World& world, std::int64_t now) {
    // The 64-bit factor comes first so that the product and its multiples are computed in 64 bits:
    // a day is 86,400,000 ms, and 30 of them, 2,592,000,000, exceed a 32-bit int.
    const std::int64_t day = std::int64_t{24} * 3600 * 1000;
    // For each pack, count is the limit per club, discountValue the coupons that one piece costs,
    // and reward is what goes into the gift. discountPacks reads the list back under this exact
    // key, so its spelling must match there.
    const json packs = {
        {"activityCenterDiscountpackageConfigEnties",
         json::array({{{"id", 1},
                       {"title", "新手成长礼包"},
                       {"desc", "内含大量金币与经验，助你快速成长"},
                       {"count", 3},
                       {"defaultValue", 120},
                       {"discountValue", 30},
                       {"reward", {{"fp", 50000}}}},
                      {{"id", 2},
                       {"title", "训练加速礼包"},
                       {"desc", "训练手册十本，球员成长更快"},
                       {"count", 5},
                       {"defaultValue", 200},
                       {"discountValue", 60},
                       {"reward", {{"props", json::array({{{"id", 32}, {"count", 10}}})}}}},
                      {{"id", 3},
                       {"title", "点券超值礼包"},
                       {"desc", "点券与金球，限时五折"},
                       {"count", 2},
                       {"defaultValue", 300},
                       {"discountValue", 150},
                       {"reward", {{"fk", 100}, {"props", json::array({{{"id", 152}, {"count", 5}}})}}}},
                      {{"id", 4},
                       {"title", "喇叭畅聊礼包"},
                       {"desc", "喇叭二十个，全服喊话"},
                       {"count", 10},
                       {"defaultValue", 100},
                       {"discountValue", 40},
                       {"reward", {{"props", json::array({{{"id", 116}, {"count", 20}}})}}}},
                      {{"id", 5},
                       {"title", "传奇球星礼包"},
                       {"desc", "传奇球星卡包一个，开出顶级球员"},
                       {"count", 1},
                       {"defaultValue", 980},
                       {"discountValue", 480},
                       {"reward", {{"props", json::array({{{"id", 205}, {"count", 1}}})}}}}})}};
    struct Row {
        int id;
        const char* name;
        const char* description;
        int order;
    };
    // Id 20 is left out here because getActivitys appends the union recharge event itself when the
    // list has no entry with that id.
    const Row rows[] = {{1, "收集球员", "集齐指定球员即可领取丰厚奖励", 21},
                        {2, "累计充值", "活动期间累计充值达到档位即可领奖", 22},
                        {3, "消费大回馈", "每消耗1点券得1积分，积分翻牌赢大奖", 23},
                        {5, "绿茵传奇路", "掷骰前进，沿途赢取奖励", 24},
                        {6, "福利礼包", "每日登录领取福利", 25},
                        {kDiscountPacks, "限时折扣礼包", "限时折扣，超值礼包限量抢购", 26},
                        {19, "疯狂砸金蛋", "砸开金蛋，赢取大奖", 27},
                        {21, "幸运转盘", "转动转盘，好运连连", 28}};
    json list = json::array();
    for (const Row& r : rows) {
        // activityConfig is JSON held as a string, so the packs are dumped here and parsed again
        // in discountPacks. The start and end are milliseconds counted from the moment the list is
        // created.
        list.push_back(
            {{"id", r.id},
             {"name", r.name},
             {"description", r.description},
             {"rewardDescription", ""},
             {"status", 1},
             {"isActivating", 1},
             {"activityConfig", r.id == kDiscountPacks ? packs.dump() : TimedActivities::config(world, r.id)},
             {"orderIndex", r.order},
             {"isClearOlddata", 0},
             {"grade", 1},
             {"openStartTime", now - 7 * day},
             {"openEndTime", now + 30 * day}});
    }
    return list;
}

// Creates the list on first use and returns a reference into the state. The opening times are
// therefore fixed by the first call and do not move with later ones.
json& activities(Call& call) {
    auto& state = call.world.state();
    if (!state.contains("activities")) {
        state["activities"] = defaultActivities(call.world, call.world.now());
        call.world.changed();
    }
    return state["activities"];
}

// The packs of the running pack activity.
json discountPacks(Call& call) {
    for (const auto& a : activities(call)) {
        // An activity that is switched off, with isActivating 0 or absent, counts as not there.
        if (a.value("id", 0) != kDiscountPacks || a.value("isActivating", 0) <= 0) continue;
        // The false argument makes a parse error give a discarded value instead of an exception.
        // That is no object, so the search goes on and may end in kNoSuchActivity.
        auto config = json::parse(a.value("activityConfig", ""), nullptr, false);
        if (config.is_object()) return config.value("activityCenterDiscountpackageConfigEnties", json::array());
    }
    throw ServiceError{kNoSuchActivity, "no pack activity"};
}

const Services::Answer getActivitys("ActivityCenterService.getActivitys", [](Call& call) {
    // A copy, so the union event appended below reaches this answer without being stored in the
    // state.
    json list = activities(call);
    // The union recharge event runs unless the state holds its own record of it.
    const bool unionCharge =
        std::any_of(list.begin(), list.end(), [](const json& a) { return a.value("id", 0) == 20; });
    if (!unionCharge) list.push_back(unionChargeActivity(call.world.now()));
    return json{{"list", list}};
});

// Reports what the club has bought as one string of id-count pairs: two pieces of pack 1 and one
// of pack 3 give "1-2,3-1". A club without purchases gets an empty string.
const Services::Answer getDiscountTeamFuPackage("ActivityCenterService.getDiscountTeamFuPackage", [](Call& call) {
    // Called only for its exception: without a running pack activity the request fails instead of
    // answering with old counts.
    discountPacks(call);
    std::string gifids;
    // Kept in a variable because items() refers to the object it is called on; a temporary could
    // be gone before the loop runs.
    const json bought = call.club().value("discountPacks", json::object());
    for (const auto& [id, count] : bought.items()) {
        if (!gifids.empty()) gifids += ",";
        gifids += id + "-" + std::to_string(count.get<long long>());
    }
    return json{{"teamPackage", {{"teamId", call.club()["team"]["teamId"]}, {"gifids", gifids}}}};
});

// Sells count pieces of one pack. The limit and the balance are both checked before coupons are
// taken or gifts added, so a refused purchase costs nothing and delivers nothing.
const Services::Answer getDiscountPackageReward("ActivityCenterService.getDiscountPackageReward", [](Call& call) {
    const long long id = call.number("id"), count = call.number("count");
    // A negative count would make the cost negative and so add coupons to the club.
    if (count < 1) throw ServiceError{ErrorCode::kBadParameter, "bad count"};
    json pack;
    for (const auto& p : discountPacks(call))
        if (p.value("id", 0LL) == id) pack = p;
    // pack stays null when no entry has the id; otherwise it is a copy, independent of the list it
    // came from.
    if (pack.is_null()) throw ServiceError{ErrorCode::kBadParameter, "no such pack"};
    auto& club = call.club();
    auto& bought = club["discountPacks"];
    if (!bought.is_object()) bought = json::object();
    // JSON object keys are strings, so the counts are stored under the id's decimal text.
    const std::string key = std::to_string(id);
    const long long before = bought.value(key, 0LL);
    // Pack 1 has a limit of 3: with 2 bought, one more reaches 3 and passes, while two more would
    // make 4 and are refused. A pack without a count has limit 0.
    if (before + count > pack.value("count", 0LL)) throw ServiceError{kLimitReached, "limit reached"};
    auto& team = club["team"];
    // The price is per piece: three pieces of pack 2 cost 3 * 60 = 180 coupons.
    const long long cost = count * pack.value("discountValue", 0LL);
    if (team.value("fk", 0LL) < cost) throw ServiceError{kShortOfCoupons, "not enough coupons"};
    team["fk"] = team.value("fk", 0LL) - cost;
    bought[key] = before + count;
    // Each piece is a package of its own in the gift centre.
    auto& packages = club["giftPackage"];
    if (!packages.is_array()) packages = json::array();
    // Ids start at 920000 or one above the highest id in the gift centre, whichever service added
    // that gift, so a new id does not repeat one still there. If the highest is 920004, the next
    // piece gets 920005.
    long long next = 920000;
    for (const auto& p : packages) next = std::max(next, p.value("id", 0LL) + 1);
    for (long long i = 0; i < count; ++i) {
        // The gift carries its own copy of the title, text and reward, so later changes to the
        // activity's packs do not alter gifts already delivered.
        json gift = {{"id", next++},
                     {"type", -1},
                     {"name", pack.value("title", "折扣礼包")},
                     {"description", pack.value("desc", "")},
                     {"reward", pack.value("reward", json::object())},
                     {"iconIndex", 200},
                     {"limitGrade", 0},
                     {"limitCodeId", 0},
                     {"limitCodeName", ""},
                     {"rewardId", 0},
                     {"daily", false},
                     {"limitValue", 0}};
        packages.push_back(gift);
        call.push("TeamService.giftPackageUpdated", gift);
    }
    call.world.changed();
    // Sends the new balance itself, not the difference.
    call.push("PushService.updateInfo", {{"teamUpdateInfo", {{"fk", team["fk"]}}}});
    return json{{"result", 0}};
});

}  // namespace
}  // namespace sandbox
