// The club's coach in use; a club without one gets no `coach`.
#include "Clubs.h"
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

const Services::Answer getUsedCoach("CoachService.getUsedCoach", [](Call& call) {
    nlohmann::json reply = nlohmann::json::object();
    if (call.club().contains("coach")) {
        reply["coach"] = call.club()["coach"];
    }
    return reply;
});

}  // namespace
}  // namespace sandbox

namespace sandbox {
namespace {

constexpr int kNoCoach = 1700000;      // 教练不存在
constexpr int kNoBoostLeft = 1700010;  // 鼓舞次数已用完
constexpr int kAtCeiling = 1700011;    // 士气已达上限
constexpr int kShortOfCoins = 400003, kShortOfCoupons = 400004;
// What a boost adds to the rate for each outcome the reply names by `increase`.
constexpr int kRise[3] = {1, 3, 6};

// Mode 1 pays 2 coupons, mode 2 pays 200 coins; the rate rises by chance, never above the coach's morale.
const Services::Answer boostTeam("CoachService.boostTeam", [](Call& call) {
    auto& club = call.club();
    if (!club.contains("coach")) throw ServiceError{kNoCoach, "no coach in use"};
    auto& coach = club["coach"];
    auto& team = club["team"];
    const bool coupons = call.number("mode") == 1;
    const char* left = coupons ? "maxFkBoost" : "maxFpBoost";
    const char* money = coupons ? "fk" : "fp";
    const long long price = coupons ? 2 : 200;
    if (coach.value(left, 0) < 1) throw ServiceError{kNoBoostLeft, "no boosts left"};
    if (team.value(money, 0LL) < price)
        throw ServiceError{coupons ? kShortOfCoupons : kShortOfCoins, "not enough money"};
    const int morale = coach.value("morale", 0);
    const int rate = coach.value("boostRate", 0);
    if (rate >= morale) throw ServiceError{kAtCeiling, "morale at its ceiling"};
    const int increase = static_cast<int>(call.world.random(0, 2));
    coach[left] = coach.value(left, 0) - 1;
    coach["boostRate"] = std::min(morale, rate + kRise[increase]);
    // The coaches' list holds its own copy of the coach in use: it shows the same rate and boosts left.
    if (club.contains("coaches") && club["coaches"].is_array())
        for (auto& c : club["coaches"])
            if (c.value("coachId", 0) == coach.value("coachId", 0))
                for (const char* field : {"boostRate", "maxFpBoost", "maxFkBoost"}) c[field] = coach[field];
    team[money] = team.value(money, 0LL) - price;
    call.world.changed();
    call.push("TeamService.userTeamUpdated", team);
    call.push("CoachService.userCoachUpdated", nlohmann::json::array({coach}));
    return nlohmann::json{{"increase", increase}};
});

// The boosting is finished: the rate the coach reached goes into the club's strength for the next match.
const Services::Answer finishBoostTeam("CoachService.finishBoostTeam", [](Call& call) {
    auto& club = call.club();
    if (!club.contains("coach")) return nlohmann::json::object();
    const int rate = club["coach"].value("boostRate", 0);
    auto& team = club["team"];
    if (rate <= 0 || team.value("boostRate", 0) == rate) return nlohmann::json::object();
    team["boostRate"] = rate;
    team["boostStopTime"] = call.world.now() + Clubs::kBoostMs;
    Clubs::countLineupInUse(call.world, club);
    call.world.changed();
    call.push("TeamService.userTeamUpdated", team);
    return nlohmann::json::object();
});

}  // namespace
}  // namespace sandbox

// The club's six coaches: the one in use, a hired one, one whose experience is full and whose level task is
// done, one whose hire task is done, and two still to earn. Hiring, changing and levelling push the changed
// coaches before the reply.
namespace sandbox {
namespace {

using nlohmann::json;

constexpr int kUnknownCoach = 1700000;  // 教练不存在
constexpr int kNotHirable = 1700002;    // 雇佣条件未达成
constexpr int kNotHired = 1700000;
constexpr int kCannotLevel = 1700007;  // 教练任务尚未完成
constexpr int kTopLevel = 7;

json makeCoach(const json& team, int id, int status, int grade, int exp, int maxExp, json tasks, int upgradeStatus) {
    const int own = 20 + 4 * (grade - 1), mid = 12 + 3 * (grade - 1), low = 6 + 2 * (grade - 1);
    const int kind = (id - 1) % 3;
    return {{"teamId", team["teamId"]},
            {"coachId", id},
            {"status", status},
            {"grade", grade},
            {"exp", exp},
            {"maxExp", maxExp},
            {"attack", kind == 0   ? own
                       : kind == 1 ? mid
                                   : low},
            {"organize", kind == 1 ? own : mid},
            {"defend", kind == 2 ? own : low},
            {"morale", 60 + 5 * grade},
            {"boostRate", 0},
            {"maxFkBoost", Clubs::kCouponBoosts},
            {"maxFpBoost", Clubs::kCoinBoosts},
            {"createTime", 0},
            {"updateTime", 0},
            {"taskStatus", std::move(tasks)},
            {"maxTrainPoint", 120},
            {"upgradeStatus", upgradeStatus}};
}

// The club's coaches, made on first use around the coach in use.
json& coaches(json& club) {
    if (club.contains("coaches") && club["coaches"].is_array()) return club["coaches"];
    const auto& team = club["team"];
    json list = json::array();
    const int inUse = club.contains("coach") ? club["coach"].value("coachId", 0) : 0;
    for (int id = 1; id <= 6; ++id) {
        if (id == inUse) {
            json c = club["coach"];
            c["status"] = 1;
            list.push_back(c);
            continue;
        }
        switch (id) {
            case 1: list.push_back(makeCoach(team, id, 0, 2, 100, 600, json::array({1, 1, 0, 0, 0, 0}), 0)); break;
            case 3: list.push_back(makeCoach(team, id, 0, 4, 2400, 2400, json::array({1, 1, 1, 1, 0, 0}), 1)); break;
            case 4: list.push_back(makeCoach(team, id, 2, 1, 0, 300, json::array({1, 0, 0, 0, 0, 0}), 0)); break;
            default: list.push_back(makeCoach(team, id, 2, 1, 0, 300, json::array({0, 0, 0, 0, 0, 0}), 0)); break;
        }
    }
    club["coaches"] = std::move(list);
    return club["coaches"];
}

json& coachOf(json& club, long long id) {
    for (auto& c : coaches(club))
        if (c.value("coachId", 0LL) == id) return c;
    throw ServiceError{kUnknownCoach, "no such coach"};
}

void pushCoaches(Call& call, json list) {
    call.world.changed();
    call.push("CoachService.userCoachUpdated", std::move(list));
}

const Services::Answer getCoach("CoachService.getCoach", [](Call& call) {
    return json{{"list", coaches(call.club())}};
});

const Services::Answer sign("CoachService.sign", [](Call& call) {
    auto& c = coachOf(call.club(), call.number("coachId"));
    if (c.value("status", 2) != 2 || c["taskStatus"].empty() || c["taskStatus"][0] != 1)
        throw ServiceError{kNotHirable, "the coach cannot be hired"};
    c["status"] = 0;
    pushCoaches(call, json::array({c}));
    return json::object();
});

const Services::Answer changeCoach("CoachService.changeCoach", [](Call& call) {
    auto& club = call.club();
    auto& chosen = coachOf(club, call.number("coachId"));
    if (chosen.value("status", 2) == 2) throw ServiceError{kNotHired, "the coach is not hired"};
    json changed = json::array();
    for (auto& c : coaches(club)) {
        const int status = &c == &chosen ? 1 : c.value("status", 2) == 1 ? 0 : c.value("status", 2);
        if (status != c.value("status", 2)) {
            c["status"] = status;
            changed.push_back(c);
        }
    }
    club["coach"] = chosen;
    pushCoaches(call, changed);
    return json::object();
});

const Services::Answer upgrade("CoachService.upgrade", [](Call& call) {
    auto& club = call.club();
    auto& c = coachOf(club, call.number("coachId"));
    const int grade = c.value("grade", 1);
    if (c.value("status", 2) == 2 || c.value("upgradeStatus", 0) != 1 || c.value("exp", 0) < c.value("maxExp", 0) ||
        grade >= kTopLevel)
        throw ServiceError{kCannotLevel, "the coach cannot level up"};
    c["grade"] = grade + 1;
    c["exp"] = 0;
    c["maxExp"] = grade + 1 >= kTopLevel ? 0 : c.value("maxExp", 300) * 2;
    c["upgradeStatus"] = 0;
    for (const char* r : {"attack", "organize", "defend"}) c[r] = c.value(r, 0) + 4;
    if (c.value("status", 0) == 1) club["coach"] = c;
    pushCoaches(call, json::array({c}));
    return json::object();
});

}  // namespace

// Experience a coach prop gives.
int coachExpOfProp(long long propId) {
    switch (propId) {
        case 35: return 300;
        case 36: return 1200;
        case 37: return 3000;
        case 38: return 6000;
        case 39: return 12000;
        case 40: return 25000;
        case 41: return 50000;
        default: return 0;
    }
}

// Feeds a coach; gives the coach after the feed, for the caller to push.
json feedCoach(json& club, long long coachId, int exp) {
    auto& c = coachOf(club, coachId);
    if (c.value("status", 2) == 2) throw ServiceError{kNotHired, "the coach is not hired"};
    c["exp"] = std::min(c.value("exp", 0) + exp, c.value("maxExp", 0));
    if (c.value("status", 0) == 1) club["coach"] = c;
    return c;
}

}  // namespace sandbox
