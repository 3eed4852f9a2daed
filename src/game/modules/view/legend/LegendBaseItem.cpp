/*
 * Builds a copy's card from the legend manager's star sums and crown level, in one pass with an
 * early exit for a locked copy. Stage lists and star records must have loaded first, or an open
 * copy reads "0/0" with no badge and no reward mark. Whatever reads isHasReward or badge() sees
 * the result of the latest update.
 */
#include "game/modules/view/legend/LegendBaseItem.h"

#include "game/core/GameManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/legend/LegendManager.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/display/Filter.h"

namespace dugout {

void LegendBaseItem::update(int copy, bool showReward) {
    // A card can be updated repeatedly, so the old children and flags go before the early return
    // for a locked copy can be taken.
    removeChildren(0, -1, true);
    id = copy;
    isHasReward = false;
    badge_.clear();
    setName("legend.copy" + std::to_string(copy));
    auto picture = UiFactory::creatImage(this, 0, 0, UiFactory::texture("legendimg_" + std::to_string(copy)), true);
    auto& legend = gm.legendManager;
    locked_ = !legend || !legend->isCopyOpen(copy);
    if (locked_) {
        auto grey = std::make_shared<ColorMatrixFilter>();
        grey->adjustSaturation(-1);
        picture->setFilter(grey);
        setOpenScale(1);
        return;
    }
    setOpenScale(0.98);
    const int held = legend->starSum(copy);
    const auto stages = legend->baseData.count(copy) ? legend->baseData.at(copy).size() : 0;
    const int most = static_cast<int>(stages) * 3;
    UiFactory::creatImage(this, 0, 300, UiFactory::texture("legendCardBand"));
    stars_ = UiFactory::creatTextField(this, 20, 318, 160, 34, std::to_string(held) + "/" + std::to_string(most), 28,
                                       0xFFE27A, true);
    badge_ = LegendManager::crownBadge(legend->crownLevel(copy));
    if (!badge_.empty()) UiFactory::creatImage(this, 184, 300, UiFactory::texture(badge_));
    const TeamStat* stat = gm.playerManager ? gm.playerManager->teamStat.get() : nullptr;
    // Each copy has one bit at its own number: for copy 3, a value of 8 means the reward is taken.
    const bool taken = stat && ((stat->circuitFBDominate >> copy) & 1);
    if (showReward && most > 0 && held == most && !taken) {
        auto mark = UiFactory::creatImage(this, 108, 8, UiFactory::texture("legendimg_50"));
        mark->setScale(2);
        isHasReward = true;
    }
}

void LegendBaseItem::onDispose() {
    isHasReward = false;
    BaseSprint::onDispose();
}

}  // namespace dugout
