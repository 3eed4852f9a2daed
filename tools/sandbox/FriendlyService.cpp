// Friendly matches between friends: the opponents with the score of each pair and their protection, the
// log of challenges played against the club, the protection itself, and asking a challenger to be a friend.
#include "Clubs.h"
#include "Services.h"
#include "World.h"

#include <algorithm>
#include <iterator>

namespace sandbox {
namespace {

using json = nlohmann::json;

constexpr int kProtectPrice = 20;
constexpr std::int64_t kProtectMs = 12LL * 3600 * 1000;
constexpr int kStatusStranger = 2;
constexpr std::uint64_t kStrangerDraws = 0x737472616e676572;
constexpr int kStrangerLogo = 9032, kStrangerFace = 6;

const json& teamOf(Call& call, std::int64_t teamId) {
    static const json none = json::object();
    const auto* other = call.world.club(teamId);
    return other ? (*other)["team"] : none;
}

// The log of a club that has none yet: for the ready club, what its friends and one stranger played against
// it lately (a win and a loss by the friends, a draw by the stranger, and an older goalless match by the first
// friend); for any other, nothing until its play makes some.
json& gameLog(Call& call) {
    auto& club = call.club();
    if (club.contains("friendGameLog")) return club["friendGameLog"];
    auto& log = club["friendGameLog"] = json::array();
    // A new club has played nobody and nobody has played it.
    if (club.value("account", "") != Clubs::kVeteran) return log;
    const auto now = call.world.now();
    struct Seed {
        int mine, theirs, fp, status;
        std::int64_t protectFor;
    };
    const Seed seeds[] = {{3, 1, 1200, 1, 0}, {1, 2, 0, 1, 2 * 3600 * 1000}};
    std::size_t i = 0;
    for (const auto& f : club.value("friends", json::array())) {
        if (i >= std::size(seeds)) break;
        const auto& s = seeds[i];
        const auto& t = teamOf(call, f.value("friendId", 0LL));
        log.push_back({{"teamId", f["friendId"]},
                       {"nickName", t.value("nickName", f.value("nickName", ""))},
                       {"figureurl", t.value("figureurl", std::string())},
                       {"logoId", t.value("logoId", 1)},
                       {"myScore", s.mine},
                       {"friendScore", s.theirs},
                       {"getFp", s.fp},
                       {"createTime", now - static_cast<std::int64_t>(i + 1) * 5400 * 1000},
                       {"status", s.status},
                       {"beginPkTime", s.protectFor ? now + s.protectFor : 0},
                       {"online", false}});
        ++i;
    }
    // A club from outside the friend list, that the player may befriend.
    auto& world = call.world;
    std::int64_t stranger = 0;
    const auto& accounts = world.state()["accounts"];
    if (accounts.contains("rival-stranger") && !accounts["rival-stranger"].value("teams", json::array()).empty()) {
        stranger = accounts["rival-stranger"]["teams"][0].get<std::int64_t>();
    }
    // Made with draws of its own, and given a crest and a face of his own (a computer club's follow its id, which
    // depends on the clubs made before it), so that the stranger is one club whatever was asked before.
    if (!stranger) {
        world.drawApart(kStrangerDraws, [&] { stranger = world.createClub("rival-stranger", "南港旋风", 2); });
        if (auto* made = world.club(stranger)) {
            (*made)["team"]["logoId"] = kStrangerLogo;
            (*made)["team"]["figureurl"] = Clubs::figureOf(kStrangerFace);
        }
    }
    const auto& t = teamOf(call, stranger);
    log.push_back({{"teamId", stranger},
                   {"nickName", t.value("nickName", "南港旋风")},
                   {"figureurl", t.value("figureurl", std::string())},
                   {"logoId", t.value("logoId", 1)},
                   {"myScore", 2},
                   {"friendScore", 2},
                   {"getFp", 0},
                   {"createTime", now - 26LL * 3600 * 1000},
                   {"status", kStatusStranger},
                   {"beginPkTime", 0},
                   {"online", false}});
    // Two days ago the first friend came and neither side scored: a row that offers nothing but the score.
    const auto& friends = club.value("friends", json::array());
    if (!friends.empty()) {
        const auto& f = friends[0];
        const auto& first = teamOf(call, f.value("friendId", 0LL));
        log.push_back({{"teamId", f["friendId"]},
                       {"nickName", first.value("nickName", f.value("nickName", ""))},
                       {"figureurl", first.value("figureurl", std::string())},
                       {"logoId", first.value("logoId", 1)},
                       {"myScore", 0},
                       {"friendScore", 0},
                       {"getFp", 0},
                       {"createTime", now - 50LL * 3600 * 1000},
                       {"status", 1},
                       {"beginPkTime", 0},
                       {"online", false}});
    }
    world.changed();
    return log;
}

const Services::Answer queryFriendGameInfo("FriendService.queryFriendGameInfo", [](Call& call) {
    auto& club = call.club();
    const auto& scores = club.value("friendScores", json::object());
    json list = json::array();
    for (const auto& f : club.value("friends", json::array())) {
        const auto id = f.value("friendId", 0LL);
        const auto& t = teamOf(call, id);
        const auto key = std::to_string(id);
        const auto pair = scores.value(key, json::object());
        list.push_back({{"frdId", id},
                        {"teamId", id},
                        {"frdName", t.value("teamName", f.value("teamName", ""))},
                        {"frdTlName", t.value("nickName", f.value("nickName", ""))},
                        {"grade", t.value("grade", 1)},
                        {"cap", t.value("cap", 0)},
                        {"figureurl", t.value("figureurl", std::string())},
                        {"logoId", t.value("logoId", 1)},
                        {"myScore", pair.value("mine", 0)},
                        {"frdScore", pair.value("theirs", 0)},
                        {"beginPkTime", t.value("beginPkTime", 0LL)},
                        {"online", f.value("isOnline", false)}});
    }
    return json{{"info", {{"frdList", list}, {"logCount", gameLog(call).size()}}}};
});

const Services::Answer queryFriendGameLogList("FriendService.queryFriendGameLogList", [](Call& call) {
    return json{{"list", gameLog(call)}};
});

// Protection costs coupons and lasts twelve hours from now, or from the end of one still running.
const Services::Answer startAvoidWar("FriendService.startAvoidWar", [](Call& call) {
    auto& team = call.club()["team"];
    if (team.value("fk", 0LL) < kProtectPrice) throw ServiceError{ErrorCode::kBadParameter, "not enough coupons"};
    team["fk"] = team.value("fk", 0LL) - kProtectPrice;
    const auto from = std::max<long long>(call.world.now(), team.value("beginPkTime", 0LL));
    team["beginPkTime"] = from + kProtectMs;
    call.world.changed();
    call.push("TeamService.userTeamUpdated", team);
    return json{{"date", team["beginPkTime"]}};
});

// A friend request to a club: the sandbox's clubs accept at once.
const Services::Answer addFriend("FriendService.addFriend", [](Call& call) {
    auto& club = call.club();
    const auto id = call.number("friendId");
    const auto* other = call.world.club(id);
    if (!other || id == club["team"].value("teamId", 0LL)) {
        throw ServiceError{ErrorCode::kNoSuchTeam, "no such team"};
    }
    auto& friends = club["friends"];
    if (!friends.is_array()) friends = json::array();
    for (const auto& f : friends) {
        if (f.value("friendId", 0LL) == id) return json::object();
    }
    const auto& t = (*other)["team"];
    friends.push_back({{"teamId", club["team"]["teamId"]},
                       {"friendId", id},
                       {"friendName", t["teamName"]},
                       {"type", 1},
                       {"summary", ""},
                       {"vip", 0},
                       {"grade", t["grade"]},
                       {"figureurl", t.value("figureurl", std::string())},
                       {"maxCap", t.value("maxCap", 0)},
                       {"pkCount", 0},
                       {"teamScore", 0},
                       {"friendScore", 0},
                       {"isOnline", false},
                       {"teamName", t["teamName"]},
                       {"logoId", t["logoId"]},
                       {"nickName", t.value("nickName", "")}});
    call.world.changed();
    return json::object();
});

}  // namespace
}  // namespace sandbox
