/*
 * Draws one league circuit's map button and decides what a tap on it does. build creates the parts
 * once, for the locked and the open look alike, and updateStarInfo then switches between the two
 * looks and must run after build. It also leaves locked_ and hasReward_ behind, and onTap reads
 * them, so a tap acts on the state of the last refresh.
 */
#include "game/modules/view/wordCircuit/NewWordCircuitItem.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {
constexpr int kRequirement = 107807;
}

NewWordCircuitItem::NewWordCircuitItem(int type) : CircuitMapItem(type) {}

void NewWordCircuitItem::build() {
    const int type = id;
    makeButton("wordCircuit_" + std::to_string(type) + "_0");
    name_ = UiFactory::creatTextField(this, 0, 78, 130, 30, circuitName(type), 24, 0xFFFFFF, true, "center");
    starBg_ = UiFactory::creatImage(this, 3, 110, UiFactory::texture("starNumBg"));
    stars_ = UiFactory::creatTextField(this, 3, 113, 124, 28, "", 22, 0xFFE27A, true, "center");
    lockBg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitlockbg"), false, -1, -1, 0.9);
    lockIcon_ = UiFactory::creatImage(this, 41, 14, UiFactory::texture("circuitlockbg_small"));
    require_ = UiFactory::creatTextField(this, 4, 70, 122, 30, "", 20, 0xCFE0FF, true, "center");
    require_->setAutoScale(true);
    reward_ = UiFactory::creatImage(this, 72, -12, UiFactory::texture("wordCircuitImg10"));
}

// held and possible are star counts, crowns picks the badge. The reward mark is cleared first
// because the locked path returns before the reward is looked at.
void NewWordCircuitItem::updateStarInfo(int held, int crowns, int possible, bool showReward) {
    reward_->setVisible(false);
    hasReward_ = false;
    locked_ = id > reachedType();
    // Keeps the texture suffix within 0 to 3.
    const int shown = std::clamp(crowns, 0, 3);
    button_->changTexture(UiFactory::texture("wordCircuit_" + std::to_string(id) + "_" + std::to_string(shown)));
    button_->setTouchable(!locked_);
    stars_->setText(std::to_string(held) + "/" + std::to_string(possible));
    stars_->setVisible(!locked_);
    starBg_->setVisible(!locked_);
    lockBg_->setVisible(locked_);
    lockIcon_->setVisible(locked_);
    name_->setVisible(!locked_);
    require_->setVisible(locked_);
    if (locked_) {
        require_->setText(LanguageBag::getWords(kRequirement, {Value(circuitName(id - 1))}));
        return;
    }
    const TeamStat* stat = gm.playerManager ? gm.playerManager->teamStat.get() : nullptr;
    // Bit number id records a reward already taken: for type 3 a circuitDominate of 8 gives (8 >>
    // 3) & 1 = 1. Without a stat it counts as not taken.
    const bool taken = stat && ((stat->circuitDominate >> id) & 1);
    // possible > 0 keeps a circuit with 0/0 stars from passing as full.
    if (showReward && held == possible && possible > 0 && !taken) {
        reward_->setVisible(true);
        hasReward_ = true;
    }
}

void NewWordCircuitItem::onTap() {
    if (locked_ || !gm.circuitManager) return;
    if (hasReward_) {
        gm.circuitManager->getCircuitFanpaiReward(id);
    } else {
        gm.circuitManager->inCircuitByType(id);
    }
}

}  // namespace dugout
