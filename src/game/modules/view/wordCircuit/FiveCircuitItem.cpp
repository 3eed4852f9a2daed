/*
 * Builds one map button and keeps its star counts and lock up to date; updateStarInfo also settles
 * whether a tap enters the circuit or only shows a notice.
 */
#include "game/modules/view/wordCircuit/FiveCircuitItem.h"

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/CircuitManager.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {
constexpr int kNotReached = 50000168;
}

FiveCircuitItem::FiveCircuitItem(int type) : CircuitMapItem(type) {}

void FiveCircuitItem::build() {
    const int type = id;
    const std::string t = std::to_string(type);
    makeButton("wordCircuit_" + t + "_0");
    UiFactory::creatImage(button_.get(), 27, 4, UiFactory::texture("wordCircuit_" + t + "_1"));
    UiFactory::creatTextField(this, 0, 74, 138, 28, circuitName(type), 22, 0xFFFFFF, true, "center");
    UiFactory::creatImage(this, 7, 104, UiFactory::texture("starNumBg"));
    // The held count is right-aligned up to x 69, where the possible count starts, so the two read
    // as one figure such as 12/30.
    held_ = UiFactory::creatTextField(this, 7, 107, 62, 28, "0", 22, 0xFFE27A, true, "right");
    possible_ = UiFactory::creatTextField(this, 69, 107, 62, 28, "/0", 22, 0xFFFFFF, true);
    lock_ = UiFactory::creatImage(this, 98, -8, UiFactory::texture("circuitlockbg_small"));
}

void FiveCircuitItem::updateStarInfo(int held, int, int possible) {
    // A circuit is locked while its type lies above the one reached: with 7 reached, 7 is open and
    // 8 is locked. onTap reads the same flag.
    locked_ = id > reachedType();
    lock_->setVisible(locked_);
    held_->setText(std::to_string(held));
    possible_->setText("/" + std::to_string(possible));
}

void FiveCircuitItem::onTap() {
    if (locked_) {
        UpClew::addClew(LanguageBag::getWords(kNotReached));
        return;
    }
    if (gm.circuitManager) gm.circuitManager->inCircuitByType(id);
}

}  // namespace dugout
