/*
 * Draws a super circuit's map button, refreshes its stars, lock and crown, and answers taps. build
 * must run before updateStarInfo, which sets the locked_ flag that onTap goes by. The button stays
 * touchable while locked, so that a tap can explain why the circuit does not open.
 */
#include "game/modules/view/wordCircuit/SuperCircuitItem.h"

#include <array>

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/CircuitManager.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {
constexpr int kNotReached = 50000168;
const std::array<const char*, 5> kNames = {"巅峰法甲", "巅峰德甲", "巅峰意甲", "巅峰英超", "巅峰西甲"};
}  // namespace

SuperCircuitItem::SuperCircuitItem(int type) : CircuitMapItem(type) {}

void SuperCircuitItem::build() {
    const int type = id;
    makeButton("supercircuit_2");
    // Type 11 takes icon 1 and name index 0, type 15 icon 5 and name index 4. The clamp below
    // guards only the name array.
    UiFactory::creatImage(button_.get(), 33, 8, UiFactory::texture("supercircuit_icon" + std::to_string(type - 10)));
    const auto i = static_cast<std::size_t>(std::clamp(type - 11, 0, 4));
    UiFactory::creatTextField(this, 0, 76, 130, 30, kNames[i], 22, 0xFFFFFF, true, "center");
    UiFactory::creatImage(this, 3, 110, UiFactory::texture("starNumBg"));
    stars_ = UiFactory::creatTextField(this, 3, 113, 124, 28, "", 22, 0xFFE27A, true, "center");
    badge_ = UiFactory::creatImage(this, -10, -12, UiFactory::texture("supercircuit_4"));
    lock_ = UiFactory::creatImage(this, 86, -10, UiFactory::texture("supercircuit_3"));
}

// Three crowns or more share one badge; an empty name means that no badge is drawn.
std::string SuperCircuitItem::crownTexture(int crowns) {
    if (crowns <= 0) return {};
    if (crowns == 1) return "supercircuit_5";
    if (crowns == 2) return "supercircuit_6";
    return "supercircuit_4";
}

void SuperCircuitItem::updateStarInfo(int held, int crowns, int possible) {
    locked_ = id > reachedType();
    lock_->setVisible(locked_);
    stars_->setText(std::to_string(held) + "/" + std::to_string(possible));
    // A locked circuit shows no crown, whatever count is passed in. crown_ keeps the name so that
    // crownShown reports what is on screen.
    crown_ = locked_ ? std::string() : crownTexture(crowns);
    badge_->setVisible(!crown_.empty());
    if (!crown_.empty()) badge_->setTexture(UiFactory::texture(crown_));
}

void SuperCircuitItem::onTap() {
    if (locked_) {
        UpClew::addClew(LanguageBag::getWords(kNotReached));
        return;
    }
    if (gm.circuitManager) gm.circuitManager->inCircuitByType(id);
}

}  // namespace dugout
