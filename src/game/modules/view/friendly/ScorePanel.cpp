/*
 * Builds the plate, icon and text once; setData() then only swaps text and texture, so one panel
 * can show score after score.
 */
#include "game/modules/view/friendly/ScorePanel.h"

#include "game/modules/view/pk/PKDraw.h"

namespace dugout {

std::shared_ptr<ScorePanel> ScorePanel::create() {
    auto panel = std::make_shared<ScorePanel>();
    panel->build();
    return panel;
}

void ScorePanel::build() {
    pkdraw::image(this, "friendMatch__score_bg");
    // Agrees with win_ starting as false.
    icon_ = pkdraw::image(this, "friendMatch_lose", 8, 3);
    text_ = pkdraw::text(this, 56, 9, 108, 36, "", 28, 0x1b2f52, true, HAlign::Center);
}

void ScorePanel::setData(int first, int second) {
    win_ = first > second;
    text_->setText(std::to_string(first) + " : " + std::to_string(second));
    icon_->setTexture(pkdraw::texture(win_ ? "friendMatch_Win" : "friendMatch_lose"));
}

}  // namespace dugout
