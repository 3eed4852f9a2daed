// Friend assist: the players other clubs offer to lend before a career match (the best card of each
// friend, and of one club from outside the friend list), a paid refresh of the offers, the lineup sent
// with a borrowed player, which the club's next match plays, and the borrowed player sent back.
#include <algorithm>

#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

constexpr int kRefreshPrice = 5;
constexpr std::size_t kMaxFriends = 3;

// The club outside the friend list that lends a player: made the first time it is needed, with draws of its own
// and a crest of its own, so that it is the same club (squad, strength and crest) whichever clubs the world made
// before it: a computer club's crest follows its id, which depends on them.
constexpr std::uint64_t kLenderDraws = 0x6c656e646572;
constexpr int kLenderLogo = 9027;

std::int64_t lenderClub(World& world) {
    const auto& accounts = world.state()["accounts"];
    if (accounts.contains("rival-lender") && !accounts["rival-lender"].value("teams", json::array()).empty())
        return accounts["rival-lender"]["teams"][0].get<std::int64_t>();
    std::int64_t id = 0;
    world.drawApart(kLenderDraws, [&] { id = world.createClub("rival-lender", "北岸联队", 1); });
    if (auto* club = world.club(id)) (*club)["team"]["logoId"] = kLenderLogo;
    return id;
}

// The offer of a club's strongest card, skipping the footballers in `skip`.
json offerOf(World& world, std::int64_t teamId, const std::vector<int>& skip) {
    const auto* other = world.club(teamId);
    if (!other) return nullptr;
    const json* best = nullptr;
    if (!other->contains("players")) return nullptr;
    for (const auto& card : (*other)["players"]) {
        if (std::find(skip.begin(), skip.end(), card.value("playerId", 0)) != skip.end()) continue;
        if (!best || card.value("cap", 0LL) > best->value("cap", 0LL)) best = &card;
    }
    if (!best) return nullptr;
    const auto& team = (*other)["team"];
    int lineupGrade = 1;
    for (const auto& l : other->value("lineups", json::array()))
        if (l.value("type", 0) == team.value("currLineup", 1)) lineupGrade = l.value("grade", 1);
    return {{"id", best->value("id", 0LL)},
            {"cap", best->value("cap", 0LL)},
            {"frId", teamId},
            {"frNm", team.value("teamName", "")},
            {"lv", team.value("grade", 1)},
            {"plyCap", best->value("cap", 0LL)},
            {"plyGrd", best->value("grade", 1)},
            {"plyId", best->value("playerId", 0)},
            {"logoId", team.value("logoId", 1)},
            // The lending club's own strength, as its row in a friend list shows it (`cap` is the card's).
            {"frCap", team.value("maxCap", team.value("cap", 0LL))},
            {"lnType", team.value("currLineup", 1)},
            {"lnLv", lineupGrade}};
}

// The offers: each friend's best card, then the outside club's; a refresh offers each club's second best.
json offers(Call& call, bool second) {
    auto& club = call.club();
    json list = json::array();
    // Each club once: the outside club may have become a friend since it first lent.
    std::vector<std::int64_t> lenders;
    auto lend = [&](std::int64_t id) {
        if (id > 0 && std::find(lenders.begin(), lenders.end(), id) == lenders.end()) lenders.push_back(id);
    };
    for (const auto& f : club.value("friends", json::array())) {
        if (lenders.size() >= kMaxFriends) break;
        lend(f.value("friendId", 0LL));
    }
    lend(lenderClub(call.world));
    // A lent footballer must be one the club can field: none of its own eleven.
    std::vector<int> fielded;
    for (const auto& card : club.value("players", json::array()))
        if (card.value("currPosition", 0) > 0) fielded.push_back(card.value("playerId", 0));
    for (auto id : lenders) {
        std::vector<int> skip = fielded;
        if (second) {
            json first = offerOf(call.world, id, fielded);
            if (!first.is_null()) skip.push_back(first.value("plyId", 0));
        }
        json offer = offerOf(call.world, id, skip);
        if (!offer.is_null()) list.push_back(std::move(offer));
    }
    club["assistOffers"] = list;
    call.world.changed();
    return list;
}

const Services::Answer queryPlayerAssist("FriendService.queryPlayerAssist", [](Call& call) {
    return json{{"list", offers(call, false)}};
});

const Services::Answer refreshPlayerAssist("FriendService.refreshPlayerAssist", [](Call& call) {
    auto& team = call.club()["team"];
    if (team.value("fk", 0LL) < kRefreshPrice) throw ServiceError{ErrorCode::kBadParameter, "not enough coupons"};
    team["fk"] = team.value("fk", 0LL) - kRefreshPrice;
    call.push("TeamService.userTeamUpdated", team);
    return json{{"list", offers(call, true)}};
});

const Services::Answer deleteFrmTeamPlayer("FriendService.deleteFrmTeamPlayer", [](Call& call) {
    call.club().erase("assist");
    call.world.changed();
    return json::object();
});

}  // namespace

// The lineup sent from the assist screen: with a lender, his card plays the club's next match on the
// place that the positions leave free; without one, nothing is kept.
json assistLineup(Call& call) {
    auto& club = call.club();
    const auto frmTmId = call.number("frmTmId");
    if (frmTmId <= 0) return json::object();
    const auto cardId = call.number("id");
    const auto* lender = call.world.club(frmTmId);
    if (!lender) throw ServiceError{ErrorCode::kNoSuchTeam, "no such team"};
    json card;
    for (const auto& c : lender->value("players", json::array()))
        if (c.value("id", 0LL) == cardId) card = c;
    if (card.is_null()) throw ServiceError{ErrorCode::kBadParameter, "no such card"};
    json positions = json::parse(call.text("position"), nullptr, false);
    if (!positions.is_object()) throw ServiceError{ErrorCode::kBadParameter, "positions are not an object"};
    club["assist"] = {{"card", card}, {"positions", positions}, {"frmTmId", frmTmId}};
    call.world.changed();
    return json::object();
}

}  // namespace sandbox
