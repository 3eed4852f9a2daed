// The sign-in gifts, the gift packages and the pre-registration award of the team service.
#include <ctime>

#include "Clubs.h"
#include "Gifts.h"
#include "Missions.h"
#include "Rewards.h"
#include "Services.h"
#include "World.h"

namespace sandbox {

using json = nlohmann::json;

namespace {

constexpr std::int64_t kDay = 24LL * 3600 * 1000;
constexpr long long kFullStreak = 127;  // seven days signed
constexpr long long kCodePackage = 2, kStaminaPackage = 9, kWorldCupPackage = 14, kMonthCard = 15, kGrandMonthCard = 16;
constexpr long long kPassedWorldCup = 4;  // the club's property bit of a world cup won
constexpr int kBadCode = 1100008, kNotYet = 1100004, kNoMonthCard = 1100005;
constexpr int kNoCardMark = 2;
// The stamina pack's daily window, in the server's local hours: from noon to two.
constexpr int kStaminaFromHour = 12, kStaminaToHour = 14;

json dayGift(int day) {
    return {{"day", day},
            {"effect",
             {{"fp", 1000 * day},
              {"fk", day % 2 == 0 ? 10 * day : 0},
              {"playerChipCount", day == 3 || day == 7 ? day : 0},
              {"brioVipFk", day >= 5 ? 5 * day : 0},
              {"brioVipFp", 0},
              {"brioVipPlayerChipCount", 0}}}};
}

int streakDays(long long mask) {
    int days = 0;
    while (mask & 1) {
        ++days;
        mask >>= 1;
    }
    return days;
}

const Tables::Row* packageRow(Call& call, long long id) {
    for (const auto& row : call.world.tables().rows("t_package_center")) {
        if (row.number("id", 0) == id) return &row;
    }
    return nullptr;
}

bool holdsMonthCard(World& world, const json& club, long long type) {
    const auto& cards = club.value("monthCards", json::object());
    return cards.value(std::to_string(type), 0LL) > world.now();
}

int localHour(std::int64_t nowMs) {
    const std::time_t t = static_cast<std::time_t>(nowMs / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_hour;
}

// The daily packages start again each day; a month card's daily gift is marked as not to be had today for
// a club that holds no such card, so that the gift centre neither lists it nor counts it as claimable.
void settleDailyPackages(World& world, json& club) {
    auto& stat = club["stat"];
    const long long today = world.now() / kDay;
    auto& marks = stat["dailyPackageAward"];
    if (!marks.is_object()) marks = json::object();
    if (stat.value("dailyPackageDay", -1LL) != today) {
        marks = json::object();
        stat["dailyPackageDay"] = today;
    }
    for (const auto& row : world.tables().rows("t_package_center")) {
        const long long type = row.number("type", 1);
        if (type != kMonthCard && type != kGrandMonthCard) continue;
        const auto key = std::to_string(row.number("id", 0));
        // A claim marks 1; the lack of a card marks 2, taken back once the club holds one.
        if (!holdsMonthCard(world, club, type))
            marks[key] = kNoCardMark;
        else if (marks.value(key, 0) == kNoCardMark)
            marks.erase(key);
    }
    world.changed();
}

// The day's gift is granted when the list is asked for with a day not yet rewarded; nothing is claimed.
const Services::Answer getLoginGift("TeamService.getLoginGift", [](Call& call) {
    json gifts = json::array();
    for (int day = 1; day <= 7; ++day) gifts.push_back(dayGift(day));
    auto& team = call.club()["team"];
    const long long status = team.value("signStatus", 0LL);
    if (status != team.value("signAwardStatus", 0LL) && status > 0) {
        const json effect = dayGift(std::min(7, std::max(1, streakDays(status))))["effect"];
        Rewards::grant(call, {{"fp", effect["fp"]}, {"fk", effect["fk"]}});
        team["signAwardStatus"] = status;
        call.push("TeamService.userTeamUpdated", {{"signAwardStatus", status}});
        Missions::advance(call, kSignInProperty);
        call.world.changed();
    }
    return json{{"gifts", gifts}};
});

const Services::Answer receivePackageCenterAward("TeamService.receivePackageCenterAward", [](Call& call) {
    const long long id = call.number("id");
    const auto* row = packageRow(call, id);
    if (!row) throw ServiceError{1100000, "no such package"};
    auto& club = call.club();
    settleDailyPackages(call.world, club);
    auto& stat = club["stat"];
    const long long type = row->number("type", 1);
    // A month card's gift only while the club holds that card (`monthCards` of the club: type to the end of
    // the card, in server milliseconds).
    if ((type == kMonthCard || type == kGrandMonthCard) && !holdsMonthCard(call.world, club, type))
        throw ServiceError{kNoMonthCard, "no month card"};
    const bool daily = row->number("isDaily", 2) != 0;
    auto& marks = stat[daily ? "dailyPackageAward" : "upgradeAward"];
    if (!marks.is_object()) marks = json::object();
    const auto key = std::to_string(id);
    if (marks.contains(key)) throw ServiceError{daily ? 1100007 : 1100001, "already received"};
    if (row->number("limitGrade", 4) > club["team"].value("grade", 1LL) && type == 1) {
        throw ServiceError{1100002, "level too low"};
    }
    // A code pack is paid only for its code.
    if (type == kCodePackage) {
        auto& state = call.world.state();
        const std::string code = call.text("codekey");
        const auto& codes = state.value("packageCodes", json::object());
        if (code.empty() || !codes.contains(code) || codes[code].get<long long>() != id) {
            throw ServiceError{kBadCode, "no such code"};
        }
    }
    // The world-cup pack waits for a cup won.
    if (type == kWorldCupPackage && (club["team"].value("property", 0LL) & kPassedWorldCup) == 0)
        throw ServiceError{kNotYet, "no cup won"};
    // The stamina pack is had from noon to two, and fills the club's stamina.
    if (type == kStaminaPackage) {
        const int hour = localHour(call.world.now());
        if (hour < kStaminaFromHour || hour >= kStaminaToHour) throw ServiceError{kNotYet, "not the hour"};
        Clubs::settleStamina(call.world, club);
        stat["power"] = std::max(stat.value("power", 0), stat.value("maxPower", 100));
        Clubs::settleStamina(call.world, club);
    }
    marks[key] = 1;
    Rewards::grant(call, Rewards::fromTable(call, row->number("rewardId", 6)));
    call.push("TeamService.userTeamStatUpdated", stat);
    call.world.changed();
    return json{{"result", 0}};
});

const Services::Answer receiveGiftPackageAward("TeamService.receiveGiftPackageAward", [](Call& call) {
    const long long id = call.number("id");
    auto& packs = call.club()["giftPackage"];
    if (!packs.is_array()) packs = json::array();
    auto it = std::find_if(packs.begin(), packs.end(), [&](const json& p) { return p.value("id", 0LL) == id; });
    if (it == packs.end()) throw ServiceError{1100000, "no such gift"};
    const json reward = it->value("reward", json::object());
    packs.erase(it);
    Rewards::grant(call, reward);
    call.world.changed();
    return json{{"result", 0}};
});

// The pre-registration award: once, for clubs marked as pre-registered.
const Services::Answer receiveOrderUserAward("TeamService.receiveOrderUserAward", [](Call& call) {
    auto& team = call.club()["team"];
    if (team.value("isOldPlayer", 0LL) != 1) throw ServiceError{1100001, "already received"};
    team["isOldPlayer"] = 0;
    Rewards::grant(call, {{"fp", 20000}, {"fk", 200}});
    call.push("TeamService.userTeamUpdated", {{"isOldPlayer", 0}});
    call.world.changed();
    return json{{"result", 0}};
});

}  // namespace

void Gifts::settlePackages(World& world, json& club) {
    settleDailyPackages(world, club);
}

void Gifts::onLogin(json& club, std::int64_t now) {
    auto& team = club["team"];
    const std::int64_t last = team.value("lastLoginTime", now);
    const std::int64_t lastDay = last / kDay, today = now / kDay;
    const long long status = team.value("signStatus", 0LL);
    // A new club's first login is the first day of its streak: its gift waits on the sign-in screen, and
    // claiming it counts for the day's sign-in mission.
    if (status == 0 && club.value("first", false)) {
        team["signStatus"] = 1;
        return;
    }
    if (today <= lastDay) return;
    // A missed day, or a finished cycle, starts the streak again.
    team["signStatus"] = today == lastDay + 1 && status < kFullStreak ? status * 2 + 1 : 1;
}

}  // namespace sandbox
