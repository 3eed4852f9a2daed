// The club's lineups: the three formations, saving their slots, putting one in use and raising its level.
// The club's strength follows the eleven of the formation in use, as the team login gives it.
#include <array>
#include <string>

#include "Clubs.h"
#include "Missions.h"
#include "Services.h"
#include "World.h"

namespace sandbox {

// The friend-assist lineup, kept for the next match (AssistService.cpp).
nlohmann::json assistLineup(Call& call);
namespace {

using nlohmann::json;

constexpr int kNoSuchLineup = 1600004;  // 阵型不存在
constexpr int kTooFewPoints = 1600008;  // 战术点不足
constexpr int kTopGrade = 1600011;      // 阵型等级已达上限
constexpr std::array<int, 24> kUpgradeCost = {50,    100,   250,   500,   850,   1300,   2000,   2950,
                                              4150,  5600,  7550,  10000, 12950, 16400,  20350,  26300,
                                              34250, 44200, 56150, 70100, 88050, 110000, 135950, 165900};

json& lineupOf(json& club, int type) {
    for (auto& l : club["lineups"]) {
        if (l.value("type", 0) == type) return l;
    }
    throw ServiceError{kNoSuchLineup, "no such lineup"};
}

// Every card's currPosition from the lineup in use, and the club's strength and salary from those eleven.
void followCurrentLineup(const World& world, json& club) {
    const int current = club["team"].value("currLineup", 1);
    const json& position = lineupOf(club, current)["playerPosition"];
    for (auto& card : club["players"]) {
        card["currPosition"] = position.value(std::to_string(card["id"].get<std::int64_t>()), 0);
    }
    Clubs::countLineupInUse(world, club);
}

const Services::Answer getLineups("LineupService.getLineups", [](Call& call) {
    return json{{"lineups", call.club().value("lineups", json::array())}};
});

// "playerPosition" holds one object of card id to slot per formation, joined by ",,"; "{}" leaves that
// formation as it is.
const Services::Answer saveLineupAllPlayerPosition("LineupService.saveLineupAllPlayerPosition", [](Call& call) {
    auto& club = call.club();
    const std::string text = call.required("playerPosition");
    std::size_t start = 0;
    for (int type = 1; type <= 3; ++type) {
        const std::size_t end = type < 3 ? text.find(",,", start) : text.size();
        if (end == std::string::npos) throw ServiceError{ErrorCode::kBadParameter, "playerPosition needs three parts"};
        const json part = json::parse(text.substr(start, end - start), nullptr, false);
        if (!part.is_object()) throw ServiceError{ErrorCode::kBadParameter, "playerPosition part is not an object"};
        if (!part.empty()) lineupOf(club, type)["playerPosition"] = part;
        start = end + 2;
    }
    followCurrentLineup(call.world, club);
    call.world.changed();
    call.push("TeamService.userTeamUpdated", club["team"]);
    Missions::advance(call, kLineupProperty);
    if (Missions::elevenFielded(club)) Missions::advance(call, kElevenFieldedProperty);
    return json{{"lineups", club["lineups"]}};
});

const Services::Answer updateCurrentLineup("LineupService.updateCurrentLineup", [](Call& call) {
    auto& club = call.club();
    const int type = static_cast<int>(call.number("type"));
    json lineup = lineupOf(club, type);
    club["team"]["currLineup"] = type;
    followCurrentLineup(call.world, club);
    call.world.changed();
    // The club's formation in use arrives before the reply, as the game server sends it.
    call.push("TeamService.userTeamUpdated", club["team"]);
    return json{{"lineup", lineup}};
});

const Services::Answer upgradeTactics("LineupService.upgradeTactics", [](Call& call) {
    auto& club = call.club();
    auto& lineup = lineupOf(club, static_cast<int>(call.number("type")));
    const int grade = lineup.value("grade", 1);
    if (grade > static_cast<int>(kUpgradeCost.size())) throw ServiceError{kTopGrade, "lineup at its top grade"};
    const int need = kUpgradeCost[static_cast<std::size_t>(grade - 1)];
    const int points = club["team"].value("tacticalIntegral", 0);
    if (points < need) throw ServiceError{kTooFewPoints, "not enough tactical points"};
    club["team"]["tacticalIntegral"] = points - need;
    lineup["grade"] = grade + 1;
    call.world.changed();
    call.push("TeamService.userTeamUpdated", club["team"]);
    return json{{"lineup", lineup}};
});

// The positions sent before a match with a borrowed player are the server's to use in that match only.
const Services::Answer updateLineupPosition("LineupService.updateLineupPosition",
                                            [](Call& call) { return assistLineup(call); });

}  // namespace
}  // namespace sandbox
