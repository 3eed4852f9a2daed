// The player market and training: the four card packs, the extreme-pack bonus, the card and fragment
// copies, the growth rows and the training itself. Cards, fragments, currencies and counters go out in
// "PushService.updateInfo" before the reply, as the real server sends them.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "Clubs.h"
#include "Equipment.h"
#include "Missions.h"
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

using nlohmann::json;

// Added to the current time at each normal draw and stored as `normalCardTime`, which therefore
// holds the moment the next draw opens, not the moment of the last one.
constexpr long long kNormalCooldownMs = 10 * 60 * 1000;
constexpr int kDailyNormalCap = 10;
constexpr int kDailyNormalCapMember = 13;
constexpr int kBabyType = 2;

// Refusals, as the server codes them.
constexpr int kCoolingDown = 1600029;
constexpr int kBabyBenchFull = 10000044;
constexpr int kPlayerBenchFull = 10000045;
constexpr int kDailyCapReached = 1600030;
constexpr int kShortOfCoins = 400003;
constexpr int kShortOfCoupons = 400004;
constexpr int kNoSuchCard = 1600031;
constexpr int kBonusNotReady = 1600032;

// A pack with no entry in the setting costs 0, so `pay` then takes nothing.
int price(World& world, const char* key) {
    return world.setting(16).value(key, 0);
}

// A catalogue row as the card maker wants it, with its quality and type.
json catalogueRow(const Tables::Row& row) {
    // The order matters: the name at place i is read with column 8 + i, so `shoot` goes with
    // column 8 and `goalkeep`, the twelfth, with column 19. A name moved or inserted here shifts
    // the columns of those after it.
    static const char* attributes[] = {"shoot",        "breakThrough", "attack",  "pass", "velocity", "organize",
                                       "interception", "slideTackle",  "defense", "save", "hitOut",   "goalkeep"};
    json p = {{"playerId", row.number("playerId", 0)}, {"name", row.text("name", 1)},
              {"position", row.number("position", 5)}, {"height", row.text("height", 6)},
              {"weight", row.text("weight", 7)},       {"quality", row.number("quality", 20)},
              {"logoId", row.number("logoId", 23)},    {"type", row.number("type", 25)},
              {"number", row.number("number", 27)},    {"price", row.number("price", 28)},
              {"salary", row.number("salary", 29)}};
    for (std::size_t i = 0; i < std::size(attributes); ++i) p[attributes[i]] = row.number(attributes[i], 8 + i);
    return p;
}

// Catalogue players of a quality range; babies (type 2) only when asked for.
std::vector<json> catalogue(const World& world, int minQuality, int maxQuality, bool babies) {
    std::vector<json> out;
    for (const auto& row : world.tables().rows("t_player")) {
        auto p = catalogueRow(row);
        const int q = p["quality"].get<int>();
        const int type = p["type"].get<int>();
        if (p["playerId"].get<long long>() <= 0 || q < minQuality || q > maxQuality) continue;
        // The two tests together leave exactly one type: 2 when babies are asked for, 1 when not.
        // A row of another type is dropped either way.
        if ((type == kBabyType) != babies || (type != 1 && type != kBabyType)) continue;
        out.push_back(std::move(p));
    }
    return out;
}

// The result points into one buffer per thread, which the next successful lookup on that thread
// overwrites. Use it or copy what you need before calling again, and don't keep it; null means
// that the catalogue has no such player.
const json* catalogueById(const World& world, long long playerId) {
    static thread_local json found;
    for (const auto& row : world.tables().rows("t_player")) {
        if (row.number("playerId", 0) == playerId) {
            found = catalogueRow(row);
            return &found;
        }
    }
    return nullptr;
}

// An empty list gives a null value, as 0 to size − 1 would be no range to draw from. Otherwise
// each row stands for one index, so a row's chance depends only on how many rows passed the
// filter.
json pick(World& world, const std::vector<json>& from) {
    if (from.empty()) return json();
    return from[static_cast<std::size_t>(world.random(0, static_cast<long long>(from.size()) - 1))];
}

// The club's free places on each bench, as the client counts them: babies by their catalogue type.
std::pair<int, int> freePlaces(const World& world, const json& club) {
    int babies = 0, others = 0;
    for (const auto& c : club["players"]) {
        // A card whose player is not in the catalogue counts with the others, not with the babies.
        const auto* p = catalogueById(world, c.value("playerId", 0LL));
        (p && (*p)["type"] == kBabyType ? babies : others)++;
    }
    // The result can be negative when a bench holds more than its limit: 20 places and 22 babies
    // give −2, which `needPlaces` refuses like a full bench.
    return {club["team"].value("babyMaxCount", 0) - babies, club["team"].value("substituteCount", 0) - others};
}

// Only builds the card. It joins the club when the draw that holds it goes through `deliver`.
json newCard(Call& call, const json& p, int grade) {
    return Clubs::card(call.world, call.session.teamId, p, grade);
}

// Collects what a request gives before anything reaches the club, so that a refusal thrown on the
// way leaves the benches and stacks as they were.
struct Draw {
    json cards = json::array();
    json chips = json::array();
};

// Throws before it changes the balance. It pushes nothing itself: the caller must push afterwards,
// through `deliver` or on its own, or the client keeps showing the old amount.
void pay(Call& call, const char* currency, int amount) {
    auto& team = call.club()["team"];
    const int have = team.value(currency, 0);
    // The conversion to a string makes this compare the text; `==` on two character pointers would
    // compare addresses.
    if (have < amount) throw ServiceError{std::string(currency) == "fp" ? kShortOfCoins : kShortOfCoupons, "short"};
    team[currency] = have - amount;
}

// Adds the drawn things to the club and pushes the change, the reply then names them.
json deliver(Call& call, Draw draw, json statChange = json::object()) {
    auto& club = call.club();
    json pushedCards = json::array();
    // The club keeps the plain card; the `updateType` mark goes only on the pushed copy, where 1
    // announces a new entry.
    for (auto& card : draw.cards) {
        club["players"].push_back(card);
        auto entry = card;
        entry["updateType"] = 1;
        pushedCards.push_back(entry);
    }
    json pushedChips = json::array();
    // Fragments are kept as one stack for each player. With no stack yet, a draw of 3 is pushed as
    // a new stack (1) with count 3; 4 more of the same player are pushed as a change (3) with the
    // whole new count, 7, not the 4 that were added.
    for (const auto& chip : draw.chips) {
        auto& stacks = club["chips"];
        auto it = std::find_if(stacks.begin(), stacks.end(),
                               [&](const json& s) { return s["playerId"] == chip["playerId"]; });
        if (it == stacks.end()) {
            stacks.push_back(chip);
            auto entry = chip;
            entry["updateType"] = 1;
            pushedChips.push_back(entry);
        } else {
            (*it)["count"] = (*it)["count"].get<int>() + chip["count"].get<int>();
            auto entry = *it;
            entry["updateType"] = 3;
            pushedChips.push_back(entry);
        }
    }
    auto& stat = club["stat"];
    // The values in `statChange` replace the old ones and are not added to them, so the callers
    // work out the new totals. This has to come before the payload is built, which reads the
    // counters back from the club.
    for (auto& [k, v] : statChange.items()) stat[k] = v;
    json payload = {{"teamUpdateInfo", {{"fp", club["team"]["fp"]}, {"fk", club["team"]["fk"]}}},
                    {"teamStatUpdateInfo",
                     {{"dailyNormalCard", stat.value("dailyNormalCard", 0)},
                      {"normalCardTime", stat.value("normalCardTime", 0LL)},
                      {"extremeCardTimes", stat.value("extremeCardTimes", 0)}}}};
    if (!pushedCards.empty()) payload["teamPlayers"] = pushedCards;
    if (!pushedChips.empty()) payload["playerChips"] = pushedChips;
    call.world.changed();
    call.push("PushService.updateInfo", payload);
    // The reply names what was drawn, so its fragment counts are the drawn amounts, while the push
    // carries the stacks' totals.
    return {{"teamPlayerList", draw.cards}, {"playerChipList", draw.chips}};
}

// Call it before `pay`, so that a full bench costs the club nothing. With `players` at 0 the
// second bench is not looked at, even when it is full.
void needPlaces(const World& world, const json& club, int babies, int players) {
    auto [freeBabies, freePlayers] = freePlaces(world, club);
    if (freeBabies < babies) throw ServiceError{kBabyBenchFull, "baby bench full"};
    if (players > 0 && freePlayers < players) throw ServiceError{kPlayerBenchFull, "player bench full"};
}

// The normal pack is the day's free draw: ten a day (thirteen for members), one every ten minutes, at the
// price the draw setting names, which is none.
const Services::Answer newNormalCard("TeamPlayerService.newNormalCard", [](Call& call) {
    auto& club = call.club();
    auto& stat = club["stat"];
    const auto now = call.world.now();
    // A time equal to now passes, so the draw opens exactly at the stored moment. A club that has
    // never drawn has no stored time and reads as 0.
    if (stat.value("normalCardTime", 0LL) > now) throw ServiceError{kCoolingDown, "cooling down"};
    const int cap = club["team"].value("BrioVip", false) ? kDailyNormalCapMember : kDailyNormalCap;
    if (stat.value("dailyNormalCard", 0) >= cap) throw ServiceError{kDailyCapReached, "daily cap"};
    needPlaces(call.world, club, 1, 0);
    pay(call, "fp", price(call.world, "normalCard"));
    Draw d;
    // One card in three is a baby, the rest plain footballers.
    const bool baby = call.world.random(0, 2) == 0;
    // Babies come from qualities 1 to 3 and footballers from 0 to 2. The grade is 1 for both.
    d.cards.push_back(newCard(call, pick(call.world, catalogue(call.world, baby ? 1 : 0, baby ? 3 : 2, baby)), 1));
    Missions::advance(call, kRecruitProperty);
    return deliver(
        call, d,
        {{"dailyNormalCard", stat.value("dailyNormalCard", 0) + 1}, {"normalCardTime", now + kNormalCooldownMs}});
});

// One footballer of quality 3 to 5 and no baby, yet a free place is asked for on both benches.
const Services::Answer newSutraCard("TeamPlayerService.newSutraCard", [](Call& call) {
    needPlaces(call.world, call.club(), 1, 1);
    pay(call, "fk", price(call.world, "sutraCard"));
    Draw d;
    d.cards.push_back(newCard(call, pick(call.world, catalogue(call.world, 3, 5, false)), 1));
    Missions::advance(call, kRecruitProperty);
    return deliver(call, d);
});

const Services::Answer newExtremeCard("TeamPlayerService.newExtremeCard", [](Call& call) {
    auto& club = call.club();
    // Ten places are asked for on each bench, more than the two babies and eight footballers fill.
    needPlaces(call.world, club, 10, 10);
    pay(call, "fk", price(call.world, "extremeCard"));
    Draw d;
    // Ten cards: two babies, the others mostly mid qualities with one of the top ones.
    for (int i = 0; i < 10; ++i) {
        const bool baby = i < 2;
        // Cards 0 and 1 are babies of quality 2 to 4, cards 2 to 8 footballers of the same range,
        // and card 9 is the one drawn from 5 to 7.
        const int lo = baby ? 2 : (i == 9 ? 5 : 2), hi = baby ? 4 : (i == 9 ? 7 : 4);
        d.cards.push_back(newCard(call, pick(call.world, catalogue(call.world, lo, hi, baby)), 1));
    }
    Missions::advance(call, kRecruitProperty);
    // The whole pack counts as one towards the bonus, not as ten.
    return deliver(call, d, {{"extremeCardTimes", club["stat"].value("extremeCardTimes", 0) + 1}});
});

const Services::Answer drawChipCard("TeamPlayerService.drawChipCard", [](Call& call) {
    auto& club = call.club();
    const bool guided = call.number("isNew") == 1;
    // The tutorial's draw is the free one it promises; any other costs the pack's coupons.
    if (!guided) {
        needPlaces(call.world, club, 1, 1);
        pay(call, "fk", price(call.world, "chipCard"));
    }
    Draw d;
    // Two stacks of a top footballer's fragments and, for the guided first draw, a card to train with.
    for (int i = 0; i < 2; ++i) {
        // The two picks are independent and may name the same footballer. `deliver` then merges
        // them into one stack and pushes it twice, the second time with the sum, while the reply
        // still lists two entries.
        auto p = pick(call.world, catalogue(call.world, 4, 6, false));
        d.chips.push_back(
            {{"teamId", call.session.teamId}, {"playerId", p["playerId"]}, {"count", call.world.random(2, 5)}});
    }
    if (guided) d.cards.push_back(newCard(call, pick(call.world, catalogue(call.world, 1, 3, true)), 1));
    Missions::advance(call, kRecruitProperty);
    return deliver(call, d);
});

const Services::Answer extremeAward("ActivityService.getExtremeCardAward", [](Call& call) {
    auto& club = call.club();
    const int target = call.world.setting(16).value("extremeCardCount", 0);
    auto& stat = club["stat"];
    if (stat.value("extremeCardTimes", 0) < target) throw ServiceError{kBonusNotReady, "not yet"};
    Draw d;
    d.cards.push_back(newCard(call, pick(call.world, catalogue(call.world, 6, 7, false)), 1));
    json list = d.cards;
    // The target is taken off instead of clearing the counter, so packs beyond it count towards
    // the next bonus: with a target of 10, a counter at 13 goes on from 3. The answer of `deliver`
    // is dropped because this reply names its list `playerList`.
    deliver(call, d, {{"extremeCardTimes", stat.value("extremeCardTimes", 0) - target}});
    return json{{"playerList", list}};
});

// A price set for the player wins over the one for his quality, and with neither the copy costs 0.
// Both are looked up by the number written as text, since JSON object keys are strings: player
// 7001 of quality 5 is sought under "7001" first, then under "5".
int copyPrice(World& world, int row, long long playerId, int quality) {
    const json s = world.setting(row);
    const auto id = std::to_string(playerId);
    if (s.contains("player") && s["player"].contains(id)) return s["player"][id].get<int>();
    if (s.contains("quality") && s["quality"].contains(std::to_string(quality)))
        return s["quality"][std::to_string(quality)].get<int>();
    return 0;
}

const Services::Answer copyTeamPlayer("TeamPlayerService.copyTeamPlayer", [](Call& call) {
    auto& club = call.club();
    const auto type = call.number("type");
    const auto id = call.number("id");
    Draw d;
    // The meaning of `id` depends on the type: for 1 it is a card the club owns, otherwise a
    // catalogue player, whom the club need not have.
    if (type == 1) {
        auto& players = club["players"];
        auto it = std::find_if(players.begin(), players.end(), [&](const json& c) { return c["id"] == id; });
        if (it == players.end()) throw ServiceError{kNoSuchCard, "no such card"};
        const auto* p = catalogueById(call.world, (*it)["playerId"].get<long long>());
        if (!p) throw ServiceError{kNoSuchCard, "no such player"};
        pay(call, "fk", copyPrice(call.world, 39, id, (*p)["quality"].get<int>()));
        // The copy is made from the catalogue row, so it starts at grade 1 whatever the source
        // card has reached, and the source card is not touched.
        d.cards.push_back(newCard(call, *p, 1));
        // A copy comes with a red epic baby.
        d.cards.push_back(newCard(call, pick(call.world, catalogue(call.world, 4, 5, true)), 1));
    } else {
        const auto* p = catalogueById(call.world, id);
        if (!p) throw ServiceError{kNoSuchCard, "no such player"};
        pay(call, "fk", copyPrice(call.world, 40, id, (*p)["quality"].get<int>()));
        d.chips.push_back({{"teamId", call.session.teamId}, {"playerId", id}, {"count", 1}});
    }
    deliver(call, d);
    return json{{"result", 0}};
});

const Services::Answer copyChips("TeamPlayerService.copyTeamPlayerChips", [](Call& call) {
    const auto id = call.number("id");
    const auto count = call.number("count");
    const auto* p = catalogueById(call.world, id);
    // Counts below 1 must stop here: a negative one would make the price negative, and `pay` would
    // then add coupons.
    if (!p || count <= 0) throw ServiceError{kNoSuchCard, "no such player"};
    pay(call, "fk", copyPrice(call.world, 40, id, (*p)["quality"].get<int>()) * static_cast<int>(count));
    Draw d;
    d.chips.push_back({{"teamId", call.session.teamId}, {"playerId", id}, {"count", count}});
    deliver(call, d);
    return json{{"result", 0}};
});

// ---- training ----

// The experience curve every quality shares (Clubs::gradeExp): reaching grade g takes 100 × (g − 1) in all,
// so a card of grade g needs 100 × g in all for the next (its maxExp), as the cards are made.
constexpr int kExpA = 0, kExpB = 100000, kExpC = -100000;
// The client is told this ratio by `queryPlayerConfig` and `upgradePlayer` charges with it, so
// both have to read the same constant.
constexpr int kUpgradeFpRatio = 100;
constexpr int kMaxLevelReached = 1600040;

// The quality's row of the player configuration table: base maximum grade, attribute growth, coupon ratio.
json qualityRow(const World& world, int quality) {
    for (const auto& row : world.tables().rows("t_player_config")) {
        if (row.number("quality", 1) != quality) continue;
        // With exceptions switched off, broken text yields a discarded value, which is not an
        // object. The search then goes on to a later row of the same quality and ends with an
        // empty object, for which the callers' defaults apply.
        auto base = json::parse(row.text("baseData", 2), nullptr, false);
        if (base.is_object()) return base;
    }
    return json::object();
}

const Services::Answer queryPlayerConfig("TeamPlayerService.queryPlayerConfig", [](Call& call) {
    json list = json::array();
    // Each quality from 0 to 8 gets an entry even when the table has no row for it; the defaults,
    // such as a maximum grade of 30, fill the gaps.
    for (int q = 0; q <= 8; ++q) {
        auto base = qualityRow(call.world, q);
        list.push_back({{"quality", q},
                        {"playerCon",
                         {{"maxGrade", base.value("maxGrade", 30)},
                          {"upgradeFpRatio", kUpgradeFpRatio},
                          {"upgradeCapRatio", base.value("upgradeCapRatio", 1500)},
                          {"upgradeExpRatioA", kExpA},
                          {"upgradeExpRatioB", kExpB},
                          {"upgradeExpRatioC", kExpC},
                          {"breakFp", base.value("breakFp", 0)},
                          {"equipStorageSize", base.value("equipStorageSize", 1)}}}});
    }
    return json{{"playerConfig", list}};
});

// The main card takes the `outExp` of one to five vice cards, which are used up. The cards are all
// looked up before anything is paid, then the price is worked out from the grade before the
// growth, and only after that is the card grown and the others removed.
const Services::Answer upgradePlayer("TeamPlayerService.upgradePlayer", [](Call& call) {
    auto& club = call.club();
    auto& players = club["players"];
    const auto mainId = call.number("id");
    auto main = std::find_if(players.begin(), players.end(), [&](const json& c) { return c["id"] == mainId; });
    if (main == players.end()) throw ServiceError{kNoSuchCard, "no such card"};
    std::vector<long long> ids;
    std::stringstream list(call.text("ids"));
    for (std::string id; std::getline(list, id, ',');) {
        // Empty parts are skipped, so "12,,15," gives 12 and 15.
        if (!id.empty()) ids.push_back(std::stoll(id));
    }
    if (ids.empty() || ids.size() > 5) throw ServiceError{kNoSuchCard, "no vice cards"};
    long long added = 0;
    for (auto id : ids) {
        auto it = std::find_if(players.begin(), players.end(), [&](const json& c) { return c["id"] == id; });
        // The main card may not feed itself, as it would be erased below along with the vice
        // cards.
        if (it == players.end() || id == mainId) throw ServiceError{kNoSuchCard, "no such vice card"};
        added += it->value("outExp", 0LL);
    }
    auto& card = *main;
    const int grade = card.value("grade", 1);
    const int maxLevel = card.value("maxLevel", 30);
    if (grade >= maxLevel) throw ServiceError{kMaxLevelReached, "at the maximum level"};
    const auto* p = catalogueById(call.world, card.value("playerId", 0LL));
    // A card whose player has left the catalogue is priced as quality 0.
    const int quality = p ? (*p)["quality"].get<int>() : 0;
    auto base = qualityRow(call.world, quality);

    // The reachable grade, as the client previews it: a total exactly at a threshold stays below it.
    long long exp = card.value("exp", 0LL) + added;
    // Only a preview for the price. For a grade 3 card with 500 in all, the thresholds of grades 4
    // and 5 (300 and 400) are passed but the 500 of grade 6 is not exceeded, so it stops at 5; 501
    // would reach 6. It never goes beyond `maxLevel`.
    int reach = grade;
    while (reach < maxLevel && exp > Clubs::gradeExp(reach + 1)) ++reach;
    // Coins depend on the starting grade and the number of vice cards, not on the experience
    // gained: grade 5 with three cards costs 5 × 3 × 100 = 1500.
    const int coins = grade * static_cast<int>(ids.size()) * kUpgradeFpRatio;
    const char* ratio = card.value("breakCount", 0) > 0 ? "upgradeFkRatioB" : "upgradeFkRatioA";
    // Coupons are charged for each grade gained, so feeding that stays within the grade costs
    // coins only. A ratio missing from the quality's row counts as 0.
    const int coupons = base.value(ratio, 0) * (reach - grade);
    pay(call, "fp", coins);
    pay(call, "fk", coupons);
    Clubs::growCard(call.world, club, card, added);
    json pushed = json::array();
    // The copy has to be taken before the loop below: `card` refers into the players' array, and
    // erasing entries shifts the others, after which the reference may show another card.
    auto updated = card;
    updated["updateType"] = 3;
    pushed.push_back(updated);
    for (auto id : ids) {
        // A removed card is pushed as its id with mark 2; the grown one goes out whole with mark
        // 3.
        pushed.push_back({{"id", id}, {"updateType", 2}});
        players.erase(std::remove_if(players.begin(), players.end(), [&](const json& c) { return c["id"] == id; }),
                      players.end());
    }
    // Erasing has made the old iterator invalid, so the main card is looked up again for the
    // reply.
    main = std::find_if(players.begin(), players.end(), [&](const json& c) { return c["id"] == mainId; });
    // Comes after the erasing, so that the count sees the club without the vice cards.
    Clubs::countLineupInUse(call.world, club);
    Missions::advance(call, kTrainProperty);
    call.world.changed();
    const auto& team = club["team"];
    call.push("PushService.updateInfo",
              {{"teamUpdateInfo", {{"fp", team["fp"]}, {"fk", team["fk"]}}}, {"teamPlayers", pushed}});
    return json{{"teamPlayer", *main}};
});

}  // namespace
}  // namespace sandbox
