/*
 * Turns a tap on a pack into at most one service call, and the reply into a reveal. getCard runs
 * the bench, limit and price checks in that order and remembers the pack in lastType_, which
 * onGetCard reads when the reply comes. Free slots, cooldown and daily count are read from
 * PlayerManager on each tap, so a repeated draw is judged on the state of that moment.
 */
#include "game/manager/PlayerMarketManager.h"

#include <cmath>

#include "game/core/Core.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/net/NetManager.h"
#include "net/ServiceManager.h"
#include "services/TeamPlayerService.h"

namespace dugout {

namespace {
constexpr std::int64_t kTextPlayerBenchFull = 600000111;
constexpr std::int64_t kTextBabyBenchFull = 600000112;
constexpr std::int64_t kTextCoolingDown = 50000507;
constexpr std::int64_t kTextDailyCapReached = 106854;

// The pack's entry of the price list, which lists normal, sutra, extreme and fragment packs in that order.
int priceOf(int type) {
    // Read by position, so the list must hold at least four entries in that order.
    const auto prices = ConfigCofObj::getTranferPriceList();
    switch (type) {
        case PlayerMarketManager::BAG1: return prices[0];
        case PlayerMarketManager::BAG5: return prices[1];
        case PlayerMarketManager::BAG10: return prices[2];
        case PlayerMarketManager::BAG100: return prices[3];
        default: return 0;
    }
}
}  // namespace

PlayerMarketManager::PlayerMarketManager(PlayerManager& playerManager) : playerManager_(playerManager) {}

void PlayerMarketManager::toast(std::int64_t textId) const {
    if (playerManager_.ports.toast) playerManager_.ports.toast(LanguageBag::getWords(textId));
}

// The baby bench is tested first, so when both benches are short only its toast appears. Ten free
// slots are needed on each bench for BAG10: 9 baby slots refuse it however many player slots are
// free.
bool PlayerMarketManager::benchAllows(int type) const {
    int babies = 0;
    int players = 0;
    switch (type) {
        case BAG1: babies = 1; break;
        case BAG5:
        case BAG100:
            babies = 1;
            players = 1;
            break;
        case BAG10:
            babies = 10;
            players = 10;
            break;
        default: return true;
    }
    if (playerManager_.getBabyNullSubstitute() < babies) {
        toast(kTextBabyBenchFull);
        return false;
    }
    if (players > 0 && playerManager_.getPlayerNullSubstitute() < players) {
        toast(kTextPlayerBenchFull);
        return false;
    }
    return true;
}

bool PlayerMarketManager::limitsAllow(int type) const {
    if (type != BAG1) return true;
    const auto& stat = *playerManager_.teamStat;
    // Only a moment strictly later than now blocks; an unset moment means no cooldown.
    if (!std::isnan(stat.normalCardTime) && stat.normalCardTime - static_cast<double>(Core::getServerTime()) > 0) {
        toast(kTextCoolingDown);
        return false;
    }
    // The count is of draws already made: at 10 a club without BrioVip is refused its eleventh,
    // while a member goes on until 13.
    const int cap = playerManager_.team->BrioVip ? DAILY_NORMAL_CAP_MEMBER : DAILY_NORMAL_CAP;
    if (stat.dailyNormalCard >= cap) {
        toast(kTextDailyCapReached);
        return false;
    }
    return true;
}

void PlayerMarketManager::getCard(int type, int id) {
    auto service = NetManager::teamPlayerService;
    const ServiceManager::Reply reply(this, &PlayerMarketManager::onGetCard);

    // The card-draw lesson draws fragments whatever pack was tapped, with no bench or limit check.
    if (tutorial.currentGuideId && tutorial.currentGuideId() == GUIDE_DRAW) {
        if (playerManager_.judgeFK(priceOf(BAG100)) && service) service->drawChipCard(reply, 1);
        return;
    }
    // The first failing check ends the tap, so the player gets one toast. Leaving here keeps
    // lastType_ and lastId_ as they were, and draw-again still repeats the earlier pack.
    if (!benchAllows(type) || !limitsAllow(type)) return;

    const int price = priceOf(type);
    switch (type) {
        case BAG1:
            // The money check comes before the service test because it also prompts the player
            // when coins are short.
            if (playerManager_.judgeFP(price) && service) service->newNormalCard(reply, 0);
            break;
        case BAG5:
            if (playerManager_.judgeFK(price) && service) service->newSutraCard(reply);
            break;
        case BAG10:
            if (playerManager_.judgeFK(price) && service) service->newExtremeCard(reply);
            break;
        case BAG100:
            if (playerManager_.judgeFK(price) && service) service->drawChipCard(reply, 0);
            break;
        default: break;
    }
    // A tap refused only for want of money still becomes the pack of draw-again.
    lastType_ = type;
    // Both fields must be set before the reply is handled, since onGetCard passes lastType_ to the
    // reveal.
    lastId_ = id;
    if (tutorial.setCurrentStep) tutorial.setCurrentStep(GUIDE_DRAW);
    if (tutorial.nextGuide) tutorial.nextGuide(GUIDE_DRAW);
}

PlayerMarketManager::DrawResult PlayerMarketManager::resultList(const Value& rsp) {
    DrawResult out;
    for (const auto& chip : rsp["playerChipList"].elements()) out.emplace_back(PlayerChip::creatPlayerChip(chip));
    for (const auto& card : rsp["teamPlayerList"].elements()) out.emplace_back(DataModules::TeamPlayer::getData(card));
    return out;
}

void PlayerMarketManager::onGetCard(const Value& message) {
    auto result = resultList(message["rsp"]);
    // The reveal opens before the event fires, so a screen that registers its listener while
    // opening still receives the result.
    if (openReveal) openReveal(lastType_);
    EventDrive::doEvent(DRAW_CARD_EVENT, result);
}

}  // namespace dugout
