/*
 * Holds the quiz's state and carries each request to the service and its answer back to the
 * screens. A game reply is kept in _gam and announced by events, and the views read the game from
 * here. The places are indexes into that game's two team lists, so staking looks them up there to
 * send team ids. Staking and claiming both need a held game, which means sendWorldCupGuessInfo
 * must have been answered with a playable one first. An answered claim loads the history again.
 */
#include "game/modules/view/worldCupContestQuiz/WorldCupContestQuizManager.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/net/NetManager.h"
#include "game/utils/DateUtil.h"
#include "net/ServiceManager.h"
#include "services/WorldCupContestQuizService.h"

namespace dugout {

namespace {
constexpr TextId kNoGame{50000285};
constexpr TextId kPlaceMissing{50000453};
constexpr TextId kPlaceNames[3] = {{50000455}, {50000456}, {50000457}};
constexpr TextId kBetAward{50000284};
constexpr TextId kBetConsolation{50000458};
constexpr TextId kNoGameToStake{50000460};
constexpr TextId kStaked{105701};

// Null and an empty text both count as no game.
bool isEmptyGame(const Value& gam) {
    return gam.isNull() || (gam.isString() && gam.stringRef().empty());
}
}  // namespace

void WorldCupContestQuizManager::destroy() {
    clearPlaces();
    _gam = Value();
}

void WorldCupContestQuizManager::clearPlaces() {
    // -1 marks an empty place, since 0 is already the first team's index.
    _Fir = _Sec = _Thi = -1;
    _winSelect = -1;
}

std::vector<std::string> WorldCupContestQuizManager::split(const std::string& text) {
    std::vector<std::string> parts;
    // Without this an empty text would give one empty part instead of none.
    if (text.empty()) return parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // Empty parts are kept: "a,,b" gives "a", "" and "b", and "a," gives "a" and "". The count
        // is therefore the number of commas plus one.
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

// Both lists must have exactly eight parts, because one index from 0 to 7 picks the id from one
// and the name from the other.
bool WorldCupContestQuizManager::hasEightTeams(const Value& gam) {
    return gam.isObject() && split(gam["eightTeamIds"].asString()).size() == kTeams &&
           split(gam["eightTeamNames"].asString()).size() == kTeams;
}

std::vector<std::string> WorldCupContestQuizManager::teamIds() const {
    return holdsGame() ? split(_gam["eightTeamIds"].asString()) : std::vector<std::string>{};
}

std::vector<std::string> WorldCupContestQuizManager::teamNames() const {
    return holdsGame() ? split(_gam["eightTeamNames"].asString()) : std::vector<std::string>{};
}

bool WorldCupContestQuizManager::holdsGame() const {
    return hasEightTeams(_gam);
}

int WorldCupContestQuizManager::placeOf(int team) const {
    // An empty place also holds -1, so without this check a negative team would be found in the
    // first empty place.
    if (team < 0) return 0;
    if (_Fir == team) return 1;
    if (_Sec == team) return 2;
    if (_Thi == team) return 3;
    return 0;
}

int& WorldCupContestQuizManager::place(int p) {
    // A number outside 1 to 3 gets this spare slot. It is set back to -1 on each call, so what was
    // written to it is lost and a read gives an empty place.
    static int none = -1;
    none = -1;
    return p == 1 ? _Fir : p == 2 ? _Sec : p == 3 ? _Thi : none;
}

void WorldCupContestQuizManager::choose(int team) {
    // -1 is let through as the way to empty a place, and an index outside the eight teams empties
    // it too. With no place being picked, the store lands in place()'s spare slot.
    if (team < -1 || team >= kTeams) team = -1;
    place(_winSelect) = team;
}

void WorldCupContestQuizManager::sendWorldCupGuessInfo() {
    if (NetManager::worldCupContestQuizService)
        NetManager::worldCupContestQuizService->requestsShowGuessWorldCupInfo(
            ServiceManager::Reply(this, &WorldCupContestQuizManager::onInfo));
}

void WorldCupContestQuizManager::onInfo(const Value& reply) {
    const Value& rsp = reply["rsp"];
    const Value& gam = rsp["gam"];
    // A game that cannot be played (none, or not eight teams) is no game: the held one goes too.
    if (isEmptyGame(gam) || !hasEightTeams(gam)) {
        _gam = Value();
        Alert::show(LanguageBag::getWords(kNoGame), Callback<>::bind(this, [this] {
                        if (gm.viewManager) gm.viewManager->openView(UIType::ACTIVITY_CENTER);
                    }));
        return;
    }
    // Stored before the event goes out, because the quiz screen's handler reads _gam and not the
    // payload.
    _gam = gam;
    EventDrive::doEvent(GUESS_INFO, EventPayload(_gam));
    // With a total of zero or none at all no event is sent, and the screen keeps the pool figure
    // it has.
    if (rsp["total"].asNumber() > 0) EventDrive::doEvent(POOL_PUSH_NUM, EventPayload(rsp["total"].asInt64()));
}

// The checks run from the game to the places, the number of units, the coupons and the service,
// and the first failure ends the call. True means that the request was sent, not that the server
// took the stake.
bool WorldCupContestQuizManager::sendAddGuessWorldCupInfo(int num) {
    if (!holdsGame()) {
        UpClew::addClew(LanguageBag::getWords(kNoGameToStake));
        return false;
    }
    const int places[3] = {_Fir, _Sec, _Thi};
    for (int p = 0; p < 3; ++p) {
        // The first unfilled place is the one named to the player. The range check also keeps the
        // three lookups in ids below within its eight entries.
        if (places[p] < 0 || places[p] >= kTeams) {
            UpClew::addClew(LanguageBag::getWords(kPlaceMissing, {Value(LanguageBag::getWords(kPlaceNames[p]))}));
            return false;
        }
    }
    if (num < 1) return false;
    const auto ids = teamIds();
    // The price is 10 coupons a unit, so 3 units are checked as 30.
    if (!gm.playerManager || !gm.playerManager->judgeFK(num * 10)) return false;
    if (!NetManager::worldCupContestQuizService) return false;
    NetManager::worldCupContestQuizService->requestsAddGuessWorldCupInfo(
        ServiceManager::Reply(this, &WorldCupContestQuizManager::onStaked), _gam["gameId"], Value(num),
        Value(ids[static_cast<std::size_t>(_Fir)]), Value(ids[static_cast<std::size_t>(_Sec)]),
        Value(ids[static_cast<std::size_t>(_Thi)]));
    return true;
}

void WorldCupContestQuizManager::onStaked(const Value&) {
    UpClew::addClew(LanguageBag::getWords(kStaked));
}

void WorldCupContestQuizManager::sendShowGuessWorldCupHistory() {
    if (NetManager::worldCupContestQuizService)
        NetManager::worldCupContestQuizService->requestsShowGuessWorldCupHistory(
            ServiceManager::Reply(this, &WorldCupContestQuizManager::onHistory));
}

void WorldCupContestQuizManager::onHistory(const Value& reply) {
    std::vector<Value> bets(reply["rsp"]["list"].elements().begin(), reply["rsp"]["list"].elements().end());
    // Orders by the award state as text, which puts "0", the state that offersClaim accepts,
    // before "1". The sort is stable, so bets in the same state stay in the order the server sent.
    std::stable_sort(bets.begin(), bets.end(), [](const Value& a, const Value& b) {
        return a["awardState"].asString() < b["awardState"].asString();
    });
    EventDrive::doEvent(QUIZ_HIST_LIST, EventPayload(std::move(bets)));
}

void WorldCupContestQuizManager::sendGetAward(const Value& betId, int num) {
    // Without a held game there is nothing to claim against.
    if (!holdsGame() || !NetManager::worldCupContestQuizService) return;
    // onAward works out the consolation from this number, so it is set before the request goes
    // out.
    claimNum_ = num;
    NetManager::worldCupContestQuizService->requestsGetGuessWorldCupAward(
        ServiceManager::Reply(this, &WorldCupContestQuizManager::onAward), betId, _gam["gameId"]);
}

void WorldCupContestQuizManager::onAward(const Value& reply) {
    const Value& reward = reply["rsp"]["reward"];
    // A reward that is null or "0" counts as none. The message then names 1000 for each unit
    // staked, so 3 units give 3000; the product is made in 64 bits.
    if (!reward.isNull() && reward.asString() != "0")
        UpClew::addClew(LanguageBag::getWords(kBetAward, {reward}));
    else
        UpClew::addClew(LanguageBag::getWords(kBetConsolation, {Value(std::int64_t{claimNum_} * 1000)}));
    // The claimed row changes through this new list, not by an edit in the view.
    sendShowGuessWorldCupHistory();
}

int WorldCupContestQuizManager::stakeLimit(std::int64_t coupons) {
    // 5000 coupons allow 500 units, while 250 would allow 25 and are raised to 99; a negative
    // balance counts as 0. The bar can thus go beyond what the club can pay, and the coupon check
    // on staking has the last word.
    return static_cast<int>(std::max<std::int64_t>(99, std::max<std::int64_t>(coupons, 0) / 10));
}

std::string WorldCupContestQuizManager::countdown(std::int64_t endMs, std::int64_t nowMs, bool ended) {
    if (ended || nowMs >= endMs) return "00:00:00";
    // Part seconds are dropped: 3,725,900 ms left is 3725 s, shown as 01:02:05. In the last second
    // the text is already 00:00:00 although the end has not come. Hours do not wrap into days, so
    // 90,000 s reads 25:00:00.
    const std::int64_t r = (endMs - nowMs) / 1000;
    return DateUtil::to2string(r / 3600) + ":" + DateUtil::to2string(r / 60 % 60) + ":" + DateUtil::to2string(r % 60);
}

bool WorldCupContestQuizManager::offersClaim(int awardState) const {
    // Any state but running counts as settled here, and an award state of 0 means that the bet is
    // still unclaimed.
    return holdsGame() && _gam["state"].asInt() != STATE_RUNNING && awardState == 0;
}

}  // namespace dugout
