/*
 * Runs a view's checks in order, unlock grade first, then the conditions of particular views. The
 * first check that fails supplies the wording, and an empty result means open. The opening call
 * reuses that result and only adds telling the player.
 */
#include "game/modules/view/guide/FunManager.h"

#include <ctime>
#include <vector>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "platform/core/Log.h"

namespace dugout {
namespace {

constexpr TextId kNeedsGrade{50000169};
constexpr TextId kNoUnion{107601};
constexpr TextId kUnionMatchClosed{107602};
constexpr TextId kNoCoach{107603};
constexpr std::string_view kGiftCentreLocked = "6级可以领取礼包！";

// The union match is played from 7:00 to 19:59, by the server's clock in the device's time zone.
bool unionMatchHours(std::int64_t serverMs) {
    std::time_t seconds = static_cast<std::time_t>(serverMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_hour >= 7 && local.tm_hour < 20;
}

}  // namespace

int FunManager::teamGrade() const {
    // Without a team the grade counts as 0, so any view with an unlock grade above 0 is refused.
    if (!gm.playerManager || !gm.playerManager->team) return 0;
    return gm.playerManager->team->grade;
}

std::optional<std::string> FunManager::getNotOpenReason(int viewId) const {
    int level = getOpenLevel(viewId);
    // An equal grade passes: a view unlocked at 10 is refused at 9 and opens at 10.
    if (level > teamGrade()) {
        std::vector<Value> args;
        args.emplace_back(level);
        return LanguageBag::getWords(kNeedsGrade, args);
    }
    if (viewId == UIType::UNION_PK) {
        bool inUnion = gm.playerManager && gm.playerManager->team && gm.playerManager->team->unionId > 0;
        if (!inUnion) return LanguageBag::getWords(kNoUnion);
        if (!unionMatchHours(Core::getServerTime())) return LanguageBag::getWords(kUnionMatchClosed);
    }
    if (viewId == UIType::AddMorale && !(gm.playerManager && gm.playerManager->curCoach)) {
        return LanguageBag::getWords(kNoCoach);
    }
    return std::nullopt;
}

bool FunManager::isCanOpenView(int viewId) const {
    auto reason = getNotOpenReason(viewId);
    if (!reason) return true;
    // The gift centre's fixed sentence replaces whatever reason was found, and its grade does not
    // follow the unlock table.
    std::string text =
        viewId == UIType::GIFT_CENTER_DATA ? std::string(kGiftCentreLocked) : *reason + LanguageBag::getFunInfo(viewId);
    // Calling an empty std::function throws, so without a toast the text goes to the log.
    if (toast) {
        toast(text);
    } else {
        log::info("FunManager", "{}", text);
    }
    return false;
}

int FunManager::getOpenLevel(int viewId) {
    // Looking up with operator[] would add a row to the shared table for each ungated id.
    auto it = openLevel.find(viewId);
    return it == openLevel.end() ? 0 : it->second;
}

}  // namespace dugout
