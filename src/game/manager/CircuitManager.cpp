/*
 * Keeps the club's career progress and answers the screens that show it. Login fills the star
 * summaries, the stage table and the first clears; later pushes go through the merge handlers, and
 * events tell the screens to read the fields again. Requests, views and dialogs leave through the
 * ports, several of which may be unset, so most methods do nothing when a port or the club's
 * statistics are absent. The stamina display is a small state machine: binding it fills the texts,
 * and a one-second tick runs while points are still coming back.
 */
#include "game/manager/CircuitManager.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/manager/TimerManager.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/net/NetManager.h"
#include "game/utils/StringUtil.h"
#include "platform/text/TextField.h"
#include "services/RecordMerge.h"

// GCC 12 takes the std::variant inside a temporary Value for uninitialised when it builds the parameters.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace dugout {

namespace {

constexpr std::string_view kTimerSecond = TimerManager::SECOND;
constexpr std::string_view kMaxText = "max";
// The index of a league type's third crown threshold in the crown table.
int thirdCrown(int type) {
    // Each type owns three consecutive thresholds, so type 1 reads index 2 and type 2 reads index
    // 5. Type 0 or below would wrap to a huge unsigned index, which is why the type is tested
    // before the table is read; a type outside the table gives 0.
    const std::size_t i = static_cast<std::size_t>(type - 1) * 3 + 2;
    return type >= 1 && i < Circuit::circuitCrowns.size() ? Circuit::circuitCrowns[i] : 0;
}

}  // namespace

CircuitManager::Send CircuitManager::serverSend() {
    return [](std::string_view serviceId, Value params, Reply reply) {
        if (NetManager::serviceManager) NetManager::serviceManager->invoke(serviceId, std::move(params), reply);
    };
}

CircuitManager::OpenView CircuitManager::viewOpener() {
    return [](int viewId, bool closeOther) {
        if (auto& views = GameManager::getInstance().viewManager) views->openView(viewId, closeOther);
    };
}

// Only the ports with a general implementation are filled here. Until teamStat is wired, stat()
// gives null and whatever depends on the club's progress stays idle.
CircuitManager::CircuitManager() {
    ports.send = serverSend();
    ports.openView = viewOpener();
    ports.serverTime = [] { return Core::getServerTime(); };
    ports.powerRecoverMinutes = [] { return ConfigCofObj::getPowerRecoverTime(); };
}

void CircuitManager::send(std::string_view serviceId, Value params, std::function<void(const Value&)> onReply) {
    if (!ports.send) return;
    // A reply that comes after the manager is gone is dropped with the callback.
    ports.send(serviceId, std::move(params), Reply::bind(this, std::move(onReply)));
}

// Replaces the summaries as a whole, the last entry winning when a type is repeated. Even an empty
// list leaves the map present, and its presence is what lets later star pushes through.
void CircuitManager::receiveCircuitInfos(const Value& list) {
    std::map<int, CircuitInfo> infos;
    for (const auto& e : list.elements()) {
        CircuitInfo info = CircuitInfo::getData(e);
        infos[info.type] = info;
    }
    circuitInfos = std::move(infos);
}

// Entries with a teamId of 0 are left out of the stage table. The new table is in place before the
// first clears are announced, so a listener to that event already finds the new stages.
void CircuitManager::receiveCircuitData(const Value& rsp) {
    std::map<int, std::shared_ptr<Circuit>> table;
    for (const auto& e : rsp["list"].elements()) {
        auto c = Circuit::getData(e);
        if (c->teamId != 0) table[c->circuitId] = c;
    }
    circuitData = std::move(table);
    firstCircuitUpdated(rsp["firstlist"]);
}

void CircuitManager::registerMerges() {
    // The handlers hold the manager weakly, so registering them does not keep it alive, and a push
    // that arrives after it is gone changes nothing.
    std::weak_ptr<CircuitManager> self = sharedFrom(this);
    RecordMerge::set("CircuitService.circuitInfosUpdated", [self](const Value& payload) {
        auto m = self.lock();
        // Without the summaries (before login) the push is ignored: false tells the proxy to raise nothing.
        if (!m || !m->circuitInfos) return EventPayload(false);
        m->mergeCircuitInfos(payload);
        return EventPayload{};
    });
    RecordMerge::set("CircuitService.circuitFirstsUpdated", [self](const Value& payload) {
        if (auto m = self.lock()) m->mergeFirsts(payload);
        return EventPayload{};
    });
}

void CircuitManager::circuitInfosUpdated(const Value& list) {
    if (!circuitInfos) return;
    mergeCircuitInfos(list);
    EventDrive::doEvent(UPDATE_DATAINFO);
}

// Adds or replaces the types named in the list and leaves the others as they were, so a push may
// carry a single type.
void CircuitManager::mergeCircuitInfos(const Value& list) {
    if (!circuitInfos) return;
    for (const auto& e : list.elements()) {
        CircuitInfo next = CircuitInfo::getData(e);
        auto it = circuitInfos->find(next.type);
        // A type seen for the first time has no earlier star count to compare with, so it is
        // stored without raising the share prompt.
        if (it == circuitInfos->end()) {
            (*circuitInfos)[next.type] = next;
            continue;
        }
        // The share prompt follows the match that lands exactly on a league's third crown.
        const int crown = thirdCrown(next.type);
        // The old count must still be in the map here, so the record is overwritten only
        // afterwards. With a threshold of 30, going from 29 to 30 sets the prompt, while 30 to 30
        // or 29 to 31 does not.
        if (next.type >= 1 && next.type <= 5 && it->second.star < crown && next.star == crown)
            showShareType = next.type;
        it->second = next;
    }
}

void CircuitManager::firstCircuitUpdated(const Value& list) {
    mergeFirsts(list);
    EventDrive::doEvent(UPDATE_DATA_FIRST);
}

// Unlike the star merge this replaces the whole map: a stage missing from the list loses its
// first-clear record.
void CircuitManager::mergeFirsts(const Value& list) {
    std::map<int, FirstTeamCircuit> firsts;
    for (const auto& e : list.elements()) {
        FirstTeamCircuit f = FirstTeamCircuit::getData(e);
        firsts[f.circuitId] = f;
    }
    firstCircuitData = std::move(firsts);
}

void CircuitManager::inCircuitByType(int type, int circuitId) {
    // The selection is stored before the view opens, so that code running during the opening,
    // getCircuitData included, already sees the new type. An id of 0 means that no particular
    // stage was asked for.
    curNeedShowCircuitId = circuitId;
    curCircuitType = type;
    if (ports.openView) ports.openView(VIEW_STAGE_LIST, true);
}

void CircuitManager::inCircuitById(int circuitId) {
    // Every group is lowered to the league frontier, as links from tasks and coaches expect.
    if (const TeamStat* s = stat(); s && circuitId > s->circuitSchedule) circuitId = s->circuitSchedule;
    // The lookup is exact, with no step back to a lower stage as in getCurrentCircuit, so an id
    // without a stage opens nothing.
    auto it = circuitData.find(circuitId);
    if (it == circuitData.end() || !it->second) return;
    inCircuitByType(it->second->circuitType, circuitId);
}

void CircuitManager::getCircuitData() {
    Value params = Value::object();
    params.set("leagueType", curCircuitType);
    send("CircuitService.queryListByType", std::move(params), [this](const Value& r) {
        std::map<int, TeamCircuit> records;
        for (const auto& e : r["rsp"]["list"].elements()) {
            TeamCircuit c = TeamCircuit::getData(e);
            records[c.circuitId] = c;
        }
        // The records of the previously shown type are dropped in one step, before the event, so
        // listeners never see two types mixed.
        curCircuitData = std::move(records);
        EventDrive::doEvent(UPDATE_DATA);
    });
}

void CircuitManager::showCurCircuit() {
    const TeamStat* s = stat();
    if (!s) return;
    if (auto c = getCurrentCircuit(s->circuitSchedule)) inCircuitByType(c->circuitType);
}

// Finds the stage with the highest id not above the one given, stepping back over gaps and null
// entries. With stages 1, 2 and 5, id 4 gives stage 2. Ids below 1 are never returned, and null
// means that nothing fits.
std::shared_ptr<Circuit> CircuitManager::getCurrentCircuit(int circuitId) const {
    if (circuitId < 1) return nullptr;
    auto it = circuitData.upper_bound(circuitId);
    while (it != circuitData.begin()) {
        --it;
        if (it->first < 1) break;
        if (it->second) return it->second;
    }
    return nullptr;
}

// ---- stamina display -------------------------------------------------------------------------------

void CircuitManager::handlerPower(const std::shared_ptr<TextField>& powerText,
                                  const std::shared_ptr<TextField>& maxText,
                                  const std::shared_ptr<TextField>& timeText) {
    auto oldPower = powerText_.lock();
    auto oldTime = timeText_.lock();
    // An earlier display is taken off its parent only when both of its texts are still alive and
    // at least one differs from the new pair. Binding the same pair again therefore refreshes it
    // without removing it.
    if (oldPower && oldTime && (oldPower != powerText || oldTime != timeText)) {
        oldPower->removeFromParent();
        oldTime->removeFromParent();
    }
    stopTicker();
    powerText_ = powerText;
    timeText_ = timeText;
    const TeamStat* s = stat();
    if (!s) return;
    if (powerText) powerText->setText(std::to_string(s->power));
    // The maximum is written once at binding and its text is not kept, so the tick updates only
    // the stamina and the countdown.
    if (maxText) maxText->setText("/" + std::to_string(s->maxPower));
    // The first fill decides whether a tick is needed: a full display, or one without a recovery
    // period, never registers for the timer.
    if (refreshPower()) startTicker();
}

bool CircuitManager::refreshPower() {
    auto power = powerText_.lock();
    auto time = timeText_.lock();
    const TeamStat* s = stat();
    if (!power || !time || !s) return false;
    // The widening to 64 bits comes before the multiplication, so a long period in milliseconds
    // cannot overflow an int.
    const std::int64_t period = static_cast<std::int64_t>(ports.powerRecoverMinutes()) * 60 * 1000;
    if (period <= 0) {
        // Without a recovery period nothing comes back: the stored stamina stands.
        power->setText(std::to_string(s->power));
        time->setText(s->power >= s->maxPower ? std::string(kMaxText) : std::string());
        return false;
    }
    // Adding one period to the distance from the due time counts from the start of the current
    // wait. With a period of 300000, 60000 before the due time gives 240000 elapsed, no point
    // regained and 60000 left; 30000 after it gives 330000, one point and 270000 left.
    const std::int64_t elapsed = ports.serverTime() - s->nextRecoverPowertime + period;
    const std::int64_t regained = elapsed / period;
    // The stored stamina is not changed here; the regained points exist only in the shown number.
    // With 98 stored, 5 regained and a maximum of 100 the text reads 100, while a stored 130 stays
    // 130.
    if (s->power + regained >= s->maxPower) {
        // Stamina above the maximum (from fills and gifts) is shown as it is and does not grow.
        power->setText(std::to_string(std::max(s->power, s->maxPower)));
        time->setText(std::string(kMaxText));
        return false;
    }
    power->setText(std::to_string(s->power + regained));
    // The wait for the next point, P - (E mod P) with the remainder taken toward zero as the count is: before
    // the due time (E below P) it is the time left to it, however far away the server set it.
    time->setText(StringUtil::getTimeHMS(period - elapsed % period, false));
    return true;
}

void CircuitManager::changeTime(const EventPayload&) {
    if (powerText_.expired() || timeText_.expired()) return;
    if (!refreshPower()) stopTicker();
}

// The flag keeps the timer registration single, however often a display is bound. stopTicker must
// name the same object and method to take it off again.
void CircuitManager::startTicker() {
    if (ticking_) return;
    ticking_ = true;
    EventDrive::registerEvent(kTimerSecond, EventHandler(this, &CircuitManager::changeTime));
}

void CircuitManager::stopTicker() {
    if (!ticking_) return;
    ticking_ = false;
    EventDrive::removeEvent(kTimerSecond, EventHandler(this, &CircuitManager::changeTime));
}

void CircuitManager::unbindPower() {
    stopTicker();
    powerText_.reset();
    timeText_.reset();
}

// Passing null skips the ownership test and unbinds whatever display is bound.
void CircuitManager::closeShowPower(const TextField* powerText) {
    // A screen that closes after its successor has bound the display must leave that binding alone.
    if (powerText && powerText_.lock().get() != powerText) return;
    unbindPower();
}

// ---- full-star card flips ---------------------------------------------------------------------------

void CircuitManager::getCircuitFanpaiReward(int type) {
    fanpai(Circuit::GAME_CIRCUIT_MODE_NORMAL, type);
}

void CircuitManager::getFBFanpaiReward(int type) {
    fanpai(Circuit::GAME_CIRCUIT_MODE_FB, type);
}

void CircuitManager::fanpai(int mode, int type) {
    // The stage with the highest id of the mode and type stands for the whole league in the
    // request. No match leaves 0, and nothing is sent.
    int last = 0;
    for (const auto& [id, c] : circuitData) {
        if (c && c->circuitMode == mode && c->circuitType == type) last = std::max(last, id);
    }
    if (last == 0) return;
    Value params = Value::object();
    params.set("circuitId", last);
    send("CircuitService.queryFullStarAward", std::move(params), [this, last](const Value& r) {
        const Value& cards = r["rsp"]["halfPass"];
        // A reply without cards opens no screen, so asking for a reward that is not there ends
        // silently.
        if (!cards.isArray() || cards.empty() || !ports.showFanPai) return;
        Value shown = Value::array();
        for (std::size_t i = 0; i < cards.size() && i < MAX_FANPAI_CARDS; ++i) shown.push(cards[i]);
        ports.showFanPai(shown, last);
    });
}

// ---- new league ------------------------------------------------------------------------------------

int CircuitManager::isOpenNewCircuit() {
    const TeamStat* s = stat();
    if (!s) return 0;
    auto c = getCurrentCircuit(s->circuitSchedule);
    // Stages of other modes do not count as a league change and leave the remembered type alone.
    if (!c || c->circuitMode != Circuit::GAME_CIRCUIT_MODE_NORMAL) return 0;
    // The first check after start only remembers where the club stands.
    if (circuitScheduleType == 0) {
        circuitScheduleType = c->circuitType;
        return 0;
    }
    // With league 2 remembered and the club now in 3 this gives 3, and keeps giving it until
    // openNewCircuit stores the new type. Standing in the same or a lower league gives 0.
    return c->circuitType > circuitScheduleType ? c->circuitType : 0;
}

void CircuitManager::openNewCircuit() {
    const int type = isOpenNewCircuit();
    if (type <= 0) return;
    if (ports.openView) ports.openView(VIEW_NEW_CIRCUIT, false);
    // Remembering the type is what makes the announcement happen once. A club that moved up two
    // leagues between checks gets one screen, for the higher one.
    circuitScheduleType = type;
}

// ---- reward players of the first league -------------------------------------------------------------

bool CircuitManager::isRewardDue(int kind) const {
    const TeamStat* s = stat();
    if (!s) return false;
    const int last = Circuit::getLastCircuitId(Circuit::GAME_CIRCUIT_MODE_NORMAL, Circuit::GAME_CIRCUIT_FAJIA);
    // Kind 1 is held in bit 0 and kind 2 in bit 1, so a status of 2 means that domination is
    // claimed and clearing is not.
    const bool claimed = ((s->circuitRewardStatus >> (kind - 1)) & 1) != 0;
    if (claimed) return false;
    // The schedule must lie beyond the last stage: standing on that stage does not yet count as
    // clearing the league.
    if (kind == REWARD_CLEARING) return s->circuitSchedule > last;
    if (!circuitInfos) return false;
    auto it = circuitInfos->find(Circuit::GAME_CIRCUIT_FAJIA);
    return it != circuitInfos->end() && it->second.star >= thirdCrown(Circuit::GAME_CIRCUIT_FAJIA);
}

// Opens the dialog for one kind and gives false when nothing opened. After a claim is answered it
// tries the other kind; the chain ends because isRewardDue refuses a kind whose bit is set.
bool CircuitManager::offerReward(int kind) {
    if (!isRewardDue(kind) || !ports.showRewardPlayer) return false;
    const int last = Circuit::getLastCircuitId(Circuit::GAME_CIRCUIT_MODE_NORMAL, Circuit::GAME_CIRCUIT_FAJIA);
    auto it = circuitData.find(last);
    if (it == circuitData.end() || !it->second) return false;
    const auto& players = it->second->rewardPlayers;
    const std::size_t index = kind == REWARD_CLEARING ? 0 : 1;
    if (index >= players.size()) return false;
    return ports.showRewardPlayer(players[index], kind, [this, last, kind] {
        Value params = Value::object();
        params.set("circuitId", last);
        params.set("type", kind);
        send("CircuitService.getCircuitReward", std::move(params), [this, kind](const Value&) {
            // The server has set the claimed bit by its statistics push before it answers.
            offerReward(kind == REWARD_CLEARING ? REWARD_DOMINATION : REWARD_CLEARING);
        });
    });
}

void CircuitManager::receiveReward() {
    // Clearing goes first when both are due. Domination is passed on unchecked, since offerReward
    // tests it again and opens nothing when it is not due.
    offerReward(isRewardDue(REWARD_CLEARING) ? REWARD_CLEARING : REWARD_DOMINATION);
}

void CircuitManager::destroy() {
    unbindPower();
    // Dropping the summaries makes star pushes ignored again until the next login snapshot.
    circuitInfos.reset();
    firstCircuitData.clear();
    Circuit::clearData();
    // What waits to pop up belongs to the club that left, not to the next one on this device.
    showShareType = 0;
    circuitScheduleType = 0;
}

}  // namespace dugout

#pragma GCC diagnostic pop
