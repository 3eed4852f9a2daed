// Growing a card: the break-through's cost map and the break itself, and the replacement of a strong card
// by its replaced edition. Cards given up may stand in a lineup, train on the field or wear equipment: they
// leave all three. Every change goes out as a push before the reply.
#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "Clubs.h"
#include "Equipment.h"
#include "Services.h"
#include "Tables.h"
#include "World.h"

namespace sandbox {
namespace {

using nlohmann::json;

constexpr int kUpdateRemove = 2, kUpdateChange = 3;
constexpr int kNoSuchCard = 1400000;     // 球员不存在
constexpr int kCannotBreak = 1400007;    // 突破次数已达上限
constexpr int kWrongMaterial = 1400006;  // 突破材料不足
constexpr int kShortOfCoins = 400003;    // 金币不足
// Also the answer for a card that has already been replaced.
constexpr int kQualityTooLow = 1600041;
constexpr int kMaterialsShort = 1600042;
constexpr int kSoulDust = 206;
constexpr int kBabyType = 2;
const char* const kAttributes[] = {"shoot",        "breakThrough", "attack",  "pass", "velocity", "organize",
                                   "interception", "slideTackle",  "defense", "save", "hitOut",   "goalkeep"};
// The four group values of kAttributes are absent here, so the replacement loop does not raise
// them.
const char* const kReplaced[] = {"breakThrough", "shoot",        "velocity", "pass",
                                 "slideTackle",  "interception", "hitOut",   "save"};

// Takes the first row of the quality whose column parses as a JSON object and passes over rows
// where it does not. Without one, the empty object makes callers fall back on their own defaults.
json configColumn(World& world, int quality, const char* column) {
    for (const auto& row : world.tables().rows("t_player_config")) {
        if (row.number("quality", 1) != quality) continue;
        auto data = json::parse(row.text(column, 2), nullptr, false);
        if (data.is_object()) return data;
    }
    return json::object();
}

json catalogueRow(World& world, long long playerId) {
    for (const auto& p : Clubs::catalogue(world))
        if (p.value("playerId", 0LL) == playerId) return p;
    return json::object();
}

// An unknown footballer gives 0, which is not kBabyType, so replaceTeamPlayer refuses such a card
// as material.
int catalogueType(World& world, long long playerId) {
    for (const auto& row : world.tables().rows("t_player"))
        if (row.number("playerId", 0) == playerId) return static_cast<int>(row.number("type", 25));
    return 0;
}

// Points into club["players"]. Erasing a card shifts those behind it, so callers must fetch the
// pointer again after consume.
json* findCard(json& club, long long id) {
    for (auto& c : club["players"])
        if (c.value("id", 0LL) == id) return &c;
    return nullptr;
}

// Reads "[12,15]" as 12 and 15 by turning brackets and commas into spaces. Reading stops at the
// first thing that is not a number, so "12,x,15" gives only 12.
std::vector<long long> ids(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '[' || c == ']' || c == ','; }, ' ');
    std::istringstream in(text);
    std::vector<long long> out;
    for (long long id; in >> id;) out.push_back(id);
    return out;
}

// Takes the card out of the squad, out of every lineup and off its equipment; gives the removal update.
json consume(json& club, long long id, json& equipmentUpdates) {
    auto& players = club["players"];
    auto it = std::find_if(players.begin(), players.end(), [&](const json& c) { return c.value("id", 0LL) == id; });
    if (it == players.end()) throw ServiceError{kNoSuchCard, "no such card"};
    json card = *it;
    players.erase(it);
    const auto key = std::to_string(id);
    for (auto& l : club["lineups"]) {
        if (l.contains("playerPosition")) l["playerPosition"].erase(key);
    }
    // Frees each piece the card wears. The stored entry is changed first and then copied, so that
    // `updateType` goes into the push and not into the club's data.
    for (auto& e : club["equipments"]) {
        if (e.value("playerId", 0LL) != id) continue;
        e["playerId"] = 0;
        e["state"] = 0;
        json change = e;
        change["updateType"] = kUpdateChange;
        equipmentUpdates.push_back(change);
    }
    card["updateType"] = kUpdateRemove;
    return card;
}

const Services::Answer queryBreakFp("TeamPlayerService.queryBreakFp", [](Call& call) {
    call.club();
    json map = json::object();
    // A quality without a configured breakFp is left out of the map rather than listed as 0.
    for (int quality = 0; quality <= 8; ++quality) {
        auto base = configColumn(call.world, quality, "baseData");
        if (base.contains("breakFp")) map[std::to_string(quality)] = base["breakFp"];
    }
    return json{{"fpMap", map}};
});

// The checks, the cost included, come before the first change, so a refused break leaves coins and
// cards as they were. Then the duplicates go, the card grows and the lineup is recounted, and one
// push carries it all.
const Services::Answer breakTeamPlayer("TeamPlayerService.breakTeamPlayer", [](Call& call) {
    auto& club = call.club();
    const long long mainId = call.number("id");
    json* main = findCard(club, mainId);
    if (!main) throw ServiceError{kNoSuchCard, "no such card"};
    const int breakCount = main->value("breakCount", 0);
    // A card breaks only at its level cap and at most three times; each break raises the cap by 5,
    // so three add 15.
    if (main->value("grade", 0) < main->value("maxLevel", 0) || breakCount >= 3)
        throw ServiceError{kCannotBreak, "the card cannot break through now"};
    const auto material = ids(call.text("idStr"));
    // The first break takes two duplicates and the later ones one each, four in all. The set below
    // turns away a repeated id: "[12,12]" has two entries but only one card.
    const std::size_t need = breakCount == 0 ? 2 : 1;
    if (material.size() != need || std::set<long long>(material.begin(), material.end()).size() != need)
        throw ServiceError{kWrongMaterial, "wrong number of duplicates"};
    for (auto id : material) {
        // A duplicate must have been broken as often as the card itself, so the second break needs
        // a copy already broken once.
        const json* m = findCard(club, id);
        if (!m || id == mainId || m->value("playerId", 0LL) != main->value("playerId", 0LL) ||
            m->value("breakCount", 0) != breakCount)
            throw ServiceError{kWrongMaterial, "not a duplicate of the card"};
    }
    const int quality = catalogueRow(call.world, main->value("playerId", 0LL)).value("quality", 0);
    const long long cost = configColumn(call.world, quality, "baseData").value("breakFp", 0LL);
    auto& team = club["team"];
    if (team.value("fp", 0LL) < cost) throw ServiceError{kShortOfCoins, "not enough coins"};
    team["fp"] = team.value("fp", 0LL) - cost;
    json cards = json::array(), equipment = json::array();
    for (auto id : material) cards.push_back(consume(club, id, equipment));
    // consume has erased from the array that `main` points into: a card at index 4, with material
    // at 1 and 2, now stands at 2.
    main = findCard(club, mainId);
    (*main)["breakCount"] = breakCount + 1;
    (*main)["maxLevel"] = main->value("maxLevel", 0) + 5;
    // Experience kept past the old cap shows as a full bar until the next training spends it.
    (*main)["maxExp"] = std::max<long long>(100 * (main->value("grade", 1) + 1), main->value("exp", 0LL));
    // As the break-through screen promises: each detailed attribute gains a fifth of the footballer's
    // catalogue value, and the four group values a fifth of their own.
    const json footballer = catalogueRow(call.world, main->value("playerId", 0LL));
    for (const char* a : kAttributes) {
        const long long v = main->value(a, 0LL);
        const std::string name = a;
        // Group values grow from the card's own figure, the others from the catalogue's, rounded
        // to the nearest whole. A card's shoot of 80 with 73 in the catalogue gains 14.6 and
        // becomes 95; an attack of 200 becomes 240.
        const bool group = name == "attack" || name == "organize" || name == "defense" || name == "goalkeep";
        const double gain = group ? 0.2 * static_cast<double>(v) : 0.2 * footballer.value(a, 0.0);
        (*main)[a] = v + std::llround(gain);
    }
    // Runs once the new attributes are in place and before the copy, so the push and the reply
    // include whatever it changes on the card.
    Equipment::recountCap(call.world, club, *main);
    json changed = *main;
    changed["updateType"] = kUpdateChange;
    cards.push_back(changed);
    // Recounted after the duplicates have left the lineups and before `team` is copied into the
    // update.
    Clubs::countLineupInUse(call.world, club);
    call.world.changed();
    json update = {{"teamPlayers", cards}, {"teamUpdateInfo", team}};
    if (!equipment.empty()) update["equipments"] = equipment;
    call.push("PushService.updateInfo", update);
    return json{{"teamPlayer", *main}};
});

// Pays with wild chips, soul dust and baby cards as the quality's exchangeData asks. A card can go
// through this once, as replaceStatus 1 bars a second time. The reply holds only a result, so the
// new figures reach the client through the push.
const Services::Answer replaceTeamPlayer("TeamPlayerService.replaceTeamPlayer", [](Call& call) {
    auto& club = call.club();
    const long long id = call.number("id");
    json* card = findCard(club, id);
    if (!card) throw ServiceError{kNoSuchCard, "no such card"};
    const json row = catalogueRow(call.world, card->value("playerId", 0LL));
    const int quality = row.value("quality", 0);
    if (quality < 5 || card->value("replaceStatus", 0) != 0) throw ServiceError{kQualityTooLow, "quality too low"};
    const json need = configColumn(call.world, quality, "exchangeData");
    long long exp = 0;
    const auto babies = ids(call.text("babyIds"));
    for (auto b : babies) {
        const json* baby = findCard(club, b);
        if (!baby || b == id || catalogueType(call.world, baby->value("playerId", 0LL)) != kBabyType)
            throw ServiceError{kMaterialsShort, "not a baby card"};
        exp += baby->value("outExp", 0LL);
    }
    auto& chips = club["chips"];
    // The wild stack is the one with playerId 0; the default of -1 keeps an entry without that key
    // from being taken for it.
    auto wild = std::find_if(chips.begin(), chips.end(), [](const json& s) { return s.value("playerId", -1LL) == 0; });
    const long long wildHave = wild == chips.end() ? 0 : wild->value("count", 0LL);
    auto& props = club["props"];
    auto dust = std::find_if(props.begin(), props.end(),
                             [](const json& p) { return p.value("propId", p.value("id", 0LL)) == kSoulDust; });
    const long long dustHave = dust == props.end() ? 0 : dust->value("count", 0LL);
    const long long chipNeed = need.value("chip_count", 0LL), dustNeed = need.value("prop_count", 0LL);
    if (wildHave < chipNeed || dustHave < dustNeed || exp < need.value("player_exp", 0LL))
        throw ServiceError{kMaterialsShort, "materials short"};
    json update = json::object(), cards = json::array(), equipment = json::array();
    // With no chips needed, `wild` may be the end iterator and must not be dereferenced. A need
    // above 0 has passed the check above, which proves that the stack exists; 50 held and 30
    // needed leave 20. The dust below follows the same rule.
    if (chipNeed > 0) {
        (*wild)["count"] = wildHave - chipNeed;
        json stack = *wild;
        stack["updateType"] = kUpdateChange;
        update["playerChips"] = json::array({stack});
    }
    if (dustNeed > 0) {
        (*dust)["count"] = dustHave - dustNeed;
        json prop = *dust;
        prop["updateType"] = kUpdateChange;
        update["userProps"] = json::array({prop});
    }
    for (auto b : babies) cards.push_back(consume(club, b, equipment));
    card = findCard(club, id);
    // The rate is in thousandths and the gain is cut, not rounded as in the break: at 150 a
    // catalogue value of 73 gives 10.95, so a card's 80 becomes 90.
    const double rate = need.value("improve_rate", 0) / 1000.0;
    for (const char* a : kReplaced) {
        (*card)[a] = card->value(a, 0LL) + static_cast<long long>(row.value(a, 0.0) * rate);
    }
    (*card)["replaceStatus"] = 1;
    Equipment::recountCap(call.world, club, *card);
    // Copied after replaceStatus is set, so the push shows it, while `updateType` stays out of the
    // stored card.
    json changed = *card;
    changed["updateType"] = kUpdateChange;
    cards.push_back(changed);
    update["teamPlayers"] = cards;
    if (!equipment.empty()) update["equipments"] = equipment;
    Clubs::countLineupInUse(call.world, club);
    call.world.changed();
    call.push("PushService.updateInfo", update);
    return json{{"result", 0}};
});

}  // namespace
}  // namespace sandbox
