// The account's clubs: listing, creating, renaming, logging into one, and the heartbeat.
#include "Clubs.h"
#include "Gifts.h"
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

using nlohmann::json;

constexpr int kNameTaken = 1000004;

// The GBK width of a name: two bytes a character outside ASCII, as the team-creation screen counts.
std::size_t gbkWidth(const std::string& utf8) {
    std::size_t width = 0;
    for (unsigned char c : utf8) {
        if (c < 0x80) {
            width += 1;
        } else if ((c & 0xC0) != 0x80) {
            width += 2;
        }
    }
    return width;
}

bool nameTaken(World& world, const std::string& name) {
    for (const auto& [id, club] : world.state()["clubs"].items()) {
        if (club["team"].value("teamName", "") == name) {
            return true;
        }
    }
    return false;
}

const Services::Answer getTeams("TeamService.getTeams", [](Call& call) {
    json list = json::array();
    for (const auto& id : call.world.account(call.session.account)["teams"]) {
        if (const auto* club = call.world.club(id.get<std::int64_t>())) {
            // A club the account owns but that holds no team record has nothing to list: refused, as
            // any request the world cannot answer is, rather than read as if it were whole.
            auto found = club->find("team");
            if (found == club->end() || !found->is_object() || !found->contains("teamId") ||
                !found->contains("teamName") || !found->contains("grade")) {
                throw ServiceError{ErrorCode::kNoSuchTeam, "club " + id.dump() + " has no team record"};
            }
            const auto& team = *found;
            list.push_back({{"teamId", team["teamId"]},
                            {"teamName", team["teamName"]},
                            {"grade", team["grade"]},
                            {"lastServerId", call.world.account(call.session.account).value("lastServer", "")}});
        }
    }
    return json{{"list", std::move(list)}};
});

const Services::Answer createTeam("TeamService.createTeam", [](Call& call) {
    auto name = call.required("teamName");
    auto width = gbkWidth(name);
    if (width < 4 || width > 12) {
        throw ServiceError{ErrorCode::kBadParameter, "a team name is 4 to 12 bytes wide"};
    }
    auto lineupId = call.number("lineupId");
    if (lineupId < 0 || lineupId > 2) {
        throw ServiceError{ErrorCode::kBadParameter, "lineupId is 0, 1 or 2"};
    }
    if (nameTaken(call.world, name)) {
        throw ServiceError{kNameTaken, "the team name is taken"};
    }
    auto teamId = call.world.createClub(call.session.account, name, static_cast<int>(lineupId));
    Clubs::giveFirstSquad(call.world, *call.world.club(teamId));
    call.world.changed();
    return json{{"result", teamId}};
});

// The rename that the server asks for: the same width and uniqueness rules as a new club's name.
const Services::Answer changeTeamName("TeamService.changeTeamName", [](Call& call) {
    auto name = call.required("name");
    auto width = gbkWidth(name);
    if (width < 4 || width > 12) {
        throw ServiceError{ErrorCode::kBadParameter, "a team name is 4 to 12 bytes wide"};
    }
    auto& club = call.club();
    if (club["team"].value("teamName", "") != name && nameTaken(call.world, name)) {
        throw ServiceError{kNameTaken, "the team name is taken"};
    }
    club["team"]["teamName"] = name;
    club["team"]["changeNameStatus"] = 0;
    call.world.changed();
    call.push("TeamService.userTeamUpdated", club["team"]);
    return json{{"result", 0}};
});

const Services::Answer teamLogin("TeamService.teamLogin", [](Call& call) {
    auto teamId = call.number("teamId");
    auto* club = call.world.club(teamId);
    if (!club || (*club).value("account", "") != call.session.account) {
        throw ServiceError{ErrorCode::kNoSuchTeam, "no such team for this account"};
    }
    call.session.teamId = teamId;
    // The club the account plays: what a store purchase, which names only the account, is credited to.
    call.world.account(call.session.account)["lastTeam"] = teamId;
    // The server list offers the last server by id; the entry whose message type this connection
    // speaks is the one the player chose.
    for (const auto& server : call.world.state()["servers"]) {
        if (server.value("messageType", 1) == call.session.messageType) {
            call.world.account(call.session.account)["lastServer"] = server.value("id", "");
            break;
        }
    }
    Gifts::onLogin(*club, call.world.now());
    Gifts::settlePackages(call.world, *club);
    Clubs::settleStamina(call.world, *club);
    Clubs::settleDay(call.world, *club);
    Clubs::settleAwayReport(*club);
    Clubs::startOnlineGift(call.world, *club, call.session.connection);
    (*club)["team"]["lastLoginTime"] = call.world.now();
    // Strength and salary in use as the eleven stand now, whatever changed the cards since.
    Clubs::countLineupInUse(call.world, *club);
    Clubs::valueCards(call.world, *club);
    (*club)["team"]["capRank"] = Clubs::strengthPlace(call.world, teamId);
    auto snapshot = Clubs::snapshot(call.world, *club);
    (*club)["first"] = false;
    // The away report says what happened since the last login: once told, it is spent, and the next
    // login brings one only when something new has happened meanwhile.
    club->erase("gameTip");
    call.world.changed();
    return snapshot;
});

// A day that begins while the club plays brings the day's counts with it, as the statistics.
const Services::Answer heartbeat("TeamService.heartbeat", [](Call& call) {
    auto* club = call.session.teamId ? call.world.club(call.session.teamId) : nullptr;
    if (club) Clubs::seenOnline(call.world, *club);
    if (club && Clubs::settleDay(call.world, *club)) call.push("TeamService.userTeamStatUpdated", (*club)["stat"]);
    return json::object();
});

// A proposed name for the team-creation screen, drawn from the seeded source.
const Services::Answer getBrioNickName("TeamService.getBrioNickName", [](Call& call) {
    static const char* const first[] = {"晨星", "蓝湾", "北岸", "赤焰", "银河", "雷霆", "海港", "山城"};
    static const char* const second[] = {"竞技", "联队", "猎鹰", "铁卫", "流星", "雄狮"};
    auto pick = [&](const auto& list) {
        return list[call.world.random(0, static_cast<long long>(std::size(list)) - 1)];
    };
    std::string name;
    for (int attempt = 0; attempt < 16 && (name.empty() || nameTaken(call.world, name)); ++attempt) {
        name = std::string(pick(first)) + pick(second);
    }
    return json{{"result", nameTaken(call.world, name) ? std::string() : name}};
});

}  // namespace
}  // namespace sandbox
