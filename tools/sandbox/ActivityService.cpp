// The switches of the timed activities, kept in the state beside the clubs, as every club sees the
// same ones; the redemption of gift codes, whose rewards go to the club's gift centre; and the mystery
// shop, six offers per club, each bought once, the whole set replaced for the refresh price.
#include "Equipment.h"
#include "Rewards.h"
#include "Services.h"
#include "TimedActivities.h"
#include "World.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

// The codes every sandbox starts with; a test may put others under "giftCodes" in the state.
json defaultCodes() {
    // Each element is a pair that starts with a string, so the braces build an object keyed by
    // code, which the lookup in getCodeGift relies on.
    return {{"DUGOUT-WELCOME",
             {{"name", "新手兑换礼包"},
              {"description", "兑换码奖励：金币与点券，助你起步。"},
              {"reward", {{"fp", 30000}, {"fk", 50}}}}},
            {"DUGOUT-LEGEND",
             {{"name", "传奇兑换礼包"}, {"description", "兑换码奖励：大量金币。"}, {"reward", {{"fp", 100000}}}}}};
}

// Only reads the state: while no configurations are stored the answer is an empty list, and
// nothing is created.
const Services::Answer queryActivityConfigs("ActivityService.queryActivityConfigs", [](Call& call) {
    return nlohmann::json{{"list", call.world.state().value("activityConfigs", nlohmann::json::array())}};
});

// Redeems a code once per club. The reward is not credited here; it is placed in the club's gift
// centre as a package, and the code is noted in codesUsed so that a second attempt is refused.
const Services::Answer getCodeGift("ActivityService.getCodeGift", [](Call& call) {
    auto& state = call.world.state();
    // The default codes go in only when the key is absent, so a set already in the state replaces
    // them entirely and is not merged with them.
    if (!state.contains("giftCodes")) state["giftCodes"] = defaultCodes();
    const std::string code = call.text("cdKey");
    const auto& codes = state["giftCodes"];
    if (!codes.contains(code)) throw ServiceError{1100008, "no such code"};
    auto& club = call.club();
    auto& used = club["codesUsed"];
    if (!used.is_array()) used = json::array();
    if (std::find(used.begin(), used.end(), json(code)) != used.end()) throw ServiceError{1100009, "code used"};
    used.push_back(code);
    // codes is const, and operator[] on a const JSON object must not be given a missing key; the
    // contains check above guarantees that the code is there.
    const auto& gift = codes[code];
    auto& packs = club["giftPackage"];
    if (!packs.is_array()) packs = json::array();
    long long id = 910000;
    // Ends one above the highest id in the gift centre, or at 910000 when it is empty. The centre
    // is shared with the discount packs, so after a gift with id 920003 this one gets 920004.
    for (const auto& p : packs) id = std::max(id, p.value("id", 0LL) + 1);
    json pack = {{"id", id},
                 {"type", -1},
                 {"name", gift.value("name", "兑换礼包")},
                 {"description", gift.value("description", "")},
                 {"reward", gift.value("reward", json::object())},
                 {"iconIndex", 192},
                 {"limitGrade", 0},
                 {"limitCodeId", 0},
                 {"limitCodeName", code},
                 {"rewardId", 0},
                 {"daily", false},
                 {"limitValue", 0}};
    packs.push_back(pack);
    call.world.changed();
    call.push("TeamService.giftPackageUpdated", pack);
    return json{{"result", 0}};
});

// The openActivity number by which refreshPrice finds the shop's row among the activity
// configurations.
constexpr int kMysteryShop = 130;
constexpr int kShortOfCoins = 400003, kShortOfCoupons = 400004, kAlreadyBought = 1500003;
constexpr int kInStorage = 0;  // a piece's state in the equipment storage

// The offers a set is drawn from: a reward and its price in coins (1) or coupons (2).
json mysteryOffers() {
    // buyActivityMysteryShop delivers the reward keys fp, fk, prop, playerChip, playerIds,
    // equipment and tacticalIntegral; an offer with another key needs code there as well. The
    // number of offers also decides which of them each round shows.
    return json::array({
        {{"moneyType", 2}, {"moneyNum", 30}, {"reward", {{"prop", json::array({{{"id", 116}, {"count", 5}}})}}}},
        {{"moneyType", 2}, {"moneyNum", 10}, {"reward", {{"fp", 5000}}}},
        {{"moneyType", 2},
         {"moneyNum", 60},
         {"reward", {{"equipment", json::array({{{"id", 3002}, {"quality", 3}, {"count", 1}}})}}}},
        {{"moneyType", 2}, {"moneyNum", 45}, {"reward", {{"playerChip", json::array({{{"id", 0}, {"count", 10}}})}}}},
        {{"moneyType", 1}, {"moneyNum", 50000}, {"reward", {{"tacticalIntegral", 200}}}},
        {{"moneyType", 2}, {"moneyNum", 120}, {"reward", {{"playerIds", json::array({1001})}}}},
        {{"moneyType", 1}, {"moneyNum", 30000}, {"reward", {{"prop", json::array({{{"id", 190}, {"count", 2}}})}}}},
        {{"moneyType", 2}, {"moneyNum", 20}, {"reward", {{"prop", json::array({{{"id", 152}, {"count", 3}}})}}}},
        {{"moneyType", 2}, {"moneyNum", 80}, {"reward", {{"playerChip", json::array({{{"id", 1002}, {"count", 8}}})}}}},
    });
}

// A new set of six, taken in turn from the offers so that each refresh shows another.
json newMysterySet(json& club) {
    const json offers = mysteryOffers();
    // The round is counted per club and advanced with every set drawn, so clubs go through the
    // offers independently of each other.
    const long long round = club.value("mysteryRound", 0LL);
    club["mysteryRound"] = round + 1;
    json set = json::array();
    for (long long k = 0; k < 6; ++k) {
        // With nine offers, round 0 takes offers 0 to 5, round 1 takes 6, 7, 8, 0, 1, 2, and round
        // 2 takes 3 to 8; round 3 starts again like round 0.
        json entry = offers[static_cast<std::size_t>((round * 6 + k) % static_cast<long long>(offers.size()))];
        // Ids run on across rounds: round 0 has 1 to 6, round 1 has 7 to 12. An id from a replaced
        // set therefore matches nothing in the new one, even if the same offer is shown again.
        entry["id"] = round * 6 + k + 1;
        entry["buyState"] = false;
        set.push_back(std::move(entry));
    }
    return set;
}

// Draws the club's first set when it has none. The result is a reference into the club's state,
// which lets a purchase mark its entry as bought in place.
json& mysterySet(Call& call) {
    auto& club = call.club();
    if (!club.contains("mysteryShop")) {
        club["mysteryShop"] = newMysterySet(club);
        call.world.changed();
    }
    return club["mysteryShop"];
}

// Takes the price from the first shop row whose activityConfig parses to an object. Rows with
// unreadable settings are passed over, and 20 applies when no row fits or the row names no
// refreshPerTime.
long long refreshPrice(Call& call) {
    for (const auto& row : call.world.state().value("activityConfigs", json::array())) {
        if (row.value("openActivity", 0) != kMysteryShop) continue;
        auto settings = json::parse(row.value("activityConfig", "{}"), nullptr, false);
        if (settings.is_object()) return settings.value("refreshPerTime", 20LL);
    }
    return 20;
}

const Services::Answer getActivityMysteryShops("ActivityService.getActivityMysteryShops", [](Call& call) {
    return json{{"list", mysterySet(call)}};
});

const Services::Answer refreshActivityMysteryShops("ActivityService.refreshActivityMysteryShops", [](Call& call) {
    const long long price = refreshPrice(call);
    auto& club = call.club();
    // The balance is checked before the set is drawn, as drawing advances the club's round and
    // replaces the offers.
    if (club["team"].value("fk", 0LL) < price) throw ServiceError{kShortOfCoupons, "not enough coupons"};
    // The whole set goes, including offers not yet bought, and every new entry starts with
    // buyState false.
    club["mysteryShop"] = newMysterySet(club);
    // The price is charged as a negative grant of coupons.
    Rewards::grant(call, {{"fk", -price}});
    return json{{"list", club["mysteryShop"]}};
});

// A purchase pays the price and every part of the offer as its slot shows it: coins, props, equipment (to
// the storage), fragments, footballers and tactical points, all in one update push.
const Services::Answer buyActivityMysteryShop("ActivityService.buyActivityMysteryShop", [](Call& call) {
    const long long id = call.number("id");
    // entry refers to the stored set, not to a copy, so setting buyState below lasts beyond this
    // call and blocks a second purchase.
    for (auto& entry : mysterySet(call)) {
        if (entry.value("id", 0LL) != id) continue;
        if (entry.value("buyState", false)) throw ServiceError{kAlreadyBought, "already bought"};
        // moneyType 1 means coins, held in fp; anything else, or no moneyType, means coupons, held
        // in fk.
        const bool coins = entry.value("moneyType", 2) == 1;
        const long long price = entry.value("moneyNum", 0LL);
        auto& club = call.club();
        auto& team = club["team"];
        if (team.value(coins ? "fp" : "fk", 0LL) < price)
            throw ServiceError{coins ? kShortOfCoins : kShortOfCoupons, "not enough money"};
        entry["buyState"] = true;
        const json& r = entry["reward"];
        // Price and reward are netted into one amount per currency: 5000 coins for 10 coupons give
        // fp 5000 and fk -10, and the tactical points for 50000 coins give fp -50000 and fk 0.
        json bundle = {{"fp", r.value("fp", 0LL) - (coins ? price : 0)},
                       {"fk", r.value("fk", 0LL) - (coins ? 0 : price)},
                       {"propList", r.value("prop", json::array())},
                       {"playerChipList", r.value("playerChip", json::array())},
                       {"playerIdsList", r.value("playerIds", json::array())}};
        // Collects the changes of the whole purchase: it is passed to grant, extended with the
        // tactical points and equipment, and pushed once at the end.
        json update = json::object();
        TimedActivities::grant(call, bundle, update);
        // Tactical points and equipment are not part of the bundle, so they are added to the club
        // and to the update separately.
        if (const long long points = r.value("tacticalIntegral", 0LL); points > 0) {
            team["tacticalIntegral"] = team.value("tacticalIntegral", 0LL) + points;
            update["teamUpdateInfo"]["tacticalIntegral"] = team["tacticalIntegral"];
        }
        auto& pieces = club["equipments"];
        if (!pieces.is_array()) pieces = json::array();
        for (const auto& e : r.value("equipment", json::array())) {
            for (long long k = 0; k < e.value("count", 1LL); ++k) {
                auto piece = Equipment::piece(call.world, team.value("teamId", 0LL), e.value("id", 0LL),
                                              e.value("quality", 1), kInStorage);
                // The piece is stored before updateType is set, so that field goes only into the
                // pushed copy and not into the club's saved equipment.
                pieces.push_back(piece);
                piece["updateType"] = 1;
                update["equipments"].push_back(piece);
            }
        }
        // Only coupon purchases are reported as spending; a price paid in coins is left out.
        if (!coins) TimedActivities::spent(call, price);
        call.world.changed();
        call.push("PushService.updateInfo", update);
        return json{{"result", 0}};
    }
    // Reached when no entry of the current set has the id, which includes ids from a set that has
    // since been refreshed.
    throw ServiceError{ErrorCode::kBadParameter, "no such offer"};
});

}  // namespace
}  // namespace sandbox
