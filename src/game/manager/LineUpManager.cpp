/*
 * Keeps the formations in two layers: the server's records in lineupList and the working slot maps
 * in lineupPostions. openLineUpView copies the records into the working maps, the editing methods
 * change only those maps, and updateLineUpPostions sends the formations that differ and merges the
 * reply. Each card also carries its slot in currPosition, which is refreshed from the records.
 * Nearly everything here needs the global player manager with its team in place.
 */
#include "game/manager/LineUpManager.h"

#include <algorithm>
#include <string>

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/PlayerGropCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/PlayerUtile.h"
#include "game/modules/DataModules/TeamPlayer.h"

namespace dugout {

using DataModules::TeamPlayer;

LineUpManager::LineUpManager() {
    // A card asks whether a formation lists it through the records held here.
    TeamPlayer::lineupList = [this] {
        std::vector<std::shared_ptr<Lineup>> all;
        for (const auto& [type, li] : lineupList) all.push_back(li);
        return all;
    };
}

LineUpManager::~LineUpManager() {
    // The hook captures this manager, so leaving it set would let a card call into a destroyed
    // object.
    TeamPlayer::lineupList = nullptr;
}

PlayerManager& LineUpManager::players() const {
    return *gm.playerManager;
}

int LineUpManager::currentType() const {
    return players().team->currLineup;
}

// A card the club no longer holds costs 0, so a stale id in a slot does not disturb the sums.
int LineUpManager::salaryOf(int cardId) const {
    auto card = players().getTeamPlayerById(cardId);
    return card ? card->salary : 0;
}

// While `send` is unset the request is dropped and the reply never runs.
void LineUpManager::request(std::string_view serviceId, Value params, Reply reply) {
    if (send) send(serviceId, std::move(params), std::move(reply));
}

void LineUpManager::getLineups() {
    request("LineupService.getLineups", Value::object(), [this](const Value& rsp) {
        mergeLineups(rsp["lineups"]);
        // A screen that opened before the records came waits for this to draw them.
        EventDrive::doEvent(UPDATE_LINEUP);
    });
}

// Rows of other teams are skipped. A known type is refilled in place, so shared pointers to its
// record stay current. The working maps are not touched; openLineUpView has to follow where they
// should match.
void LineUpManager::mergeLineups(const Value& lineups) {
    for (const auto& obj : lineups.elements()) {
        if (obj["teamId"].asInt() != players().team->teamId) continue;
        const int type = obj["type"].asInt();
        if (auto it = lineupList.find(type); it != lineupList.end()) {
            Lineup::reset(*it->second, obj);
        } else {
            lineupList[type] = Lineup::getData(obj);
        }
    }
}

void LineUpManager::mergeUpgrade(const Value& lineup) {
    if (lineup["teamId"].asInt() != players().team->teamId) return;
    const int type = lineup["type"].asInt();
    if (auto it = lineupList.find(type); it != lineupList.end()) {
        Lineup::reset(*it->second, lineup);
        // Raised only when a held record was refilled; a type seen for the first time is stored
        // without an event.
        EventDrive::doEvent(UPLEVEL_LINEUP);
    } else {
        lineupList[type] = Lineup::getData(lineup);
    }
}

void LineUpManager::openLineUpView() {
    // Overwrites the working map of every recorded type, so edits not yet sent are lost.
    for (const auto& [type, li] : lineupList) lineupPostions[type] = li->slots();
}

// Sums the working map, unsaved edits included, whereas getLineupSalaryByType sums the server's
// record.
int LineUpManager::getCurrentSalary() const {
    auto it = lineupPostions.find(currentType());
    if (it == lineupPostions.end()) return 0;
    int sum = 0;
    for (const auto& [slot, cardId] : it->second) sum += salaryOf(cardId);
    return sum;
}

int LineUpManager::getLineupSalaryByType(int type) const {
    auto it = lineupList.find(type);
    if (it == lineupList.end()) return 0;
    int sum = 0;
    for (const auto& [slot, cardId] : it->second->slots()) sum += salaryOf(cardId);
    return sum;
}

// Fills the current formation greedily, one slot at a time, under the salary cap. Each slot's card
// is taken out of the total, the squad is searched for a better one, and the choice is added back;
// later slots still count with their present cards. With a cap of 100, a total of 90 and a slot
// card costing 20, the rest costs 70, so a candidate at 30 fits and one at 31 does not. Only the
// working map changes; nothing is sent.
void LineUpManager::autoSetPostion() {
    const int type = currentType();
    auto& slots = lineupPostions[type];
    const int cap = players().team->totalSalaryCap;
    int total = 0;
    std::vector<int> inUse;  // footballers standing in a slot, once per slot
    for (const auto& [slot, cardId] : slots) {
        if (auto card = players().getTeamPlayerById(cardId)) {
            total += card->salary;
            inUse.push_back(card->playerId);
        }
    }
    // Slots are visited by ascending number: earlier slots take the stronger cards of their role.
    for (auto& [slot, cardId] : slots) {
        auto choice = players().getTeamPlayerById(cardId);
        if (!choice) continue;  // a card no longer held keeps its slot untouched
        // Erases a single occurrence, so a footballer who also stands in another slot still blocks
        // his other cards.
        if (auto it = std::find(inUse.begin(), inUse.end(), choice->playerId); it != inUse.end()) inUse.erase(it);
        total -= choice->salary;
        const int role = Lineup::getPlayerPostionByPostion(type, slot);
        // Every card of the squad is a candidate: the bench drawer's bar on experience and coin cards
        // does not apply here.
        for (const auto& card : players().teamPlayerList) {
            if (card->position != role) continue;
            // A card out of its role gives way even to a weaker one of the right role; after that
            // only a strictly higher `cap` wins, so ties keep the earlier choice.
            if (choice->position == role && card->cap <= choice->cap) continue;
            // Compares footballers, not card ids, so a second card of someone already placed is
            // passed over.
            if (std::find(inUse.begin(), inUse.end(), card->playerId) != inUse.end()) continue;
            // When the total is over the cap from the start, the present card stays unless a
            // candidate brings the sum within it.
            if (total + card->salary > cap) continue;
            choice = card;
        }
        cardId = choice->id;
        total += choice->salary;
        inUse.push_back(choice->playerId);
    }
    EventDrive::doEvent(UPDATE_CUR_LINEUP, type);
    EventDrive::doEvent(PlayerManager::UPDATE_TEAM);
}

// Replaces whoever held the slot. The card's former slot is not cleared here; that takes
// removePlayerPostion.
void LineUpManager::updatePlayerPostion(int cardId, int slot) {
    if (slot < 1) return;
    lineupPostions[currentType()][slot] = cardId;
}

void LineUpManager::removePlayerPostion(int slot) {
    if (auto it = lineupPostions.find(currentType()); it != lineupPostions.end()) it->second.erase(slot);
}

bool LineUpManager::isAtCurrentLineUp(int cardId) const {
    auto it = lineupPostions.find(currentType());
    if (it == lineupPostions.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [cardId](const auto& entry) { return entry.first >= 1 && entry.second == cardId; });
}

// Builds one text for three formations, in type order and joined by ",,", with "{}" for one that
// has not changed. If only type 1 changed, with card 501 in slot 1 and 502 in slot 2, it reads
// {"501":1,"502":2},,{},,{}. A changed formation is sent with all its placed cards, not just the
// moved ones.
void LineUpManager::updateLineUpPostions() {
    std::string parts[Lineup::LINEUP_COUNT] = {"{}", "{}", "{}"};
    bool anyChanged = false;
    for (int type : Lineup::LINEUP) {
        auto it = lineupPostions.find(type);
        if (it == lineupPostions.end()) continue;
        auto stored = lineupList.find(type);
        std::string members;
        bool changed = false;
        for (const auto& [slot, cardId] : it->second) {
            if (slot < 1) continue;
            if (!members.empty()) members += ",";
            members += "\"" + std::to_string(cardId) + "\":" + std::to_string(slot);
            const bool listed = stored != lineupList.end() && stored->second->holds(cardId);
            // `listed` has to be tested first: without a stored record there is nothing to
            // dereference, and at() throws for a card the record lacks.
            if (!listed || stored->second->position.at(std::to_string(cardId)) != slot) changed = true;
        }
        if (changed) {
            parts[type - 1] = "{" + members + "}";
            anyChanged = true;
        }
    }
    if (!anyChanged) return;
    Value params = Value::object();
    params.set("playerPosition", parts[0] + ",," + parts[1] + ",," + parts[2]);
    request("LineupService.saveLineupAllPlayerPosition", std::move(params), [this](const Value& rsp) {
        // The order matters: records first, then the cards' slots and the working maps drawn from
        // them, then the strength, and the event last, so that listeners read finished values.
        mergeLineups(rsp["lineups"]);
        updatePlayersPostion();
        // The main face is built before this reply: without a rebuild it would show and keep the strength of
        // the formation as it stood. The open editor keeps its own working copy.
        if (gm.viewManager && gm.viewManager->isOpenView(UIType::LINEUP)) return;
        openLineUpView();
        // The result is dropped because the call is made for what it does to the live team it is
        // given; teamCapWith passes a copy for the same reason.
        getTeamCap();
        EventDrive::doEvent(PlayerManager::UPDATE_TEAM);
    });
}

void LineUpManager::changLineup(int type) {
    if (type == currentType()) return;
    Value params = Value::object();
    params.set("type", type);
    request("LineupService.updateCurrentLineup", std::move(params), [this](const Value& rsp) {
        // The type comes from the reply and is passed on explicitly, because currLineup is not
        // written here and may still name the old formation.
        const int t = rsp["lineup"]["type"].asInt();
        updatePlayersPostion(t);
        EventDrive::doEvent(UPDATE_CUR_LINEUP, t);
    });
}

int LineUpManager::upgradeNeed(int grade) {
    const auto& table = Lineup::lineupUpgradeExp;
    // Grades outside the table use its nearest end: with ten entries, grade 0 reads the first and
    // grade 12 the last. The table must not be empty, since clamp needs an upper bound no lower
    // than 1.
    const int index = std::clamp(grade, 1, static_cast<int>(table.size())) - 1;
    return table[static_cast<std::size_t>(index)];
}

void LineUpManager::upLevelLineup(int type) {
    // The points are checked before anything is sent; a formation without a record is priced as
    // grade 1.
    if (!players().judgeTacticalIntegral(upgradeNeed(getLineGrade(type)))) return;
    Value params = Value::object();
    params.set("type", type);
    request("LineupService.upgradeTactics", std::move(params),
            [this](const Value& rsp) { mergeUpgrade(rsp["lineup"]); });
}

bool LineUpManager::hasLineups() const {
    return lineupList.contains(currentType());
}

int LineUpManager::getLineGrade(int type) const {
    auto it = lineupList.find(type);
    return it == lineupList.end() ? 1 : it->second->grade;
}

// Type 0 stands for the current formation. Without a record for the type, the cards keep their
// slots and no event is raised.
void LineUpManager::updatePlayersPostion(int type) {
    if (type == 0) type = currentType();
    auto it = lineupList.find(type);
    if (it == lineupList.end()) return;
    for (const auto& card : players().teamPlayerList) card->currPosition = it->second->slotOf(card->id);
    EventDrive::doEvent(UPDATE_LINEUP);
}

// Sends the slot of every card in the squad, but only if one differs from what was last noted or
// `frmTmId` is positive, which forces the request even with nothing moved.
void LineUpManager::updateLineupPosition(int frmTmId, int frId) {
    bool changed = frmTmId > 0;
    std::string members;
    for (const auto& card : players().teamPlayerList) {
        if (!members.empty()) members += ",";
        members += "\"" + std::to_string(card->id) + "\":" + std::to_string(card->currPosition);
        // A card not noted before starts at 0 here, so a new card whose currPosition is 0 does not
        // count as a change.
        int& kept = curLineUpPostion[card->id];
        if (kept != card->currPosition) {
            kept = card->currPosition;
            changed = true;
        }
    }
    if (!changed) return;
    Value params = Value::object();
    params.set("type", currentType());
    params.set("position", "{" + members + "}");
    params.set("frmTmId", frmTmId);
    params.set("id", frId);
    request("LineupService.updateLineupPosition", std::move(params));
}

// Groups the cards by what the records list for the formation; getGropPlayerOnPitch answers the
// same from the working maps. A card belonging to several groups appears under each, and cards
// without a group are left out.
std::map<int, std::vector<int>> LineUpManager::getGropPlayer(int type) const {
    if (type == 0) type = currentType();
    std::map<int, std::vector<int>> members;
    for (const auto& card : players().teamPlayerList) {
        if (!card->isInLineup(type)) continue;
        auto it = PlayerGropCofObj::playerBeGrop.find(card->playerId);
        if (it == PlayerGropCofObj::playerBeGrop.end()) continue;
        for (int grop : it->second) members[grop].push_back(card->id);
    }
    return members;
}

// The slots are a copy, so a caller may alter them freely. The card lookup and the coach pointer
// are borrowed from the managers, so the squad should be used at once and not stored.
DataModules::PlayerUtile::Squad LineUpManager::currentSquad() const {
    DataModules::PlayerUtile::Squad squad;
    squad.lineupGrade = getLineGrade(currentType());
    if (auto it = lineupPostions.find(currentType()); it != lineupPostions.end()) squad.slots = it->second;
    squad.card = [this](int cardId) { return players().getTeamPlayerById(cardId); };
    squad.coach = players().curCoach.get();
    return squad;
}

int LineUpManager::getTeamCap() const {
    return DataModules::PlayerUtile::getTeamCap(*players().team, currentSquad());
}

// Tries the card in a copied squad against a copied team, so asking "what if" leaves both the
// working map and the club's own figures unchanged.
int LineUpManager::teamCapWith(int slot, int cardId) const {
    auto squad = currentSquad();
    squad.slots[slot] = cardId;
    DataModules::Team scratch = *players().team;
    return DataModules::PlayerUtile::getTeamCap(scratch, squad);
}

bool LineUpManager::isFieldCard(const TeamPlayer& card) const {
    auto p = card.player();
    // A card without player data counts as a field card; only the two named types are ruled out.
    return !p || (p->type != Player::TYPE_EXP && p->type != Player::TYPE_FP);
}

std::map<int, std::vector<int>> LineUpManager::getGropPlayerOnPitch(int type) const {
    if (type == 0) type = currentType();
    std::map<int, std::vector<int>> members;
    auto slots = lineupPostions.find(type);
    if (slots == lineupPostions.end()) return members;
    for (const auto& card : players().teamPlayerList) {
        // Slot numbers below 1 are not places on the pitch, so a card found only there is left
        // out.
        const bool placed = std::any_of(slots->second.begin(), slots->second.end(), [&](const auto& entry) {
            return entry.first >= 1 && entry.second == card->id;
        });
        if (!placed) continue;
        auto it = PlayerGropCofObj::playerBeGrop.find(card->playerId);
        if (it == PlayerGropCofObj::playerBeGrop.end()) continue;
        for (int grop : it->second) members[grop].push_back(card->id);
    }
    return members;
}

void LineUpManager::destroy() {
    // Nothing of the last club's formations may reach the next login's editor or borrowed-player send.
    lineupList.clear();
    lineupPostions.clear();
    curLineUpPostion.clear();
}

}  // namespace dugout
