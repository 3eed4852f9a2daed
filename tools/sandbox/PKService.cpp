// Matches decided without being played: the sweep of a career stage that the club has won with three
// stars. The club pays the stage's stamina and gets the winner's share at once.
#include <string>

#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

const Services::Answer sdCircuit("PKService.sdCircuit", [](Call& call) {
    const auto circuitId = call.number("circuitId");
    auto& club = call.club();
    int star = 0;
    for (const auto& record : club.value("circuits", json::array()))
        if (record.value("circuitId", 0) == circuitId) star = record.value("star", 0);
    // A stage behind the frontier that the club was made past counts as won with its stars.
    if (star == 0 && circuitId < club["stat"].value("circuitSchedule", 0)) star = 1 + (circuitId * 7) % 3;
    if (star < 3) throw ServiceError{1300101, "three stars needed to sweep"};
    auto& stat = club["stat"];
    const int cost = 5;
    if (stat.value("power", 0) < cost) throw ServiceError{1300102, "not enough stamina"};
    stat["power"] = stat.value("power", 0) - cost;
    auto& team = club["team"];
    const int coins = 800 + static_cast<int>(circuitId) * 20;
    team["fp"] = team.value("fp", 0) + coins;
    call.world.changed();
    call.push("TeamService.userTeamStatUpdated", stat);
    call.push("TeamService.userTeamUpdated", team);
    json home = {{"teamId", team.value("teamId", 0)},
                 {"teamName", team.value("teamName", "")},
                 {"teamCap", team.value("cap", 0)},
                 {"teamLogo", team.value("logoId", 0)},
                 {"score", 3},
                 {"experience", 30},
                 {"winBonus", coins},
                 {"halfPass", json::array()}};
    json away = {{"teamId", 900000 + circuitId}, {"teamName", "对手"}, {"score", 0}};
    return json{{"result", {{"homeTeam", home}, {"awayTeam", away}, {"gameType", 1}, {"gameId", 0}}}};
});

}  // namespace
}  // namespace sandbox
