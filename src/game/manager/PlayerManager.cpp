/*
 * Holds the club's records during a session and answers questions about them. Login fills the
 * lists, and later server entries are applied to them one by one, with events telling the views
 * what changed. The purchase methods check a balance, put up an offer and send a request when the
 * player accepts; coins and coupons are compared here but never deducted. Everything outward goes
 * through `ports`, where an unset port mostly means that nothing happens. Offer and reply
 * callbacks hold a plain `this`, so the manager must outlive them.
 */
#include "game/manager/PlayerManager.h"

#include <algorithm>
#include <set>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/gameConfigData/VipCofData.h"
#include "game/manager/StartViewManger.h"

namespace dugout {

using DataModules::TeamPlayer;

namespace {

// Keys into the language table. The values passed to words() must come in the order in which the
// text's placeholders expect them.
constexpr TextId kNotEnoughCoins{100350};
constexpr TextId kGetCoins{100351};
constexpr TextId kNotEnoughCoupons{100353};
constexpr TextId kRecharge{100354};
constexpr TextId kCancel{100355};
constexpr TextId kNotEnoughTactics{100356};
constexpr TextId kStaminaForMatch{100360};
constexpr TextId kFillStamina{100361};
constexpr TextId kRefillsLeft{50000310};
constexpr TextId kNoRefillsLeft{50000311};
constexpr TextId kFreeRefill{50010111};
constexpr TextId kTakeFreeRefill{50010112};
constexpr TextId kLater{50010113};
constexpr TextId kSalaryCapForCoupons{50010109};
constexpr TextId kSalaryCapForCoins{50010110};
constexpr TextId kBenchBought{50000194};
constexpr TextId kBuyBench{50000195};
constexpr TextId kNoBench{50000196};
// In coupons: three places cost 30.
constexpr int kCouponsPerBenchPlace = 10;

// A text with its placeholders filled from the values given.
template <class... A>
std::string words(TextId id, const A&... values) {
    // The fold below appends from left to right, so the arguments keep the order of the call; with
    // none given the list stays empty.
    std::vector<Value> args;
    (args.emplace_back(values), ...);
    return LanguageBag::getWords(id, args);
}

}  // namespace

PlayerManager::PlayerManager() = default;

void PlayerManager::toast(const std::string& text) const {
    if (ports.toast) ports.toast(text);
}

void PlayerManager::alert(Offer offer) const {
    if (ports.alert) ports.alert(std::move(offer));
}

// With no send port the request is dropped and `reply` never runs.
void PlayerManager::send(std::string_view serviceId, Value params, std::function<void(const Value&)> reply) const {
    if (ports.send) ports.send(serviceId, std::move(params), std::move(reply));
}

bool PlayerManager::isExperienceCard(const TeamPlayer& card) const {
    auto p = card.player();
    // A card for which player() gives nothing counts as an ordinary one, and so takes up an
    // ordinary bench place.
    return p && p->type == Player::TYPE_EXP;
}

void PlayerManager::receiveLogin(const Value& info, const Value& timerServices) {
    // The records live for the whole process and are overwritten member by member: what the snapshot
    // leaves out keeps its value.
    DataModules::Team::reset(*team, info["team"]);
    TeamStat::reset(*teamStat, info["stat"]);
    isFirst = info["first"].asBool();
    gameTip = GameTip::getData(info["gameTip"]);
    // The lists, unlike the two records above, are rebuilt from nothing. Card and chip pointers
    // kept from before a login are no longer in the lists, so later updates do not reach them.
    teamTimeServices.clear();
    for (const auto& ts : timerServices.elements()) {
        auto service = TeamTimerService::getData(ts);
        // Keyed by service id: if an id comes twice, the later entry wins.
        teamTimeServices[service.serviceId] = service;
    }
    teamPlayerList.clear();
    for (const auto& card : info["playerList"].elements()) teamPlayerList.push_back(TeamPlayer::getData(card));
    playerChipList.clear();
    for (const auto& chip : info["playerChipList"].elements()) {
        playerChipList.push_back(std::make_shared<PlayerChip>(PlayerChip::creatPlayerChip(chip)));
    }
}

// Tells whether the club has the coins at this moment; a balance equal to `need` is enough. False
// also covers the case where an offer was put up, so the caller has to stop and let the player try
// again.
bool PlayerManager::judgeFP(int need, bool clew) {
    if (team->fp >= need) return true;
    if (!clew) return false;
    std::string text = words(kNotEnoughCoins, need);
    // When the player has silenced this kind of alert, the shortage is still told, but as a toast
    // without the way to the shop.
    if (ports.isMuted && ports.isMuted(ALERT_KIND_COINS)) {
        toast(text);
    } else {
        alert({text, words(kGetCoins), words(kCancel), ALERT_KIND_COINS, [this] {
                   if (ports.openShop) ports.openShop(PROP_COIN_PACK);
               }});
    }
    return false;
}

bool PlayerManager::judgeFK(int need, bool clew) {
    if (team->fk >= need) return true;
    if (clew) {
        alert({words(kNotEnoughCoupons, need), words(kRecharge), words(kCancel), 0, [this] {
                   if (ports.recharge) ports.recharge();
               }});
    }
    return false;
}

// Stamina is worked out for the server's present time rather than read as a stored number. On a
// shortage the caller's callback travels with the refill request, so the interrupted action can go
// on after the reply.
bool PlayerManager::judgePower(int need, bool clew, std::function<void(const Value&)> buySucess) {
    if (teamStat->currentPower(Core::getServerTime()) >= need) return true;
    if (clew) buyPower(need, std::move(buySucess));
    return false;
}

bool PlayerManager::judgeTacticalIntegral(int need, bool clew) {
    if (team->tacticalIntegral >= need) return true;
    if (clew) toast(words(kNotEnoughTactics, need));
    return false;
}

void PlayerManager::buyPower(int need, std::function<void(const Value&)> buySucess) {
    // Priced for the next refill, hence the count of today's refills plus one.
    const int cost = ConfigCofObj::getBuyPowerFK(teamStat->dailyFillPowerCount + 1);
    const int free = ConfigCofObj::getFreeTimes();
    auto vip = VipCofData::get(team->vip);
    const int allowed = (vip ? vip->dailyFillFbCount : 0) + (team->BrioVip ? 1 : 0);
    // With a VIP row granting 3 refills, BrioVip set and 2 already used, 3 + 1 - 2 leaves 2.
    // Without a VIP row the base is 0.
    const int left = allowed - teamStat->dailyFillPowerCount;
    // Price and remaining count are captured as they stand when the offer is built; the coupon
    // balance is judged only when the player accepts.
    auto fill = [this, cost, left, buySucess] {
        // The offer is shown even with no refills left, and the refusal comes here, on acceptance.
        // A free refill takes the same path, so it too needs a remaining place in the daily
        // allowance.
        if (cost == -1 || left < 1) {
            toast(words(kNoRefillsLeft));
            return;
        }
        if (judgeFK(cost)) send("TeamService.fillFullPower", Value::object(), buySucess);
    };
    if (cost == 0) {
        // Shows the free refills left out of the total: with 3 free and 1 used it ends in "2/3".
        std::string text =
            words(kFreeRefill) + std::to_string(free - teamStat->dailyFillPowerCount) + "/" + std::to_string(free);
        alert({text, words(kTakeFreeRefill), words(kLater), 0, fill});
        return;
    }
    // A `need` of 0 means that no particular match asked for the stamina, so the text names the
    // price alone.
    std::string text =
        need == 0 ? "需要花费" + std::to_string(cost) + "点券补满体力。" : words(kStaminaForMatch, need, cost);
    alert({text + words(kRefillsLeft, left), words(kFillStamina), words(kCancel), 0, fill});
}

// True means that an offer was put up, not that the cap was raised; false means that there is
// nothing to sell.
bool PlayerManager::buySalaryCap(const std::string& preTips) {
    const Value& setting = ConfigCofObj::getBuySalaryCap();
    if (setting.isNull()) return false;
    const int n = team->selfSalaryCapCount;
    const Value& prices = setting["salaryCost"];
    // The number of purchases made is the index of the next price. With three prices, counts 0 to
    // 2 find one and a count of 3 ends the sale.
    if (n < 0 || static_cast<std::size_t>(n) >= prices.size()) return false;
    const int need = prices[static_cast<std::size_t>(n)].asInt();
    const int add = setting["addSalary"].asInt();
    // The first purchase is paid in coins, every later one in coupons.
    const bool coins = n == 0;
    std::string text = words(coins ? kSalaryCapForCoins : kSalaryCapForCoupons, preTips, need, add);
    alert({text, "", "", 0, [this, coins, need] {
               // The balance is checked on acceptance, in the same currency that the text named.
               if (coins ? judgeFP(need) : judgeFK(need)) send("TeamService.addSelfSalary", Value::object());
           }});
    return true;
}

void PlayerManager::buySubPostion(int type, int buynum) {
    const int held = type == 1 ? team->substituteCount : team->babyMaxCount;
    // Cuts the request down to the room left under the limit, before the price is worked out. If
    // the limit were 60, a club holding 57 and asking for 5 would be offered 3 places for 30
    // coupons.
    buynum = std::min(buynum, MAX_SUBSTITUTE - held);
    // At the limit, or for a request of zero or less, nothing is shown.
    if (buynum < 1) return;
    const int cost = buynum * kCouponsPerBenchPlace;
    std::string text = "花费" + std::to_string(cost) + "点券购买" + std::to_string(buynum) + "个候补席";
    alert({text, words(kBuyBench), words(kNoBench), 0, [this, cost, buynum, type] {
               if (!judgeFK(cost)) return;
               Value params;
               params.set("count", buynum);
               params.set("type", type);
               send("TeamService.expandSubstitute", std::move(params),
                    [this](const Value&) { toast(words(kBenchBought)); });
           }});
}

// Applies one server entry to the card list and returns the card concerned. An unknown update
// type, or a change or removal of a card not held, returns null and raises no event. A held card
// is changed in place, so views that keep its pointer see the new values.
std::shared_ptr<TeamPlayer> PlayerManager::updateTeamPlayer(const Value& entry) {
    const int kind = entry["updateType"].asInt();
    const int id = entry["id"].asInt();
    auto it = std::find_if(teamPlayerList.begin(), teamPlayerList.end(), [id](const auto& c) { return c->id == id; });
    std::shared_ptr<TeamPlayer> card;
    if (kind == DataModules::Team::UPDATETYPE_REMOVE || kind == DataModules::Team::UPDATETYPE_UPDATE) {
        if (it == teamPlayerList.end()) return nullptr;
        card = *it;
        if (kind == DataModules::Team::UPDATETYPE_REMOVE) {
            // Marked before it leaves the list, so listeners can tell a removal from the card
            // itself; `card` keeps the object alive after the erase.
            card->updateType = DataModules::Team::UPDATETYPE_REMOVE;
            teamPlayerList.erase(it);
        } else {
            TeamPlayer::reset(*card, entry);
        }
    } else if (kind == DataModules::Team::UPDATETYPE_ADD) {
        // An addition for an id already held refreshes that card, which keeps ids from doubling in
        // the list.
        if (it != teamPlayerList.end()) {
            card = *it;
            TeamPlayer::reset(*card, entry);
        } else {
            card = TeamPlayer::getData(entry);
            teamPlayerList.push_back(card);
            // A top card waits for its share offer among the pop-ups after login.
            if (auto& popups = gm.startViewManger) popups->noteNewCard(card);
        }
    } else {
        return nullptr;
    }
    // Raised after the list has changed, so a listener that reads it finds the new state.
    EventDrive::doEvent(UPDATE_Player, card);
    return card;
}

void PlayerManager::updatePlayerChips(const Value& chips) {
    for (const auto& chip : chips.elements()) {
        if (!chip.isNull()) updatePlayerChip(chip);
    }
    // Comes once after the whole batch, even an empty one, in addition to the events of the single
    // stacks.
    EventDrive::doEvent(UPDATE_CHIPS);
}

// Applies one chip entry. UPDATE_CHIP carries the stack itself, while FLAY_CHIPS carries a
// separate object whose count is the number gained. Changes and removals find their stack by
// footballer, and do nothing if the club has none.
void PlayerManager::updatePlayerChip(const Value& entry) {
    const int kind = entry["updateType"].asInt();
    PlayerChip sent = PlayerChip::creatPlayerChip(entry);
    if (kind == DataModules::Team::UPDATETYPE_ADD) {
        auto stack = std::make_shared<PlayerChip>(sent);
        playerChipList.push_back(stack);
        EventDrive::doEvent(UPDATE_CHIP, stack);
        EventDrive::doEvent(FLAY_CHIPS, std::make_shared<PlayerChip>(sent));  // a copy: the stack moves on
        return;
    }
    if (kind != DataModules::Team::UPDATETYPE_REMOVE && kind != DataModules::Team::UPDATETYPE_UPDATE) return;
    auto it = std::find_if(playerChipList.begin(), playerChipList.end(),
                           [&](const auto& s) { return s->playerId == sent.playerId; });
    if (it == playerChipList.end()) return;
    auto stack = *it;
    if (kind == DataModules::Team::UPDATETYPE_REMOVE) {
        playerChipList.erase(it);
        EventDrive::doEvent(UPDATE_CHIP, stack);
        return;
    }
    // The entry brings the new total, not a difference: a stack of 5 updated to 8 announces a gain
    // of 3, and one going from 8 to 5 announces none. The old count must be read here, before it
    // is overwritten below.
    if (stack->count < sent.count) {
        auto gain = std::make_shared<PlayerChip>(sent);
        gain->count = sent.count - stack->count;
        EventDrive::doEvent(FLAY_CHIPS, gain);
    }
    stack->count = sent.count;
    EventDrive::doEvent(UPDATE_CHIP, stack);
}

std::shared_ptr<TeamPlayer> PlayerManager::getTeamPlayerById(int id) const {
    for (const auto& c : teamPlayerList) {
        if (c->id == id) return c;
    }
    return nullptr;
}

// Several cards can show the same footballer; the first in list order is returned. Use
// getTeamPlayerById for one particular card.
std::shared_ptr<TeamPlayer> PlayerManager::getTeamPlayerByPlayerId(int playerId) const {
    for (const auto& c : teamPlayerList) {
        if (c->playerId == playerId) return c;
    }
    return nullptr;
}

std::vector<std::shared_ptr<TeamPlayer>> PlayerManager::getCommonTeamPlayers() const {
    std::vector<std::shared_ptr<TeamPlayer>> out;
    for (const auto& c : teamPlayerList) {
        if (!isExperienceCard(*c)) out.push_back(c);
    }
    return out;
}

std::vector<std::shared_ptr<TeamPlayer>> PlayerManager::getTeamPlayerListByQuality(int quality) const {
    std::vector<std::shared_ptr<TeamPlayer>> out;
    for (const auto& c : teamPlayerList) {
        // `quality` is a lower bound, and experience cards are not left out.
        if (c->quality() >= quality) out.push_back(c);
    }
    return out;
}

std::vector<std::shared_ptr<TeamPlayer>> PlayerManager::getPitchPlayers() const {
    std::vector<std::shared_ptr<TeamPlayer>> out;
    for (const auto& c : teamPlayerList) {
        if (c->currPosition > 0) out.push_back(c);
    }
    return out;
}

std::shared_ptr<TeamPlayer> PlayerManager::getMainShowPlayer() const {
    std::shared_ptr<TeamPlayer> best;
    for (const auto& c : teamPlayerList) {
        // The strict comparison keeps the earlier card when two are equally strong. With nobody on
        // the pitch the result is null.
        if (c->currPosition > 0 && (!best || c->cap > best->cap)) best = c;
    }
    return best;
}

int PlayerManager::getTeamShootSkill() const {
    int sum = 0;
    for (const auto& c : teamPlayerList) {
        if (c->currPosition != 0) sum += c->shootSkill;
    }
    // Divides by a full eleven however many cards are placed, and drops the fraction: ten cards of
    // 70 give 700 / 11 = 63.
    return sum / 11;
}

int PlayerManager::getPlayerNullSubstitute() const {
    // Cards on the pitch count against the places as well. The result goes below zero when the
    // club holds more ordinary cards than places.
    return team->substituteCount - static_cast<int>(getCommonTeamPlayers().size());
}

int PlayerManager::getBabyNullSubstitute() const {
    int babies = static_cast<int>(std::count_if(teamPlayerList.begin(), teamPlayerList.end(),
                                                [this](const auto& c) { return isExperienceCard(*c); }));
    return team->babyMaxCount - babies;
}

std::vector<int> PlayerManager::getNullSubstituteArr() const {
    // Ordinary places first, experience places second; callers depend on this order.
    return {getPlayerNullSubstitute(), getBabyNullSubstitute()};
}

int PlayerManager::getNullSubstitute() const {
    // The smaller number is how many new cards fit whatever their kind: with 4 ordinary places and
    // 1 experience place, that is 1.
    return std::min(getPlayerNullSubstitute(), getBabyNullSubstitute());
}

std::shared_ptr<PlayerChip> PlayerManager::getAllMatchChip() const {
    for (const auto& s : playerChipList) {
        // The wildcard chips sit in the same list as the footballers' stacks, told apart by this
        // reserved id alone.
        if (s->playerId == PlayerChip::ALL_MATCH_CHIP_ID) return s;
    }
    return nullptr;
}

int PlayerManager::getAllMatchChipCount() const {
    auto s = getAllMatchChip();
    return s ? s->count : 0;
}

std::vector<std::shared_ptr<PlayerChip>> PlayerManager::getExitsAllChipsExceptAllMatchChip() const {
    std::vector<std::shared_ptr<PlayerChip>> out;
    for (const auto& s : playerChipList) {
        if (s->playerId != PlayerChip::ALL_MATCH_CHIP_ID) out.push_back(s);
    }
    return out;
}

// Counts the footballer's own chips; wildcards are not added. A stack for which player() gives
// nothing is passed over.
int PlayerManager::getPlayerChipNum(int playerId) const {
    for (const auto& s : getExitsAllChipsExceptAllMatchChip()) {
        auto p = s->player();
        if (p && p->playerId == playerId) return s->count;
    }
    return 0;
}

bool PlayerManager::isHaveCanCompositionChip() const {
    // The full wildcard count is offered to each stack on its own, so the answer is whether some
    // one stack can be composed, not how many can be together.
    const int wildcards = getAllMatchChipCount();
    auto stacks = getExitsAllChipsExceptAllMatchChip();
    // Only a stack the compose panel lists can be composed: a catalogue footballer of quality 3 or more. A
    // ready stack of a plainer footballer would light the badge over an empty ready tab.
    return std::any_of(stacks.begin(), stacks.end(), [&](const auto& s) {
        auto p = s->player();
        return p && p->quality >= Player::QUALITY_JC && s->isYijiqi(wildcards);
    });
}

// Lists the held stacks first, whatever their quality, then an empty stack for each remaining
// general footballer of sufficient quality. The empty ones are made for this call and do not join
// playerChipList, so later chip updates do not reach them; ask again after a change.
std::vector<std::shared_ptr<PlayerChip>> PlayerManager::getAllChips() const {
    auto out = getExitsAllChipsExceptAllMatchChip();
    std::set<int> held;
    for (const auto& s : out) held.insert(s->playerId);
    // A catalogue set on the manager takes precedence over the configuration table.
    const auto& catalogue = playerBaseData ? *playerBaseData : PlayerCofObj::dataHash;
    for (const auto& [id, p] : catalogue) {
        if (p->quality >= Player::QUALITY_JC && p->type == Player::TYPE_General && !held.contains(id)) {
            out.push_back(std::make_shared<PlayerChip>(PlayerChip{team->teamId, id, 0}));
        }
    }
    return out;
}

// Tells whether at least one card can be broken through now: it must allow it, the coins must
// suffice and enough material cards must be free.
bool PlayerManager::getCanBreakAndSatisfyCondtions() const {
    auto cards = teamPlayerList;  // a copy: the answer must not depend on changes made while it is worked out
    for (const auto& c : cards) {
        if (!c->canBreak() || PlayerConfigCofobj::getNeedBreakFpByQuality(c->quality()) > team->fp) continue;
        // With no port to ask, the need is 0 and the first affordable card that can break gives
        // true.
        int need = ports.breakNeedCards ? ports.breakNeedCards(*c) : 0;
        // Material is another card of the same footballer at the same break count, off the pitch
        // and of no lower quality. The candidate itself may be on the pitch: with a need of 2, one
        // fielded card and two matching ones off the pitch are enough.
        int materials = static_cast<int>(std::count_if(cards.begin(), cards.end(), [&](const auto& m) {
            return m->id != c->id && m->playerId == c->playerId && m->breakCount == c->breakCount &&
                   m->currPosition == 0 && m->quality() >= c->quality();
        }));
        if (materials >= need) return true;
    }
    return false;
}

std::shared_ptr<Practice> PlayerManager::getPractice(int id) const {
    // Null covers both a list that is not set and an id that is not in it.
    if (!practiceList) return nullptr;
    auto it = practiceList->find(id);
    return it == practiceList->end() ? nullptr : it->second;
}

std::shared_ptr<FanActivity> PlayerManager::getFanActivity(int id) const {
    if (!fanActivityList) return nullptr;
    auto it = fanActivityList->find(id);
    return it == fanActivityList->end() ? nullptr : it->second;
}

void PlayerManager::lookTeamInfo(int teamId, int viewId) {
    Value params;
    params.set("teamId", teamId);
    send("TeamService.viewTeam", std::move(params), [this, viewId](const Value& reply) {
        // The view is opened before the event is raised, so a listener it registers while opening
        // receives the reply.
        if (ports.openView) ports.openView(VIEW_TEAM_INFO);
        EventDrive::doEvent(SHOW_TEAM_INFO, reply);
        // A viewId of -1 means that the caller names no view to return to; the last open one is
        // used then, or 100 if no port can tell.
        backViewId = viewId != -1 ? viewId : ports.lastOpenViewId ? ports.lastOpenViewId() : 100;
    });
}

void PlayerManager::playLevelUpEffect(std::function<void()> callBak) {
    // The callback passes to the port if there is one; otherwise it runs at once, so a flow
    // waiting for the effect still goes on.
    if (ports.playLevelUp)
        ports.playLevelUp(std::move(callBak));
    else if (callBak)
        callBak();
}

void PlayerManager::destroy() {
    // With these unset, the practice and fan activity getters return null, and getAllChips falls
    // back to the configuration table. The team and statistics records stay in place.
    fanActivityList = nullptr;
    practiceList = nullptr;
    playerBaseData = nullptr;
    teamTimeServices.clear();
    teamPlayerList.clear();
    coachList.clear();
    curCoach.reset();
    levelUpCoach.reset();
}

}  // namespace dugout
