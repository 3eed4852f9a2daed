/*
 * Picks cards from the squad list for a break: the main cards that allow one and, for a chosen
 * main card, those that can go in with it, both strongest first. The table of fp needs is fetched
 * once and then kept, with callers told through a callback. A separate check tells whether the
 * break would take a lineup over the salary cap.
 */
#include "game/manager/TeamPlayerBreakManager.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Lineup.h"

namespace dugout {

using DataModules::TeamPlayer;

namespace {

void strongestFirst(TeamPlayerBreakManager::Cards& cards) {
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a->cap > b->cap; });
}

}  // namespace

int TeamPlayerBreakManager::getBreakNeedCards(int breakCount) {
    return breakCount == 1 || breakCount == 2 ? 1 : 2;
}

int TeamPlayerBreakManager::getBreakNeedCardsByTeamPlayer(const TeamPlayer* teamPlayer) {
    return teamPlayer ? getBreakNeedCards(teamPlayer->breakCount) : 2;
}

TeamPlayerBreakManager::Cards TeamPlayerBreakManager::forMainCardTeamPlayers() const {
    Cards cards;
    for (const auto& c : gm.playerManager->teamPlayerList) {
        if (c->canBreak()) cards.push_back(c);
    }
    strongestFirst(cards);
    return cards;
}

TeamPlayerBreakManager::Cards TeamPlayerBreakManager::getAddCardByMainCardList(const TeamPlayer& mainCard) const {
    Cards cards;
    for (const auto& c : gm.playerManager->teamPlayerList) {
        // The main card meets every other condition itself, so the id test is what keeps it out of
        // its own list.
        if (c->playerId == mainCard.playerId && c->breakCount == mainCard.breakCount && c->currPosition == 0 &&
            c->quality() >= mainCard.quality() && c->id != mainCard.id) {
            cards.push_back(c);
        }
    }
    strongestFirst(cards);
    return cards;
}

void TeamPlayerBreakManager::initBreakFp(std::function<void()> done) {
    // A null fpNeed means not fetched yet. Once it is filled, `done` runs at once within the call;
    // before that, each call sends its own request, and without a sender `done` is not run.
    if (!fpNeed.isNull()) {
        if (done) done();
        return;
    }
    if (!send) return;
    send("TeamPlayerService.queryBreakFp", Value::object(), [this, done](const Value& rsp) {
        fpNeed = rsp["fpMap"];
        if (fpNeed.isNull()) fpNeed = Value::object();  // an answer without a map still opens the gate once
        if (done) done();
    });
}

bool TeamPlayerBreakManager::xinJinChaoChu(const TeamPlayer& mainCard) const {
    const int quality = mainCard.quality();
    if (quality == 5 || quality == 6) return false;
    // A quality without a configuration row has no ratio, so its break adds no salary.
    const int extra = mainCard.salary * PlayerConfigCofobj::getBreakSalaryRatio(quality);
    const int cap = gm.playerManager->team->totalSalaryCap;
    for (int type : Lineup::LINEUP) {
        // Only lineups that hold the card count, and reaching the cap exactly is allowed. With
        // salary 10 and ratio 2 the extra is 20: a lineup at 80 under a cap of 100 passes, one at
        // 81 does not.
        if (mainCard.isInLineup(type) && extra + gm.lineupManager->getLineupSalaryByType(type) > cap) return true;
    }
    return false;
}

}  // namespace dugout
