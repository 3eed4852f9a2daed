// The timed activities of the activity centre that the club plays against the server: the player
// collection, the cumulative recharge, the spend reward, the welfare gifts, the legend road and the lucky
// board. Each keeps its club's progress under the club's "timedActivities"; every prize is charged and
// granted, and pushed, before the reply.
#include "Clubs.h"
#include "Services.h"
#include "Tables.h"
#include "TimedActivities.h"
#include "World.h"

#include <algorithm>
#include <map>
#include <set>

namespace sandbox {

using json = nlohmann::json;

namespace {

// Answers three cases: the activity is missing, it is listed but not active, or its configuration
// holds no prizes to draw from.
constexpr int kNoSuchActivity = 1500000;
constexpr int kAlreadyClaimed = 1500003;
// Shared by several refusals: no newly complete player group, no recharge tier due, and a club
// level too low for a welfare gift.
constexpr int kNotReached = 1500004;
// Used both for spend points and for the legend road's score, which are separate balances.
constexpr int kShortOfPoints = 1500006;
constexpr int kVipTooLow = 1500008;
constexpr int kShortOfCoupons = 400004;
// One day in milliseconds, 86,400,000, the unit in which world time is compared and subtracted
// here.
constexpr std::int64_t kDay = std::int64_t{24} * 3600 * 1000;

// Builds a propList from {id, count} pairs, so {{152, 3}} becomes one entry with id 152, count 3
// and rate 100. Of these fields grant() reads the id and the count; the rate plays no part in what
// the club receives.
json props(std::initializer_list<std::pair<int, int>> list) {
    json out = json::array();
    for (auto [id, count] : list) out.push_back({{"id", id}, {"count", count}, {"rate", 100}});
    return out;
}

// Scans the catalogue from the start and returns a copy of the matching row, or a null json when
// there is none. grant() relies on that null to pass over ids the catalogue does not hold.
json playerRow(World& world, long long playerId) {
    for (const auto& p : Clubs::catalogue(world))
        if (p.value("playerId", 0LL) == playerId) return p;
    return json();
}

// Players of a quality of the normal kind, in catalogue order.
std::vector<long long> playersOf(World& world, int quality, std::size_t count, std::size_t skip = 0) {
    std::vector<long long> out;
    for (const auto& p : Clubs::catalogue(world)) {
        // A row without a type counts as the normal kind. The test comes before the skip, so skip
        // counts matching players rather than catalogue rows: quality 5 with count 1 and skip 3
        // gives the fourth such player.
        if (p.value("quality", -1) != quality || p.value("type", 1) != 1) continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        out.push_back(p.value("playerId", 0LL));
        if (out.size() == count) break;
    }
    // May hold fewer than count ids, or none, when the catalogue runs short. Callers therefore
    // test the size before they index the result.
    return out;
}

// The veteran's cards, so that his first group is complete and his second nearly so.
std::vector<long long> veteranCards(World& world) {
    std::vector<long long> out;
    const auto& accounts = world.state()["accounts"];
    // This check has to come first: accounts is a const reference, and operator[] on a const json
    // must not be given a missing key.
    if (!accounts.contains(Clubs::kVeteran)) return out;
    const auto teams = accounts[Clubs::kVeteran].value("teams", json::array());
    // Only the account's first team is looked at. A missing account, team or club gives an empty
    // list, and collectionConfig() then leaves out the groups built from these cards.
    if (teams.empty()) return out;
    auto* club = world.club(teams[0].get<std::int64_t>());
    if (!club) return out;
    std::set<long long> seen;
    for (const auto& c : (*club)["players"]) {
        auto id = c.value("playerId", 0LL);
        // A club can hold several cards of one player. Taking each id once, in squad order, keeps
        // own[0] to own[4] five different players, so no group asks for the same one twice.
        if (seen.insert(id).second) out.push_back(id);
    }
    return out;
}

// Builds up to four groups from the veteran's own cards and the first three quality 6 players.
// Claims are stored by group title, so two groups must not share a title, and changing a title
// makes that group claimable again.
json collectionConfig(World& world) {
    auto own = veteranCards(world);
    auto stars = playersOf(world, 6, 3);
    json groups = json::array();
    auto add = [&](std::vector<long long> ids, const char* title, const char* desc, json reward) {
        groups.push_back({{"playerIds", ids}, {"title", title}, {"desc", desc}, {"reward", std::move(reward)}});
    };
    // The first two groups index own[0] to own[4], hence five distinct cards or neither group.
    // With no star in the catalogue the second group falls back on own[0], a player the veteran
    // has.
    if (own.size() >= 5) {
        add({own[0], own[1], own[2]}, "夜灯三叉戟", "集齐三位夜灯主力，锋线所向披靡",
            {{"fk", 100}, {"fp", 20000}, {"propList", props({{32, 5}})}});
        add({own[3], own[4], stars.empty() ? own[0] : stars[0]}, "中场指挥官", "两位中场核心再加一位明星，掌控全场",
            {{"fk", 200}, {"propList", props({{152, 3}})}});
    }
    // Both groups need the star list to be full, since they index up to stars[2]; with fewer than
    // three they are left out.
    if (stars.size() >= 3) {
        add({stars[1]}, "孤胆英雄", "一人即可改变比赛", {{"fp", 50000}, {"playerIdsList", {stars[1]}}});
        add({stars[0], stars[1], stars[2]}, "星光璀璨", "三位顶级球星齐聚",
            {{"fk", 500}, {"playerChipList", {{{"id", 0}, {"count", 20}}}}});
    }
    return {{"activityCenterSearchPlayersConfigEnty", groups}};
}

// The fk beside a tier's title is the recharge total needed to reach it, while the fk inside its
// reward is coupons paid out. The threshold also serves as the claim key, so the 60 of the first
// tier must match the "60" that rechargeRecord() seeds.
json rechargeConfig(World& world) {
    auto stars = playersOf(world, 5, 2);
    struct Tier {
        int fk;
        const char* icon;
        const char* title;
        const char* desc;
        json reward;
    };
    // Descriptions state the thresholds in text, so they have to be changed together with the
    // numbers. Player prizes here are {id, count} objects, one of the two forms grant() accepts,
    // the other being a bare id.
    const Tier tiers[] = {
        {60, "item_p_49", "首充好礼", "充值60点券", {{"fp", 30000}, {"propList", props({{49, 2}})}}},
        {300, "item_p_152", "金球礼包", "充值300点券", {{"fk", 30}, {"propList", props({{152, 5}})}}},
        {1000,
         "item_p_205",
         "传奇礼包",
         "充值1000点券",
         {{"fk", 100}, {"playerIdsList", {{{"id", stars.empty() ? 0 : stars[0]}, {"count", 1}}}}}},
        {3000,
         "item_p_204",
         "巅峰礼包",
         "充值3000点券",
         {{"fk", 300}, {"playerIdsList", {{{"id", stars.size() < 2 ? 0 : stars[1]}, {"count", 1}}}}}},
        {6000, "item_fragment", "至尊礼包", "充值6000点券", {{"playerChipList", {{{"id", 0}, {"count", 60}}}}}},
    };
    json list = json::array();
    for (const auto& t : tiers)
        list.push_back({{"fk", t.fk}, {"icon", t.icon}, {"title", t.title}, {"desc", t.desc}, {"reward", t.reward}});
    return {{"activityCenterChargeMoneyConfigEnty", list}};
}

// Places 1 to 5, then the card prizes from 6 on.
json spendConfig(World& world) {
    // Skips the first three quality 5 players, two of which are the recharge prizes, so that the
    // card offered here is a different one.
    auto stars = playersOf(world, 5, 1, 3);
    json list = json::array();
    // Coupons by place, read as rank[place - 1]. The count of prop 152 falls alongside as 6 -
    // place: first place shows 2000 coupons and five props, fifth place 100 coupons and one.
    const int rank[] = {2000, 1000, 600, 300, 100};
    for (int place = 1; place <= 5; ++place)
        list.push_back(
            {{"flag", place}, {"reward", {{"fk", rank[place - 1]}, {"propList", props({{152, 6 - place}})}}}});
    struct Prize {
        const char* title;
        const char* icon;
        json reward;
    };
    const Prize prizes[] = {
        {"20点券", "item_fk", {{"fk", 20}}},
        {"金币x20000", "item_fp", {{"fp", 20000}}},
        {"金球x2", "item_p_152", {{"propList", props({{152, 2}})}}},
        {"训练手册x3", "item_p_32", {{"propList", props({{32, 3}})}}},
        {"喇叭x5", "item_p_116", {{"propList", props({{116, 5}})}}},
        {"体力药剂x2", "item_p_189", {{"propList", props({{189, 2}})}}},
        {"百搭碎片x5", "item_fragment", {{"playerChipList", {{{"id", 0}, {"count", 5}}}}}},
        {"高级经验卡x2", "item_p_29", {{"propList", props({{29, 2}})}}},
        {"明星球员", "item_p_202", {{"playerIdsList", {stars.empty() ? 0 : stars[0]}}}},
    };
    // Numbering goes on from the five places, so the nine prizes get flags 6 to 14.
    // getCostPointReward draws from flags of 6 and up, which keeps the place rewards out of the
    // draw.
    int flag = 6;
    for (const auto& p : prizes)
        list.push_back({{"flag", flag++}, {"title", p.title}, {"icon", p.icon}, {"reward", p.reward}});
    return {{"activityCenterCostMoneyConfigEnty", list}};
}

// Position in this array is the cell number less one: revolveWheel answers cell 1 for the first
// entry. It draws among the first ten entries at most, so an eleventh would never be won. The
// price of a turn is kept beside the cells as fkPerTime.
json luckyConfig(World& world) {
    auto stars = playersOf(world, 5, 1, 5);
    json rewards = json::array({
        {{"reward", {{"fk", 50}}}},
        {{"reward", {{"fp", 30000}}}},
        {{"reward", {{"propList", props({{152, 2}})}}}},
        {{"reward", {{"propList", props({{32, 5}})}}}},
        {{"reward", {{"fk", 100}}}},
        {{"reward", {{"playerChipList", {{{"id", 0}, {"count", 10}}}}}}},
        {{"reward", {{"propList", props({{189, 3}})}}}},
        {{"reward", {{"fp", 10000}, {"propList", props({{116, 3}})}}}},
        {{"reward", {{"playerIdsList", {stars.empty() ? 0 : stars[0]}}}}},
        {{"reward", {{"propList", props({{30, 2}})}}}},
    });
    return {{"fkPerTime", 20}, {"rewards", rewards}};
}

// Doubles as the guard of the handlers: it throws unless the activity is listed with isActivating
// above zero. The result is a copy, so changing it does not change the world's state.
json findActivity(Call& call, int id) {
    auto& list = call.world.state()["activities"];
    if (list.is_array())
        for (const auto& a : list)
            if (a.value("id", 0) == id && a.value("isActivating", 0) > 0) return a;
    throw ServiceError{kNoSuchActivity, "no such activity"};
}

json configOf(Call& call, int id) {
    // Handlers work from the text stored with the activity, not from the builders above, so what
    // is paid is what that text says. The false argument makes broken JSON come back as a
    // discarded value instead of an exception; that, like any non-object, becomes an empty object
    // and reads as a configuration without entries.
    auto parsed = json::parse(findActivity(call, id).value("activityConfig", ""), nullptr, false);
    return parsed.is_object() ? parsed : json::object();
}

long long teamOf(Call& call, const char* key) {
    return call.club()["team"].value(key, 0LL);
}

// Charges coupons and counts them as spending in one step, so a paid throw or turn also earns
// spend points. The balance is tested before anything is written, and callers pay before they draw
// or grant, so a refusal leaves no prize behind.
void pay(Call& call, long long coupons) {
    auto& team = call.club()["team"];
    if (team.value("fk", 0LL) < coupons) throw ServiceError{kShortOfCoupons, "not enough coupons"};
    team["fk"] = team.value("fk", 0LL) - coupons;
    TimedActivities::spent(call, coupons);
}

// Writes the final balances into the update even if grant() never ran. A paid throw on the legend
// road that ends on a plain grid has no prize, yet its push must still show the coupons that were
// taken. The state is marked changed before the push goes out.
json pushed(Call& call, json update) {
    auto& team = call.club()["team"];
    update["teamUpdateInfo"]["fk"] = team["fk"];
    update["teamUpdateInfo"]["fp"] = team["fp"];
    call.world.changed();
    call.push("PushService.updateInfo", update);
    return update;
}

// ---- The player collection -------------------------------------------------------------------------

bool owns(Call& call, long long playerId) {
    for (const auto& c : call.club()["players"])
        if (c.value("playerId", 0LL) == playerId) return true;
    return false;
}

// Each group pays its reward once, when the club owns all its players; the activity's reward can still be
// had while a group is left unclaimed. (A club that claimed before groups were counted one by one has had
// them all.)
json& claimedGroups(Call& call, const json& groups) {
    auto& mine = TimedActivities::record(call);
    // Indexing creates a null entry when the key is absent, so the array test covers both a first
    // visit and a value of the wrong type. Titles are copied from the old collectClaimed flag only
    // at this point; later calls use the array alone.
    if (!mine["collectGroups"].is_array()) {
        mine["collectGroups"] = json::array();
        if (mine.value("collectClaimed", false))
            for (const auto& g : groups) mine["collectGroups"].push_back(g.value("title", ""));
    }
    return mine["collectGroups"];
}

// Compares titles as json strings, the same form in which claimedGroups() and the reward handler
// store them.
bool claimed(const json& done, const json& group) {
    return std::find(done.begin(), done.end(), json(group.value("title", ""))) != done.end();
}

const Services::Answer searchData("ActivityCenterService.getSearchPlayersData", [](Call& call) {
    const auto groups = configOf(call, 1).value("activityCenterSearchPlayersConfigEnty", json::array());
    const auto& done = claimedGroups(call, groups);
    // Looks at claims only, not at whether the club owns the players. With no groups configured
    // any_of gives false, and the activity shows as closed.
    const bool open = std::any_of(groups.begin(), groups.end(), [&](const json& g) { return !claimed(done, g); });
    return json{{"flag", open}};
});

const Services::Answer searchReward("ActivityCenterService.getSearchPlayersReward", [](Call& call) {
    const auto groups = configOf(call, 1).value("activityCenterSearchPlayersConfigEnty", json::array());
    auto& done = claimedGroups(call, groups);
    json update = json::object();
    bool complete = false, paid = false;
    for (const auto& g : groups) {
        const auto ids = g.value("playerIds", json::array());
        // all_of is true for an empty range, so without the first test a group naming no players
        // would pay out to everyone.
        if (ids.empty() ||
            !std::all_of(ids.begin(), ids.end(), [&](const json& id) { return owns(call, id.get<long long>()); }))
            continue;
        complete = true;
        if (claimed(done, g)) continue;
        // One request pays each newly complete group, and their prizes gather in a single update.
        // The title is noted right after its grant so that the next request skips the group.
        TimedActivities::grant(call, g.value("reward", json::object()), update);
        done.push_back(g.value("title", ""));
        paid = true;
    }
    // Nothing new to pay: the groups left want players yet, or every group has paid.
    if (!complete || (!paid && done.size() < groups.size())) throw ServiceError{kNotReached, "no new group complete"};
    if (!paid) throw ServiceError{kAlreadyClaimed, "claimed"};
    call.world.changed();
    pushed(call, update);
    return json{{"result", 0}};
});

// ---- The cumulative recharge -----------------------------------------------------------------------

json& rechargeOf(Call& call) {
    return TimedActivities::rechargeRecord(call.club());
}

// Puts the separator between entries only: "60" and "300" become "60|300", and an empty list gives
// an empty string. Entries must be json strings, as get() throws for another type, which is why
// recharge claims are stored as text.
std::string joined(const json& list, const char* by) {
    std::string out;
    for (const auto& v : list) {
        if (!out.empty()) out += by;
        out += v.get<std::string>();
    }
    return out;
}

const Services::Answer chargeData("ActivityCenterService.getChargeMoneyData", [](Call& call) {
    findActivity(call, 2);
    auto& r = rechargeOf(call);
    return json{{"data", {{"rmb", r["rmb"]}, {"rewardStatus", joined(r["claimed"], "|")}}}};
});

const Services::Answer chargeReward("ActivityCenterService.getChargeMoneyReward", [](Call& call) {
    auto config = configOf(call, 2);
    auto& r = rechargeOf(call);
    json update = json::object();
    bool any = false;
    // Pays each tier that is reached and not yet claimed, in one request. For a club at 360 with
    // "60" claimed, the 60 tier is skipped, 300 is paid and 1000 is still out of reach.
    for (const auto& t : config.value("activityCenterChargeMoneyConfigEnty", json::array())) {
        const auto key = std::to_string(t.value("fk", 0LL));
        const auto& claimed = r["claimed"];
        if (t.value("fk", 0LL) > r.value("rmb", 0LL) ||
            std::find(claimed.begin(), claimed.end(), json(key)) != claimed.end())
            continue;
        TimedActivities::grant(call, t.value("reward", json::object()), update);
        // The key is the threshold as text, not the tier's position, so tiers can be reordered
        // without upsetting old claims.
        r["claimed"].push_back(key);
        any = true;
    }
    if (!any) throw ServiceError{kNotReached, "nothing due"};
    pushed(call, update);
    return json{{"result", 0}};
});

// ---- The spend reward ------------------------------------------------------------------------------

json spendOf(Call& call) {
    // spendRecord() fills in the starting figures on first use, so merely viewing the ranking can
    // create the club's spend record.
    const auto& mine = TimedActivities::spendRecord(call);
    const auto& team = call.club()["team"];
    return {{"teamId", team["teamId"]},
            {"teamName", team.value("teamName", "")},
            {"costMoney", mine.value("costMoney", 0LL)},
            {"points", mine.value("points", 0LL)},
            {"costPoints", mine.value("costPoints", 0LL)},
            {"createTime", call.world.now() - 7 * kDay},
            {"updateTime", call.world.now()}};
}

const Services::Answer costMine("ActivityCenterService.getCostMoneyMyData", [](Call& call) {
    findActivity(call, 3);
    return json{{"myData", spendOf(call)}};
});

const Services::Answer costFive("ActivityCenterService.getCostMoneyFiveData", [](Call& call) {
    findActivity(call, 3);
    // Computer clubs that spend steadily, and the caller.
    struct Rival {
        const char* name;
        long long points;
    };
    const Rival rivals[] = {
        {"蓝湾猎鹰", 3200}, {"北岸铁卫", 2100}, {"雷霆之翼", 1500}, {"沙漠之狐", 800}, {"冰原狼", 400}};
    json list = json::array();
    // Rivals get made-up team ids counting up from 90001, so that each row of the list has its
    // own.
    long long id = 90001;
    for (const auto& r : rivals)
        list.push_back({{"teamId", id++},
                        {"teamName", r.name},
                        {"costMoney", r.points},
                        {"points", 0},
                        {"costPoints", r.points},
                        {"createTime", 0},
                        {"updateTime", 0}});
    list.push_back(spendOf(call));
    // Ranks by points already used on prizes, not by points in hand. The caller is added last and
    // the sort is stable, so on a tie the caller stays below the rival: 1500 used points rank
    // under the rival with 1500.
    std::stable_sort(list.begin(), list.end(), [](const json& a, const json& b) {
        return a.value("costPoints", 0LL) > b.value("costPoints", 0LL);
    });
    return json{{"list", list}};
});

const Services::Answer costReward("ActivityCenterService.getCostPointReward", [](Call& call) {
    auto config = configOf(call, 3);
    auto& mine = TimedActivities::spendRecord(call);
    // Each draw costs 100 points. A club with 350 can draw three times and keeps 50, and its
    // ranking figure grows by 300.
    if (mine.value("points", 0LL) < 100) throw ServiceError{kShortOfPoints, "short of points"};
    std::vector<json> prizes;
    for (const auto& e : config.value("activityCenterCostMoneyConfigEnty", json::array()))
        if (e.value("flag", 0) >= 6 && e.contains("reward")) prizes.push_back(e);
    // Checked before the points are taken, and needed for the draw too, whose upper bound is the
    // prize count less one.
    if (prizes.empty()) throw ServiceError{kNoSuchActivity, "no prizes"};
    const auto& prize =
        prizes[static_cast<std::size_t>(call.world.random(0, static_cast<long long>(prizes.size()) - 1))];
    // Moves the 100 from points to costPoints, the figure getCostMoneyFiveData sorts by, so
    // drawing prizes is what lifts a club in the ranking. costMoney is left alone because no
    // coupons are spent here.
    mine["points"] = mine.value("points", 0LL) - 100;
    mine["costPoints"] = mine.value("costPoints", 0LL) + 100;
    json update = json::object();
    TimedActivities::grant(call, prize["reward"], update);
    pushed(call, update);
    return json{{"flag", prize["flag"]}};
});

// ---- The welfare gifts -----------------------------------------------------------------------------

json welfareGifts() {
    struct Gift {
        int id;
        const char* title;
        int level, vip;
        const char* desc;
        json reward;
    };
    const Gift gifts[] = {
        {1, "新秀礼包", 5, 0, "5级可领：金币20000、训练手册x2", {{"fp", 20000}, {"propList", props({{32, 2}})}}},
        {2, "成长礼包", 10, 0, "10级可领：点券20、体力药剂x2", {{"fk", 20}, {"propList", props({{189, 2}})}}},
        {3, "进阶礼包", 20, 0, "20级可领：点券50、金球x2", {{"fk", 50}, {"propList", props({{152, 2}})}}},
        {4, "贵族礼包", 20, 2, "20级、贵族2可领：点券100、喇叭x5", {{"fk", 100}, {"propList", props({{116, 5}})}}},
        {5, "精英礼包", 30, 0, "30级可领：金币80000", {{"fp", 80000}}},
        {6, "豪华礼包", 30, 3, "30级、贵族3可领：点券300", {{"fk", 300}}},
        {7, "巨星礼包", 40, 0, "40级可领：百搭碎片x20", {{"playerChipList", {{{"id", 0}, {"count", 20}}}}}},
        {8, "王者礼包", 50, 4, "50级、贵族4可领：点券500、金球x10", {{"fk", 500}, {"propList", props({{152, 10}})}}},
        {9, "传奇礼包", 80, 5, "80级、贵族5可领：点券1000", {{"fk", 1000}}},
    };
    json list = json::array();
    for (const auto& g : gifts)
        list.push_back({{"id", g.id},
                        {"title", g.title},
                        {"leveal", g.level},
                        {"vipLeveal", g.vip},
                        {"desc", g.desc},
                        {"introduce", std::string(g.title) + "：" + g.desc},
                        {"reward", g.reward}});
    return list;
}

const Services::Answer fuConfig("ActivityCenterService.getActivityFupackageConfig", [](Call& call) {
    findActivity(call, 6);
    json list = welfareGifts();
    // Rewards are dropped from this answer; the client gets the text of desc and introduce, and
    // the claim handler reads the amounts from the table itself.
    for (auto& g : list) g.erase("reward");
    return json{{"afc", {{"activityCenterFupackageConfigEnties", list}}}};
});

const Services::Answer fuMine("ActivityCenterService.getTeamFuPackage", [](Call& call) {
    findActivity(call, 6);
    const auto claimed = TimedActivities::record(call).value("welfare", json::array());
    json tf = {{"teamId", call.club()["team"]["teamId"]}};
    // gifids is left out altogether until something has been claimed. Claims of gifts 1 and 3, in
    // that order, give "1,3".
    if (!claimed.empty()) {
        std::string ids;
        for (const auto& id : claimed) ids += (ids.empty() ? "" : ",") + std::to_string(id.get<long long>());
        tf["gifids"] = ids;
    }
    return json{{"tf", tf}};
});

const Services::Answer fuReward("ActivityCenterService.getFuPackageReward", [](Call& call) {
    findActivity(call, 6);
    const long long id = call.number("id");
    auto& mine = TimedActivities::record(call);
    auto& claimed = mine["welfare"];
    if (!claimed.is_array()) claimed = json::array();
    for (const auto& gift : welfareGifts()) {
        if (gift.value("id", 0LL) != id) continue;
        // A claimed gift is refused first, then a low level, then a low vip, so the reply names
        // the first condition that fails. For gift 4 a club at level 15 with vip 0 is told about
        // its level.
        if (std::find(claimed.begin(), claimed.end(), json(id)) != claimed.end())
            throw ServiceError{kAlreadyClaimed, "claimed"};
        if (teamOf(call, "grade") < gift.value("leveal", 0LL)) throw ServiceError{kNotReached, "level"};
        if (teamOf(call, "vip") < gift.value("vipLeveal", 0LL)) throw ServiceError{kVipTooLow, "vip"};
        // Stored as a number, which matches the json(id) comparison above and the number read back
        // by getTeamFuPackage.
        claimed.push_back(id);
        json update = json::object();
        TimedActivities::grant(call, gift["reward"], update);
        pushed(call, update);
        return json{{"result", 0}};
    }
    throw ServiceError{ErrorCode::kBadParameter, "no such gift"};
});

// ---- The legend road -------------------------------------------------------------------------------

// Setting 46: the board's size and the prices of throws past the day's free ones.
json legendSettings(Call& call) {
    return call.world.setting(46);
}

// At least one grid, even when the setting is missing, zero or negative, so the finish is never
// below 2.
int gridCount(Call& call) {
    return std::max(1, legendSettings(call).value("boxNum", 1));
}

// Kinds along the road: 1 forward, 2 back, 3 again, 4 reward, 5 points; every other grid is plain.
json legendBoard(Call& call) {
    const int grids = gridCount(call);
    json list = json::array();
    const json prizes[] = {{{"fk", 20}},
                           {{"fp", 20000}},
                           {{"propList", props({{152, 1}})}},
                           {{"propList", props({{32, 3}})}},
                           {{"playerChipList", {{{"id", 0}, {"count", 5}}}}}};
    int prize = 0;
    for (int i = 1; i <= grids; ++i) {
        int kind = 0, count = 0;
        // The pattern repeats every seven grids, and remainders 0 and 1 stay plain. Points grow
        // along the road: grid 4 gives 14 and grid 11 gives 21, while grid 6 gives 11 and grid 13
        // gives 18.
        switch (i % 7) {
            case 2: kind = 4; break;
            case 3:
                kind = 1;
                count = 2;
                break;
            case 4:
                kind = 5;
                count = 10 + i;
                break;
            case 5:
                // Goes by the grid number itself, so the kind alternates from one round of seven
                // to the next: 5 throws again, 12 goes back, 19 throws again.
                kind = i % 2 ? 3 : 2;
                count = 2;
                break;
            case 6:
                kind = 5;
                count = 5 + i;
                break;
            default: break;
        }
        if (kind == 0) continue;
        json entry = {{"id", i}, {"type", kind}, {"count", count}, {"desc", ""}};
        // Reward grids take the five prizes in turn: grids 2, 9, 16, 23 and 30 use each once, and
        // grid 37 starts over.
        if (kind == 4) entry["reward"] = prizes[prize++ % 5];
        list.push_back(std::move(entry));
    }
    // The score exchange.
    const json exchange[] = {{{"fk", 50}},
                             {{"propList", props({{152, 3}})}},
                             {{"fp", 50000}},
                             {{"playerChipList", {{{"id", 0}, {"count", 10}}}}},
                             {{"propList", props({{189, 5}})}},
                             {{"fk", 200}, {"propList", props({{116, 10}})}}};
    const int prices[] = {30, 60, 80, 120, 150, 400};
    // For these entries count is the price in score. Ids run from 1001 to 1006, apart from the
    // grid numbers of a board of up to 1000 grids.
    for (int k = 0; k < 6; ++k)
        list.push_back({{"id", 1001 + k}, {"type", 6}, {"count", prices[k]}, {"desc", ""}, {"reward", exchange[k]}});
    return list;
}

json& legendOf(Call& call) {
    auto& mine = TimedActivities::record(call);
    // Position 0 is the start, before the first grid. No updateTime is set here, and its absence
    // tells moveOfLegendary that no throw has been made today.
    if (!mine.contains("legend"))
        mine["legend"] = {{"now_position", 0}, {"last_position", 0}, {"point", 1},
                          {"score", 0},        {"cost_score", 0},    {"today_times", 0}};
    return mine["legend"];
}

// Compares whole days counted from time zero, so the day turns over at midnight UTC for Unix
// times, not at local midnight.
bool sameDay(std::int64_t a, std::int64_t b) {
    return a / kDay == b / kDay;
}

const Services::Answer legendState("ActivityCenterService.queryActivityCenterLegendary", [](Call& call) {
    findActivity(call, 5);
    return json{{"acl", legendOf(call)}};
});

const Services::Answer legendConfig("ActivityCenterService.getLegendaryConfig", [](Call& call) {
    auto a = findActivity(call, 5);
    return json{{"lc",
                 {{"open_time", a.value("openStartTime", 0LL)},
                  {"end_time", a.value("openEndTime", 0LL)},
                  {"activityCenterLegendaryConfigEnties", legendBoard(call)}}}};
});

const Services::Answer legendMove("ActivityCenterService.moveOfLegendary", [](Call& call) {
    findActivity(call, 5);
    auto settings = legendSettings(call);
    auto& acl = legendOf(call);
    const auto now = call.world.now();
    const bool today = acl.contains("updateTime") && sameDay(acl.value("updateTime", 0LL), now);
    // The daily count is reset by reading, not by a timer: when the last throw was on another day,
    // the stored today_times is ignored and this throw counts as the first.
    const long long played = today ? acl.value("today_times", 0LL) : 0;
    // The free-throw table is looked up under n0 to n3, so a vip above 3 is treated as 3. A
    // missing entry means no free throws.
    const long long vip = std::min<long long>(teamOf(call, "vip"), 3);
    const long long free = settings.value("freeTimes", json::object()).value("n" + std::to_string(vip), 0LL);
    if (played >= free) {
        // Number of this paid throw within the day, counted from 1. With 2 free throws, the third
        // throw has n = 1 and costs the first price; n = 11 moves to the second and n = 21 to the
        // third.
        const long long n = played - free + 1;
        const char* level = n <= 10 ? "leveal" : n <= 20 ? "leveal2" : "leveal3";
        pay(call, settings.value(level, 0LL));
    }
    // The finish lies one step past the last grid. It has no board entry and is recognised by
    // position alone.
    const int finish = gridCount(call) + 1;
    std::map<int, json> board;
    for (const auto& e : legendBoard(call))
        if (e.value("type", 0) != 6) board[e.value("id", 0)] = e;
    int pos = acl.value("now_position", 0);
    // A club that reached the finish starts its next throw from 0 again; last_position then
    // reports 0 rather than the finish.
    if (pos >= finish) pos = 0;
    const int point = static_cast<int>(call.world.random(1, 6));
    acl["last_position"] = pos;
    pos = std::min(finish, pos + point);
    // At most two events a throw.
    for (int events = 0; events < 2 && pos < finish; ++events) {
        auto it = board.find(pos);
        if (it == board.end()) break;
        const int kind = it->second.value("type", 0);
        const int steps = it->second.value("count", 0);
        if (kind == 1)
            pos = std::min(finish, pos + steps);
        else if (kind == 2)
            pos = std::max(0, pos - steps);
        else if (kind == 3)
            pos = std::min(finish, pos + static_cast<int>(call.world.random(1, 6)));
        else
            break;
    }
    json update = json::object();
    // Looked up afresh because events may have moved the club. On a longer board, a throw to 3
    // goes forward to 5, an extra throw of 4 reaches 9, and the prize of grid 9 is paid although
    // the two events are used up.
    auto it = board.find(pos);
    if (pos == finish) {
        // The finish's gift: coupons, coins and a chance of a card pack.
        TimedActivities::grant(call, {{"fk", 50}, {"fp", 30000}, {"propList", props({{202, 1}})}}, update);
    } else if (it != board.end() && it->second.value("type", 0) == 4) {
        TimedActivities::grant(call, it->second["reward"], update);
    } else if (it != board.end() && it->second.value("type", 0) == 5) {
        acl["score"] = acl.value("score", 0LL) + it->second.value("count", 0);
    }
    acl["now_position"] = pos;
    // Keeps the first roll only, so the steps gained or lost through events show in now_position
    // but not here.
    acl["point"] = point;
    acl["today_times"] = played + 1;
    acl["updateTime"] = now;
    pushed(call, update);
    return json{{"acl", acl}};
});

const Services::Answer legendExchange("ActivityCenterService.costScore", [](Call& call) {
    findActivity(call, 5);
    const long long id = call.number("id");
    auto& acl = legendOf(call);
    for (const auto& e : legendBoard(call)) {
        // Only type 6 entries can be bought, so passing the number of a reward grid ends in the
        // "no such exchange" error.
        if (e.value("type", 0) != 6 || e.value("id", 0LL) != id) continue;
        if (acl.value("score", 0LL) < e.value("count", 0LL)) throw ServiceError{kShortOfPoints, "short of points"};
        acl["score"] = acl.value("score", 0LL) - e.value("count", 0LL);
        // cost_score adds up what has been exchanged so far, while score is what is left. With a
        // score of 100, the offer at 60 leaves 40 and raises cost_score by 60.
        acl["cost_score"] = acl.value("cost_score", 0LL) + e.value("count", 0LL);
        json update = json::object();
        TimedActivities::grant(call, e["reward"], update);
        pushed(call, update);
        return json{{"result", 0}};
    }
    throw ServiceError{ErrorCode::kBadParameter, "no such exchange"};
});

// ---- The lucky board -------------------------------------------------------------------------------

const Services::Answer wheel("ActivityCenterService.revolveWheel", [](Call& call) {
    auto config = configOf(call, 21);
    const long long times = call.number("times");
    if (times < 1 || times > 10) throw ServiceError{ErrorCode::kBadParameter, "bad times"};
    const auto rewards = config.value("rewards", json::array());
    // Tested before paying, so a board without cells costs nothing.
    if (rewards.empty()) throw ServiceError{kNoSuchActivity, "no cells"};
    // The whole batch is charged up front: three turns at 20 take 60 coupons and earn 60 spend
    // points. A club that cannot afford the batch gets no turn at all.
    pay(call, times * config.value("fkPerTime", 20LL));
    json result = json::array(), update = json::object();
    auto& log = TimedActivities::record(call)["wheelLog"];
    if (!log.is_array()) log = json::array();
    for (long long k = 0; k < times; ++k) {
        // Cells are numbered from 1 in the reply, hence the cell - 1 when indexing. The upper
        // limit follows the list if it has fewer than ten entries.
        const auto cell = call.world.random(1, std::min<long long>(10, static_cast<long long>(rewards.size())));
        result.push_back(cell);
        const auto& reward = rewards[static_cast<std::size_t>(cell - 1)].value("reward", json::object());
        TimedActivities::grant(call, reward, update);
        // New entries go in at the front, so the log runs from newest to oldest and page 1 of
        // getWheelLogs shows the latest turns.
        log.insert(log.begin(), json{{"rewardName", TimedActivities::nameOf(call.world, reward)},
                                     {"createTime", call.world.now()},
                                     {"rewardNum", 1}});
    }
    pushed(call, update);
    return json{{"result", result}};
});

const Services::Answer wheelLogs("ActivityCenterService.getWheelLogs", [](Call& call) {
    const auto log = TimedActivities::record(call).value("wheelLog", json::array());
    const long long size = std::max(1LL, call.number("pageSize"));
    // Rounds up: 23 entries at 10 a page give (23 + 9) / 10 = 3 pages, and an empty log gives 0.
    // The size is held to at least 1, which also keeps this from dividing by zero.
    const long long pages = (static_cast<long long>(log.size()) + size - 1) / size;
    const long long page = std::max(1LL, call.number("pageIndex"));
    json rows = json::array();
    // Page 3 of 23 entries at 10 a page covers indexes 20 to 22. A page past the end starts beyond
    // the log and returns no rows.
    for (long long i = (page - 1) * size; i < std::min<long long>(page * size, log.size()); ++i)
        rows.push_back(log[static_cast<std::size_t>(i)]);
    return json{{"logs", rows}, {"pageCount", pages}};
});

}  // namespace

json& TimedActivities::record(Call& call) {
    // Creates the record on first use and replaces anything that is not an object. The reference
    // points into the club itself, so what handlers write through it is stored directly; adding
    // other keys does not invalidate it, as json objects are kept in a std::map.
    auto& mine = call.club()["timedActivities"];
    if (!mine.is_object()) mine = json::object();
    return mine;
}

// Takes the club rather than a Call so that recharged() can use it without a request at hand, and
// so it repeats the set-up found in record().
json& TimedActivities::rechargeRecord(json& club) {
    auto& mine = club["timedActivities"];
    if (!mine.is_object()) mine = json::object();
    // The starting figures are set once, from the vip level at first use; a later change of vip
    // does not alter them. At 360 with "60" claimed, the 300 tier is ready to collect.
    if (!mine.contains("recharge")) {
        // The veteran has recharged 360 of his total since the activity began and taken the first tier.
        const bool veteran = club["team"].value("vip", 0LL) > 0;
        mine["recharge"] = {{"rmb", veteran ? 360 : 0}, {"claimed", veteran ? json::array({"60"}) : json::array()}};
    }
    return mine["recharge"];
}

void TimedActivities::recharged(json& club, long long paid) {
    // Fetching the record first matters: a vip club without one is seeded with 360, so its first
    // payment of 100 gives 460. No world is passed in, so marking the state changed is left to the
    // caller.
    auto& mine = rechargeRecord(club);
    mine["rmb"] = mine.value("rmb", 0LL) + paid;
}

json& TimedActivities::spendRecord(Call& call) {
    auto& mine = record(call)["spend"];
    if (!mine.is_object()) mine = json::object();
    // A club of long standing has spent before this round of the reward began.
    if (!mine.contains("points")) {
        // Any vip level above zero counts as long standing. The three figures agree with each
        // other: 1350 coupons spent earned 1350 points, of which 1000 are used and 350 left.
        const bool veteran = teamOf(call, "vip") > 0;
        mine["points"] = veteran ? 350 : 0;
        mine["costMoney"] = veteran ? 1350 : 0;
        mine["costPoints"] = veteran ? 1000 : 0;
    }
    return mine;
}

// Raises the points in hand and the total spent by the same amount. A vip club whose first
// recorded payment is 20 coupons goes from 350 and 1350 to 370 and 1370.
void TimedActivities::spent(Call& call, long long coupons) {
    auto& mine = spendRecord(call);
    mine["points"] = mine.value("points", 0LL) + coupons;
    mine["costMoney"] = mine.value("costMoney", 0LL) + coupons;
}

std::string TimedActivities::config(World& world, int activityId) {
    // Activities 5 and 6 fall to the default: the legend road builds its board from setting 46 and
    // the welfare gifts come from a fixed table, each sent by its own service call.
    switch (activityId) {
        case 1: return collectionConfig(world).dump();
        case 2: return rechargeConfig(world).dump();
        case 3: return spendConfig(world).dump();
        case 21: return luckyConfig(world).dump();
        default: return "{}";
    }
}

std::string TimedActivities::nameOf(World& world, const json& reward) {
    // Names one part of the reward, the first found in the order coupons, coins, props, chips,
    // cards. A reward of 10000 coins and three props is recorded as the coins alone.
    if (reward.value("fk", 0) > 0) return "点券x" + std::to_string(reward.value("fk", 0));
    if (reward.value("fp", 0) > 0) return "金币x" + std::to_string(reward.value("fp", 0));
    for (const auto& p : reward.value("propList", json::array()))
        for (const auto& row : world.tables().rows("t_prop"))
            if (row.number("equipmentId", 0) == p.value("id", 0LL))
                return row.text("name", 1) + "x" + std::to_string(p.value("count", 1));
    for (const auto& c : reward.value("playerChipList", json::array())) {
        // Id 0 stands for chips that fit any player, so it has a name of its own and is not looked
        // up in the catalogue.
        if (c.value("id", 0LL) == 0) return "百搭碎片x" + std::to_string(c.value("count", 1));
        return playerRow(world, c.value("id", 0LL)).value("name", "球员") + "碎片x" +
               std::to_string(c.value("count", 1));
    }
    for (const auto& p : reward.value("playerIdsList", json::array())) {
        const long long id = p.is_object() ? p.value("id", 0LL) : p.get<long long>();
        return playerRow(world, id).value("name", "球员");
    }
    return "奖励";
}

// Writes the reward into the club and adds the changes to update, without pushing. It may be
// called several times with one update, as for ten turns of the lucky board: balances are
// overwritten with the latest, while item entries are appended. It makes no check for earlier
// claims; that rests with the callers.
void TimedActivities::grant(Call& call, const json& reward, json& update) {
    auto& club = call.club();
    auto& team = club["team"];
    const auto teamId = team.value("teamId", 0LL);
    team["fp"] = team.value("fp", 0LL) + reward.value("fp", 0LL);
    team["fk"] = team.value("fk", 0LL) + reward.value("fk", 0LL);
    update["teamUpdateInfo"]["fp"] = team["fp"];
    update["teamUpdateInfo"]["fk"] = team["fk"];

    auto& owned = club["props"];
    if (!owned.is_array()) owned = json::array();
    for (const auto& p : reward.value("propList", json::array())) {
        // Accepts the id under either name and takes a missing count as 1. Entries without a
        // positive id and count are passed over.
        const long long id = p.value("id", p.value("propId", 0LL)), count = p.value("count", 1LL);
        if (id <= 0 || count <= 0) continue;
        auto it = std::find_if(owned.begin(), owned.end(),
                               [&](const json& own) { return own.value("propId", own.value("id", 0LL)) == id; });
        // Type 3 marks a stack the club already had, type 1 one that is created here.
        int updateType = 3;
        if (it == owned.end()) {
            owned.push_back({{"id", id}, {"propId", id}, {"teamId", teamId}, {"count", 0}});
            // push_back may move the array's storage and invalidate the iterator, so it is taken
            // again from the new end.
            it = owned.end() - 1;
            updateType = 1;
        }
        (*it)["count"] = it->value("count", 0LL) + count;
        // The count sent is the new total, not the gain. With 5 in stock, winning 2 twice in one
        // update adds two entries, 7 and then 9, so their order matters.
        update["userProps"].push_back(
            {{"propId", id}, {"teamId", teamId}, {"count", (*it)["count"]}, {"updateType", updateType}});
    }

    auto& stacks = club["chips"];
    if (!stacks.is_array()) stacks = json::array();
    for (const auto& c : reward.value("playerChipList", json::array())) {
        // Unlike props, id 0 is valid here, being the chips that fit any player. That is why the
        // search below defaults a missing playerId to -1: such a stack must not be taken for id 0.
        const long long id = c.value("id", 0LL), count = c.value("count", 1LL);
        auto it =
            std::find_if(stacks.begin(), stacks.end(), [&](const json& s) { return s.value("playerId", -1LL) == id; });
        int updateType = 3;
        if (it == stacks.end()) {
            stacks.push_back({{"teamId", teamId}, {"playerId", id}, {"count", 0}});
            it = stacks.end() - 1;
            updateType = 1;
        }
        (*it)["count"] = it->value("count", 0LL) + count;
        // A copy, so that updateType goes into the push but not into the club's stored stack.
        auto entry = *it;
        entry["updateType"] = updateType;
        update["playerChips"].push_back(entry);
    }

    for (const auto& p : reward.value("playerIdsList", json::array())) {
        // A prize is either a bare id, meaning one card, or an object with id and count.
        const long long id = p.is_object() ? p.value("id", 0LL) : p.get<long long>();
        const long long count = p.is_object() ? p.value("count", 1LL) : 1;
        auto row = playerRow(call.world, id);
        if (row.is_null()) continue;
        // Cards do not stack: a count of 2 makes two separate cards, each with its own push entry.
        // updateType is set after the card has been stored, so the club's copy stays without it.
        for (long long k = 0; k < count; ++k) {
            auto card = Clubs::card(call.world, teamId, row, 1);
            club["players"].push_back(card);
            card["updateType"] = 1;
            update["teamPlayers"].push_back(card);
        }
    }
    call.world.changed();
}

}  // namespace sandbox
