/*
 * Turns a reward bundle into changes on the calling club's JSON record and one push that describes
 * them. A bundle may be read from the reward table by fromTable, and grant applies it through
 * references into the live record, so a change counts as soon as it is made. For each list it
 * touches, grant collects copies marked with an updateType, 1 for a new entry and 3 for a changed
 * one. gainExperience does the level arithmetic on the team record alone and pushes nothing.
 */
#include "Rewards.h"

#include "Clubs.h"
#include "Equipment.h"
#include "Missions.h"
#include "Services.h"
#include "World.h"

#include <algorithm>

namespace sandbox {

using json = nlohmann::json;

namespace {

// What each level reached adds to the salary cap.
constexpr long long kSalaryCapPerLevel = 20;

// Parses without exceptions: text that is not JSON, or is JSON but not a list, comes back as an
// empty list, so such a cell gives nothing and the rest of the row still counts.
json parseList(const std::string& text) {
    auto list = json::parse(text.empty() ? "[]" : text, nullptr, false);
    return list.is_array() ? list : json::array();
}

}  // namespace

json Rewards::fromTable(Call& call, long long rewardId) {
    for (const auto& row : call.world.tables().rows("t_reward")) {
        if (row.number("id", 0) != rewardId) continue;
        return {{"fp", row.number("fp", 2)},
                {"fk", row.number("fk", 3)},
                {"teamExp", row.number("teamExp", 4)},
                {"playerExp", row.number("playerExp", 5)},
                {"trainPoint", row.number("trainPoint", 6)},
                {"props", parseList(row.text("props", 7))},
                {"playerChip", parseList(row.text("playerChip", 8))},
                {"tacticalIntegral", row.number("tacticalIntegral", 10)},
                {"prestige", row.number("prestige", 11)},
                {"equipment", parseList(row.text("equipment", 12))},
                {"player", parseList(row.text("player", 14))},
                {"unionContribution", row.number("unionContribution", 15)}};
    }
    return json::object();
}

// Spends experience level by level. At grade 1 with 50 of 100, a gain of 300 makes 350: the first
// level takes 100 and leaves 250 against 200, the second takes 200 and leaves 50 against 300. The
// club ends at grade 3 with 40 more salary cap.
void Rewards::gainExperience(json& team, long long experience) {
    long long exp = team.value("exp", 0LL) + experience;
    long long grade = team.value("grade", 1LL);
    long long maxExp = team.value("maxExp", 100LL);
    long long cap = team.value("totalSalaryCap", 0LL);
    // A record whose stored maxExp is zero or negative only collects experience and keeps its
    // grade.
    while (maxExp > 0 && exp >= maxExp) {
        exp -= maxExp;
        ++grade;
        maxExp = 100 * grade;
        cap += kSalaryCapPerLevel;
    }
    team["exp"] = exp;
    team["grade"] = grade;
    team["maxExp"] = maxExp;
    team["totalSalaryCap"] = cap;
}

void Rewards::grant(Call& call, const json& bundle) {
    auto& club = call.club();
    auto& team = club["team"];
    const auto teamId = team.value("teamId", std::int64_t{0});
    auto add = [&](const char* field) { team[field] = team.value(field, 0LL) + bundle.value(field, 0LL); };
    for (const char* field : {"fp", "fk", "trainPoint", "tacticalIntegral", "prestige"}) add(field);
    // Contribution counts only for a club that is in a union; for others the bundle's share is
    // dropped.
    if (team.value("unionId", 0LL) > 0) add("unionContribution");
    // Must be read before gainExperience overwrites the grade, since Missions::levelled is given
    // the old one at the end.
    const long long gradeBefore = team.value("grade", 1LL);
    gainExperience(team, bundle.value("teamExp", 0LL));
    json update = json::object();

    json changedProps = json::array();
    auto& props = club["props"];
    if (!props.is_array()) props = json::array();
    for (const auto& p : bundle.value("props", json::array())) {
        auto id = p.value("id", 0LL);
        auto count = p.value("count", 0LL);
        if (id <= 0 || count <= 0) continue;
        // An owned stack may carry its prop id under "propId" or only under "id", so both are
        // tried, "propId" first.
        auto it = std::find_if(props.begin(), props.end(),
                               [&](const json& own) { return own.value("propId", own.value("id", 0LL)) == id; });
        int updateType = 3;
        if (it == props.end()) {
            // A new stack starts at 0 so that the addition below serves new and old stacks alike.
            // The iterator is taken again because push_back may invalidate it.
            props.push_back({{"id", id}, {"propId", id}, {"teamId", teamId}, {"count", 0}});
            it = props.end() - 1;
            updateType = 1;
        }
        (*it)["count"] = it->value("count", 0LL) + count;
        // A prop named twice in a bundle gives two updates with running totals: 2 and then 3 of a
        // prop not yet owned go out as count 2, type 1, and count 5, type 3.
        changedProps.push_back(
            {{"propId", id}, {"teamId", teamId}, {"count", (*it)["count"]}, {"updateType", updateType}});
    }
    if (!changedProps.empty()) update["userProps"] = changedProps;

    // Fragments of a footballer (id 0 the wildcard), added to the club's stack of him.
    json changedChips = json::array();
    auto& chips = club["chips"];
    if (!chips.is_array()) chips = json::array();
    for (const auto& c : bundle.value("playerChip", json::array())) {
        const auto playerId = c.value("id", c.value("playerId", -1LL));
        const auto count = c.value("count", 0LL);
        // Unlike props, id 0 is valid here, so a missing id reads as -1 and only negative ids are
        // skipped.
        if (playerId < 0 || count <= 0) continue;
        auto it = std::find_if(chips.begin(), chips.end(),
                               [&](const json& s) { return s.value("playerId", -1LL) == playerId; });
        int updateType = 3;
        if (it == chips.end()) {
            chips.push_back({{"teamId", teamId}, {"playerId", playerId}, {"count", 0}});
            it = chips.end() - 1;
            updateType = 1;
        }
        (*it)["count"] = it->value("count", 0LL) + count;
        // The update kind is set on a copy, which keeps it out of the stored stack.
        json entry = *it;
        entry["updateType"] = updateType;
        changedChips.push_back(entry);
    }
    if (!changedChips.empty()) update["playerChips"] = changedChips;

    // Player experience: each card of the eleven in use grows by it; new cards join the bench.
    json changedCards = json::array();
    // Runs before the bundle's own cards are added, so they get none of this experience.
    if (const auto playerExp = bundle.value("playerExp", 0LL); playerExp > 0) {
        for (auto& card : club["players"]) {
            const int slot = card.value("currPosition", 0);
            if (slot < 1 || slot > 11) continue;
            Clubs::growCard(call.world, club, card, playerExp);
            json entry = card;
            entry["updateType"] = 3;
            changedCards.push_back(entry);
        }
    }
    const auto given = bundle.value("player", json::array());
    if (!given.empty()) {
        const auto catalogue = Clubs::catalogue(call.world);
        for (const auto& id : given) {
            if (!id.is_number_integer()) continue;
            auto row = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&](const json& p) { return p.value("playerId", 0LL) == id.get<long long>(); });
            if (row == catalogue.end()) continue;
            json card = Clubs::card(call.world, teamId, *row, 1);
            // Position 0 is outside the 1 to 11 of the eleven. The card is stored before
            // updateType is set, so the mark goes only into the push.
            card["currPosition"] = 0;
            club["players"].push_back(card);
            card["updateType"] = 1;
            changedCards.push_back(card);
        }
    }
    if (!changedCards.empty()) {
        Clubs::countLineupInUse(call.world, club);
        update["teamPlayers"] = changedCards;
    }

    // Equipment goes to the storage, one piece of the plainest quality for each count.
    json changedPieces = json::array();
    auto& pieces = club["equipments"];
    if (!pieces.is_array()) pieces = json::array();
    for (const auto& e : bundle.value("equipment", json::array())) {
        const auto id = e.value("id", 0LL);
        // One entry yields at most 99 pieces: a count of 150 gives 99. An id of 0 or less gives
        // none.
        for (long long n = 0; id > 0 && n < std::min(e.value("count", 0LL), 99LL); ++n) {
            json piece = Equipment::piece(call.world, teamId, id, e.value("quality", 0), 0);
            pieces.push_back(piece);
            piece["updateType"] = 1;
            changedPieces.push_back(piece);
        }
    }
    if (!changedPieces.empty()) update["equipments"] = changedPieces;

    call.world.changed();
    json teamUpdate = json::object();
    for (const char* field : {"fp", "fk", "exp", "grade", "maxExp", "totalSalaryCap", "trainPoint", "tacticalIntegral",
                              "prestige", "unionContribution"}) {
        // A field the team record lacks is left out of the push, such as the contribution of a
        // club that never had any.
        if (team.contains(field)) teamUpdate[field] = team[field];
    }
    update["teamUpdateInfo"] = teamUpdate;
    call.push("PushService.updateInfo", update);
    Missions::levelled(call, gradeBefore);
}

}  // namespace sandbox
