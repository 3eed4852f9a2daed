// The club's training field: a card starts a period on a spot for coins, a running period is finished early
// for coupons, an ended one is finished (the card gains on the spot's property and counts the period), and
// the three batch requests do the same for many cards. Every change goes out as a card update before the
// reply. The training card finishes a running period at once.
#include <algorithm>
#include <sstream>

#include "Missions.h"
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

using nlohmann::json;

constexpr int kUpdateChange = 3;
constexpr int kNoSuchCard = 1400000;      // 球员不存在
constexpr int kSpotTaken = 1000010;       // 当前状态无法进行该操作: the spot or the card is taken
constexpr int kNotOnField = 1000010;      // and the card is not on the field
constexpr int kShortOfCoins = 400003;     // 金币不足
constexpr int kShortOfCoupons = 1400022;  // 加速训练需要点券
constexpr int kNoSuchSpot = 1400017;      // 训练位未解锁
constexpr long long kMinute = 60000;
constexpr int kGain = 3;
const char* const kProperty[4] = {"save", "interception", "pass", "shoot"};

json* cardOf(json& club, long long id) {
    for (auto& c : club["players"])
        if (c.value("id", 0LL) == id) return &c;
    return nullptr;
}

// Element i of a settings list, the last one past its end; 0 for an empty list.
long long clampedAt(const json& list, int i) {
    if (!list.is_array() || list.empty()) return 0;
    return list[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(list.size()) - 1))].get<long long>();
}

int spotProperty(World& world, int spot) {
    const json rows = world.settingValue(20);
    if (!rows.is_array()) return -1;
    for (const auto& row : rows)
        if (row.is_object() && row.value("id", 0) == spot) return row.value("property", -1);
    return -1;
}

int timesOf(const json& card, int p) {
    const auto& t = card.value("practiceTimes", json::array({0, 0, 0, 0}));
    return p >= 0 && p < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(p)].get<int>() : 0;
}

json changed(const json& card) {
    json c = card;
    c["updateType"] = kUpdateChange;
    return c;
}

long long quickPrice(long long finish, long long now) {
    const long long left = finish - now;
    return left <= 0 ? 0 : left / (6 * kMinute) + 1;
}

// Ends the card's period: an ended one gains on its property and counts; the card leaves the field.
void finish(World& world, json& card) {
    const int spot = card.value("practicePosition", 0);
    if (spot < 1) throw ServiceError{kNotOnField, "the card is not on the field"};
    const int p = spotProperty(world, spot);
    if (p >= 0 && card.value("finishPracticeTime", 0LL) <= world.now()) {
        card[kProperty[p]] = card.value(kProperty[p], 0) + kGain;
        auto times = card.value("practiceTimes", json::array({0, 0, 0, 0}));
        times[static_cast<std::size_t>(p)] = times[static_cast<std::size_t>(p)].get<int>() + 1;
        card["practiceTimes"] = times;
    }
    card["practicePosition"] = 0;
    card["finishPracticeTime"] = 0;
}

void start(World& world, json& club, json& card, int spot, bool charge) {
    const int p = spotProperty(world, spot);
    if (p < 0) throw ServiceError{kNoSuchSpot, "no such spot"};
    for (const auto& c : club["players"])
        if (c.value("practicePosition", 0) == spot && c.value("id", 0LL) != card.value("id", 0LL))
            throw ServiceError{kSpotTaken, "the spot is taken"};
    const int n = timesOf(card, p);
    auto& team = club["team"];
    const long long cost = charge ? clampedAt(world.settingValue(22), n) : 0;
    if (team.value("fp", 0LL) < cost) throw ServiceError{kShortOfCoins, "not enough coins"};
    team["fp"] = team.value("fp", 0LL) - cost;
    card["practicePosition"] = spot;
    card["finishPracticeTime"] = world.now() + clampedAt(world.settingValue(19), n) * kMinute;
}

std::vector<long long> idsOf(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '[' || c == ']' || c == ','; }, ' ');
    std::istringstream in(text);
    std::vector<long long> out;
    for (long long id; in >> id;) out.push_back(id);
    return out;
}

void pushCards(Call& call, const json& cards) {
    call.world.changed();
    call.push("PushService.updateInfo", {{"teamPlayers", cards}, {"teamUpdateInfo", call.club()["team"]}});
}

json& required(json& club, long long id) {
    json* c = cardOf(club, id);
    if (!c) throw ServiceError{kNoSuchCard, "no such card"};
    return *c;
}

const Services::Answer prcticeTeamPlayer("PracticeService.prcticeTeamPlayer", [](Call& call) {
    auto& club = call.club();
    auto& card = required(club, call.number("playerId"));
    if (card.value("practicePosition", 0) > 0) throw ServiceError{kSpotTaken, "the card is on the field"};
    start(call.world, club, card, static_cast<int>(call.number("position")), true);
    pushCards(call, json::array({changed(card)}));
    Missions::advance(call, kDailyTrainingProperty);
    return json::object();
});

const Services::Answer quickFinishPrctice("PracticeService.quickFinishPrctice", [](Call& call) {
    auto& club = call.club();
    auto& card = required(club, call.number("playerId"));
    auto& team = club["team"];
    const long long price = quickPrice(card.value("finishPracticeTime", 0LL), call.world.now());
    if (team.value("fk", 0LL) < price) throw ServiceError{kShortOfCoupons, "not enough coupons"};
    team["fk"] = team.value("fk", 0LL) - price;
    card["finishPracticeTime"] = call.world.now();
    finish(call.world, card);
    pushCards(call, json::array({changed(card)}));
    return json::object();
});

const Services::Answer finishPrcticeTeamPlayer("PracticeService.finishPrcticeTeamPlayer", [](Call& call) {
    auto& club = call.club();
    auto& card = required(club, call.number("playerId"));
    finish(call.world, card);
    pushCards(call, json::array({changed(card)}));
    return json{{"practiceTimes", card["practiceTimes"]}};
});

const Services::Answer batchFinishPrctice("PracticeService.batchFinishPrctice", [](Call& call) {
    auto& club = call.club();
    json cards = json::array();
    for (auto id : idsOf(call.text("ids"))) {
        auto& card = required(club, id);
        if (card.value("practicePosition", 0) < 1 || card.value("finishPracticeTime", 0LL) > call.world.now()) continue;
        finish(call.world, card);
        cards.push_back(changed(card));
    }
    pushCards(call, cards);
    return json::object();
});

// Ended cards train again on their spots, charged as a start; a card at its limit is finished only.
const Services::Answer batchContinuePrctice("PracticeService.batchContinuePrctice", [](Call& call) {
    auto& club = call.club();
    json cards = json::array();
    for (auto id : idsOf(call.text("ids"))) {
        auto& card = required(club, id);
        const int spot = card.value("practicePosition", 0);
        if (spot < 1 || card.value("finishPracticeTime", 0LL) > call.world.now()) continue;
        finish(call.world, card);
        start(call.world, club, card, spot, true);
        cards.push_back(changed(card));
    }
    pushCards(call, cards);
    if (!cards.empty()) Missions::advance(call, kDailyTrainingProperty, static_cast<long long>(cards.size()));
    return json::object();
});

const Services::Answer batchQuickFinishPrctice("PracticeService.batchQuickFinishPrctice", [](Call& call) {
    auto& club = call.club();
    auto& team = club["team"];
    const auto ids = idsOf(call.text("ids"));
    long long total = 0;
    for (auto id : ids) total += quickPrice(required(club, id).value("finishPracticeTime", 0LL), call.world.now());
    if (team.value("fk", 0LL) < total) throw ServiceError{kShortOfCoupons, "not enough coupons"};
    team["fk"] = team.value("fk", 0LL) - total;
    json cards = json::array();
    for (auto id : ids) {
        auto& card = required(club, id);
        if (card.value("practicePosition", 0) < 1) continue;
        card["finishPracticeTime"] = call.world.now();
        finish(call.world, card);
        cards.push_back(changed(card));
    }
    pushCards(call, cards);
    return json::object();
});

}  // namespace

// The training card: the running period nearest its end is finished at once, with its gain, as the coupon
// finish would; false when no period is running.
bool finishPracticeAtOnce(Call& call) {
    auto& club = call.club();
    const long long now = call.world.now();
    json* soonest = nullptr;
    for (auto& c : club["players"]) {
        if (c.value("practicePosition", 0) < 1 || c.value("finishPracticeTime", 0LL) <= now) continue;
        if (!soonest || c.value("finishPracticeTime", 0LL) < soonest->value("finishPracticeTime", 0LL)) soonest = &c;
    }
    if (!soonest) return false;
    (*soonest)["finishPracticeTime"] = now;
    finish(call.world, *soonest);
    pushCards(call, json::array({changed(*soonest)}));
    return true;
}

}  // namespace sandbox
