// The squad's requests: selling cards, decomposing a card into wildcard fragments, composing a card from a
// fragment stack, buying bench places, a club's info card, changing the logo, and befriending the club
// shown. Every change goes out as a push before the reply, as the server sends it.
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "Clubs.h"
#include "Services.h"
#include "Tables.h"
#include "Unions.h"
#include "World.h"

namespace sandbox {
namespace {

using nlohmann::json;

// The updateType values of the pushes: they tell whether an entry was added, removed or changed.
constexpr int kUpdateAdd = 1, kUpdateRemove = 2, kUpdateChange = 3;
constexpr int kMaxPlaces = 200;
constexpr int kNoSuchCard = 1300101;
constexpr int kCardInLineup = 1300102;
constexpr int kNotEnoughChips = 1300103;
constexpr int kNotEnoughCoupons = 1300104;
constexpr int kPlacesFull = 1300105;

// A number from the JSON column of the player configuration row of that quality.
long long qualityConfig(World& world, int quality, const char* key, long long fallback) {
    // A matching row whose column does not parse to an object is passed over and the search goes
    // on; the fallback serves when no row fits or the object lacks the key.
    for (const auto& row : world.tables().rows("t_player_config")) {
        if (row.number("quality", 1) != quality) continue;
        auto data = json::parse(row.text("baseData", 2), nullptr, false);
        if (data.is_object()) return data.value(key, fallback);
    }
    return fallback;
}

// Gives 0 for a footballer the catalogue does not know.
int catalogueQuality(World& world, long long playerId) {
    for (const auto& p : Clubs::catalogue(world))
        if (p.value("playerId", 0LL) == playerId) return p.value("quality", 0);
    return 0;
}

// Looks through every stored lineup, not only the one in use. playerPosition is an object keyed by
// the card's id as text, hence the conversion.
bool inAnyLineup(const json& club, long long cardId) {
    auto key = std::to_string(cardId);
    for (const auto& l : club.value("lineups", json::array()))
        if (l.value("playerPosition", json::object()).contains(key)) return true;
    return false;
}

// Takes the card out of the squad, leaving what it wore in the storage bag (its changes go into
// `equipment`); refused when it is not the club's or stands in a lineup.
json takeCard(json& club, long long cardId, json& equipment) {
    auto& players = club["players"];
    auto it = std::find_if(players.begin(), players.end(), [&](const json& c) { return c.value("id", 0LL) == cardId; });
    if (it == players.end()) throw ServiceError{kNoSuchCard, "no such card"};
    // Both refusals come before the first change, so a refused card leaves the squad and its
    // equipment as they were.
    if (inAnyLineup(club, cardId)) throw ServiceError{kCardInLineup, "the card stands in a lineup"};
    // Copied first, because erase invalidates the iterator and the caller still needs the card for
    // its price, its footballer and the push.
    json card = *it;
    players.erase(it);
    if (club.contains("equipments")) {
        for (auto& e : club["equipments"]) {
            // On a piece of equipment, playerId holds the id of the card wearing it, not the
            // footballer's; 0 means nobody wears it.
            if (e.value("playerId", 0LL) != cardId) continue;
            e["playerId"] = 0;
            e["state"] = 0;
            json change = e;
            change["updateType"] = kUpdateChange;
            equipment.push_back(change);
        }
    }
    card["updateType"] = kUpdateRemove;
    return card;
}

// The stack of that footballer after adding delta (0 is the wildcards), with its update kind.
json changeChips(json& club, long long playerId, int delta) {
    // The caller puts the returned entry into its push. It is a copy with updateType added, so the
    // mark never reaches the stored stack.
    auto& chips = club["chips"];
    if (!chips.is_array()) chips = json::array();
    auto it =
        std::find_if(chips.begin(), chips.end(), [&](const json& s) { return s.value("playerId", -1LL) == playerId; });
    if (it == chips.end()) {
        // Only a positive delta can open a stack; taking from one that does not exist is refused.
        if (delta <= 0) throw ServiceError{kNotEnoughChips, "no fragments"};
        json stack = {{"teamId", club["team"]["teamId"]}, {"playerId", playerId}, {"count", delta}};
        chips.push_back(stack);
        stack["updateType"] = kUpdateAdd;
        return stack;
    }
    int count = it->value("count", 0) + delta;
    if (count < 0) throw ServiceError{kNotEnoughChips, "not enough fragments"};
    json out = *it;
    out["count"] = count;
    // An emptied stack is removed rather than kept at 0. Taking 30 from a stack of 30 erases it
    // and returns count 0 with the remove kind; taking 20 leaves 10 with the change kind.
    if (count == 0) {
        chips.erase(it);
        out["updateType"] = kUpdateRemove;
    } else {
        (*it)["count"] = count;
        out["updateType"] = kUpdateChange;
    }
    return out;
}

const Services::Answer saleTeamPlayer("TeamPlayerService.saleTeamPlayer", [](Call& call) {
    auto& club = call.club();
    // The ids come as one text, "[id,id,...]".
    std::string text = call.text("playerIds");
    // Brackets and commas become blanks so that the stream can read the ids one after another:
    // "[12,15]" turns into " 12 15 ". Reading stops at the first thing that is not a number.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '[' || c == ']' || c == ','; }, ' ');
    std::istringstream in(text);
    json sold = json::array(), equipment = json::array();
    long long gain = 0;
    for (long long id; in >> id;) {
        json card = takeCard(club, id, equipment);
        gain += card.value("price", 0LL);
        sold.push_back(std::move(card));
    }
    // Reached with nothing sold when the text was missing, empty or did not begin with a number.
    if (sold.empty()) throw ServiceError{ErrorCode::kBadParameter, "no card to sell"};
    club["team"]["fp"] = club["team"].value("fp", 0LL) + gain;
    call.world.changed();
    json update = {{"teamPlayers", sold}, {"teamUpdateInfo", club["team"]}};
    if (!equipment.empty()) update["equipments"] = equipment;
    call.push("PushService.updateInfo", update);
    return json{{"result", 0}, {"fp", gain}};
});

const Services::Answer disintegrationPlayer("TeamPlayerService.disintegrationPlayer", [](Call& call) {
    auto& club = call.club();
    json equipment = json::array();
    json card = takeCard(club, call.number("id"), equipment);
    // The quality comes from the catalogue by footballer, not from the card, and picks the
    // configuration row. Without a configured gainChipCount the card yields 1 fragment.
    int quality = catalogueQuality(call.world, card.value("playerId", 0LL));
    int gain = static_cast<int>(qualityConfig(call.world, quality, "gainChipCount", 1));
    // Footballer id 0 is the stack of wildcards.
    json stack = changeChips(club, 0, gain);
    call.world.changed();
    json update = {{"teamPlayers", json::array({card})}, {"playerChips", json::array({stack})}};
    if (!equipment.empty()) update["equipments"] = equipment;
    call.push("PushService.updateInfo", update);
    return json{{"result", 0}, {"count", gain}};
});

const Services::Answer synthesizePlayerChip("TeamPlayerService.synthesizePlayerChip", [](Call& call) {
    auto& club = call.club();
    long long playerId = call.number("playerId");
    // The flag may come as a JSON boolean or as 1: text() turns a boolean true into "true", which
    // number() would read as 0.
    bool wildcards = call.text("useAllMatch") == "true" || call.number("useAllMatch") == 1;
    json row;
    for (const auto& p : Clubs::catalogue(call.world))
        if (p.value("playerId", 0LL) == playerId) row = p;
    if (row.is_null()) throw ServiceError{ErrorCode::kBadParameter, "no such footballer"};
    int need = static_cast<int>(qualityConfig(call.world, row.value("quality", 0), "needChipCount", 10));
    int own = 0, spare = 0;
    for (const auto& s : club.value("chips", json::array())) {
        if (s.value("playerId", -1LL) == playerId) own = s.value("count", 0);
        if (s.value("playerId", -1LL) == 0) spare = s.value("count", 0);
    }
    // At least half of them his own; wildcards, when allowed, make up the rest.
    int fromWild = std::max(0, need - own);
    // With a need of 10, 6 of his own and 4 wildcards pass when wildcards are allowed, while 4 of
    // his own are refused however many wildcards there are. The half is rounded up, so a need of 5
    // asks for 3 of his own. Both stacks are checked here before either is changed.
    if (own < (need + 1) / 2 || (fromWild > 0 && (!wildcards || spare < fromWild)))
        throw ServiceError{kNotEnoughChips, "not enough fragments"};
    // Takes no more than needed: from 13 of his own with a need of 10, 10 go and 3 stay.
    json chips = json::array({changeChips(club, playerId, -std::min(own, need))});
    if (fromWild > 0) chips.push_back(changeChips(club, 0, -fromWild));
    json card = Clubs::card(call.world, club["team"]["teamId"].get<std::int64_t>(), row, 1);
    // The new card starts outside the eleven. It is stored before updateType is added, so that
    // only the push carries the mark.
    card["currPosition"] = 0;
    club["players"].push_back(card);
    card["updateType"] = kUpdateAdd;
    call.world.changed();
    call.push("PushService.updateInfo", {{"teamPlayers", json::array({card})}, {"playerChips", chips}});
    return json{{"result", 0}};
});

const Services::Answer expandSubstitute("TeamService.expandSubstitute", [](Call& call) {
    auto& team = call.club()["team"];
    int type = static_cast<int>(call.number("type"));
    int count = static_cast<int>(call.number("count"));
    // Type 2 widens babyMaxCount and type 1 substituteCount; other types are refused below before
    // the field is written.
    const char* field = type == 2 ? "babyMaxCount" : "substituteCount";
    int places = team.value(field, 0);
    if (count < 1 || type < 1 || type > 2) throw ServiceError{ErrorCode::kBadParameter, "bad count or type"};
    // The limit itself can be reached: from 195 places, 5 more are sold and 6 are refused.
    if (places + count > kMaxPlaces) throw ServiceError{kPlacesFull, "the bench is full"};
    // Each place costs 10 coupons, so 3 places cost 30.
    long long price = 10LL * count;
    if (team.value("fk", 0LL) < price) throw ServiceError{kNotEnoughCoupons, "not enough coupons"};
    team["fk"] = team.value("fk", 0LL) - price;
    team[field] = places + count;
    call.world.changed();
    call.push("TeamService.userTeamUpdated", team);
    return json{{"result", 0}};
});

// The card of a union's invented member or applicant: its union record, and five footballers of the
// catalogue picked by its id as its strongest cards.
json outsideCard(World& world, const json& member) {
    // Everything shown is worked out from the member's record and the catalogue, so the same club
    // looks the same on each request while those stay unchanged. Nothing is stored.
    const long long teamId = member.value("teamId", 0LL);
    json team = member;
    team["maxCap"] = member.value("cap", 0LL);
    team["currLineup"] = 1;
    const auto& catalogue = Clubs::catalogue(world);
    json main = json::array();
    json counts = json::object();
    for (std::size_t i = 0; i < 5 && !catalogue.empty(); ++i) {
        // Steps of 37 from the club's id, wrapped at the catalogue's size: club 1000 with 300
        // footballers gets entries 100, 137, 174, 211 and 248.
        const auto& p = catalogue[static_cast<std::size_t>(teamId + static_cast<long long>(i) * 37) % catalogue.size()];
        // Card ids are made from the club's id, ten apart from club to club, so the five cards of
        // club 1000 are 10000 to 10004 and do not run into those of club 1001.
        main.push_back({{"id", teamId * 10 + static_cast<long long>(i)},
                        {"playerId", p.value("playerId", 0LL)},
                        {"name", p.value("name", "")},
                        {"position", p.value("position", 0)},
                        {"logoId", p.value("logoId", 0LL)},
                        {"quality", p.value("quality", 0)},
                        {"grade", member.value("grade", 1)},
                        {"cap", member.value("cap", 0LL) / 11}});
        auto q = std::to_string(p.value("quality", 0));
        counts[q] = counts.value(q, 0) + 1;
    }
    // The rank is made up from the id: club 1000 gets 100 + 200 = 300. The lineup's grade rises by
    // one for every ten grades of the member, so grade 25 gives 3.
    json view = {{"team", team},
                 {"stat", json::object()},
                 {"teamRank", {{"teamId", teamId}, {"capRank", 100 + teamId % 400}}},
                 {"lineup", {{"type", 1}, {"grade", 1 + member.value("grade", 1) / 10}}},
                 {"maninPlayers", main},
                 {"qualityStatics", counts}};
    return json{{"teamView", view}};
}

// Any club's card: its record, rank by strength, lineup in use, strongest cards and cards per quality.
const Services::Answer viewTeam("TeamService.viewTeam", [](Call& call) {
    auto teamId = call.number("teamId");
    auto* club = call.world.club(teamId);
    if (!club) {
        // A club without a record in the world may still be a union's invented member; only when
        // neither is found is the request refused.
        if (const json* member = outsideMember(call.world, teamId)) return outsideCard(call.world, *member);
        throw ServiceError{ErrorCode::kNoSuchTeam, "no such club"};
    }
    // A copy is sorted, so the order of the stored cards does not change.
    auto players = club->value("players", json::array());
    std::sort(players.begin(), players.end(),
              [](const json& a, const json& b) { return a.value("cap", 0LL) > b.value("cap", 0LL); });
    json main = json::array();
    for (std::size_t i = 0; i < players.size() && i < 5; ++i) main.push_back(players[i]);
    json counts = json::object();
    // Counts the whole squad, not just the five strongest. A card whose footballer is not in the
    // catalogue is counted under "0".
    for (const auto& c : club->value("players", json::array())) {
        auto q = std::to_string(catalogueQuality(call.world, c.value("playerId", 0LL)));
        counts[q] = counts.value(q, 0) + 1;
    }
    // Stays an empty object when no stored lineup has the type in use.
    json lineup = json::object();
    int current = (*club)["team"].value("currLineup", 1);
    for (const auto& l : club->value("lineups", json::array()))
        if (l.value("type", 0) == current) lineup = l;
    const int rank = Clubs::strengthPlace(call.world, teamId);
    json view = {{"team", (*club)["team"]},
                 {"stat", club->value("stat", json::object())},
                 {"teamRank", {{"teamId", teamId}, {"capRank", rank}}},
                 {"lineup", lineup},
                 {"maninPlayers", main},
                 {"qualityStatics", counts}};
    if (club->contains("coach")) view["coach"] = (*club)["coach"];
    return json{{"teamView", view}};
});

const Services::Answer changeTeamLogo("TeamService.changeTeamLogo", [](Call& call) {
    auto& club = call.club();
    auto logoId = call.number("logoId");
    // The logo must be one of the club's unlocked rows.
    bool owned = false;
    // The request names a logoId, but the club's logoIds hold the ids of table rows. Several rows
    // may share one logoId, and having any of them unlocked is enough.
    for (const auto& row : call.world.tables().rows("t_logo_rule")) {
        if (row.number("logoId", 1) != logoId) continue;
        for (const auto& id : club["stat"].value("logoIds", json::array()))
            owned = owned || (id.is_number() && id.get<long long>() == row.number("id", 0));
    }
    if (!owned) throw ServiceError{ErrorCode::kBadParameter, "a logo the club has not unlocked"};
    club["team"]["logoId"] = logoId;
    call.world.changed();
    call.push("TeamService.userTeamUpdated", club["team"]);
    return json{{"result", 0}};
});

const Services::Answer deleteFriend("FriendService.deleteFriend", [](Call& call) {
    auto& friends = call.club()["friends"];
    auto friendId = call.number("friendId");
    // Removes every entry with that id from the caller's own list; the other club's list is not
    // touched. An id that is not there still answers with result 0.
    if (friends.is_array())
        friends.erase(std::remove_if(friends.begin(), friends.end(),
                                     [&](const json& f) { return f.value("friendId", 0LL) == friendId; }),
                      friends.end());
    call.world.changed();
    return json{{"result", 0}};
});

// Raising a card's shooting skill: coins and skill books are paid whether the attempt succeeds or not.
const Services::Answer upgradeSkill("TeamPlayerService.upgradeSkill", [](Call& call) {
    constexpr long long kSkillBook = 190;
    auto& club = call.club();
    // Despite its name, the parameter is matched against the card's own id, not the footballer's.
    auto cardId = call.number("playerId");
    auto& players = club["players"];
    auto it = std::find_if(players.begin(), players.end(), [&](const json& c) { return c.value("id", 0LL) == cardId; });
    if (it == players.end()) throw ServiceError{kNoSuchCard, "no such card"};
    int level = it->value("shootSkill", 0);
    if (level >= it->value("maxShootSkill", 0)) throw ServiceError{ErrorCode::kBadParameter, "the skill is at its top"};
    const json setting = call.world.setting(18);
    if (setting.empty()) throw ServiceError{ErrorCode::kBadParameter, "no skill setting"};
    // The price grows with the level already reached: with fpForUpgrade at 100, going from level 3
    // to 4 costs 300, and from level 0 nothing.
    long long cost = setting.value("fpForUpgrade", 0LL) * level;
    std::string entry =
        setting.value("skillGradeConfig", json::object()).value(std::to_string(level), std::string("0,0"));
    // The entry reads "books,percent": for "5,60" atoi stops at the comma and gives 5 books, and
    // the text after it gives 60 percent. A level without an entry falls back to "0,0", which asks
    // for no books.
    int books = std::atoi(entry.c_str());
    int percent = std::atoi(entry.substr(entry.find(',') + 1).c_str());
    auto& team = club["team"];
    auto& props = club["props"];
    auto book =
        std::find_if(props.begin(), props.end(), [&](const json& p) { return p.value("id", 0LL) == kSkillBook; });
    int owned = book == props.end() ? 0 : book->value("count", 0);
    // Coins and books are both checked before either is taken, so a refused attempt costs nothing.
    if (team.value("fp", 0LL) < cost || owned < books) throw ServiceError{kNotEnoughChips, "not enough coins or books"};
    team["fp"] = team.value("fp", 0LL) - cost;
    // The stack stays in the list even at 0, which also keeps the iterator valid for the push
    // below.
    if (book != props.end()) (*book)["count"] = owned - books;
    bool success = static_cast<int>(call.world.random(1, 100)) <= percent;
    if (success) (*it)["shootSkill"] = level + 1;
    // Copied after the roll, so the push carries the new level on success and the old one on
    // failure.
    json card = *it;
    card["updateType"] = kUpdateChange;
    call.world.changed();
    json pushed = {{"teamPlayers", json::array({card})}, {"teamUpdateInfo", team}};
    if (book != props.end()) pushed["userProps"] = json::array({*book});
    call.push("PushService.updateInfo", pushed);
    return json{{"isSuccess", success}};
});

}  // namespace
}  // namespace sandbox
