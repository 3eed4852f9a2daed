/*
 * Draws the last settled result as a dialog, once, in initView, from the quizLastResult that
 * SlotManager keeps from its reading of the game. Both sides go through one loop that builds the
 * field names from "home" and "away", and winNum alone decides between the winning and the losing
 * look. The close button and the goToGess button share one handler, which closes this view through
 * the view manager.
 */
#include "game/modules/view/slot/SlotResultView.h"

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/slot/SlotManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/NumberFontUtil.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/utils/DateUtil.h"

namespace dugout {

namespace {
constexpr TextId kReward{105540};
}

SlotResultView::SlotResultView() : BaseView(UIType::SLOT_RESULT) {
    setName("slotResult");
    // Opened over the feature's main screen, it shares that screen's atlas; listed here too, it can also
    // be opened on its own.
    addAtlas("slotMainInfo");
    isDestroyAts = true;
}

void SlotResultView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = std::make_shared<Sprite>();
    // Centres the panel on the 1136 by 640 stage, at (248, 90); what follows is placed in the
    // panel's own coordinates.
    panel->setPosition((1136 - kW) / 2, (640 - kH) / 2);
    addChild(panel);
    auto* p = panel.get();
    UiFactory::creatImage(p, 0, 0, UiFactory::texture("slotDialogBg"), false, kW, kH);
    auto leave = ButtonL::Click::bind(this, [this] {
        if (gm.viewManager) gm.viewManager->closeView(UIType::SLOT_RESULT);
    });
    UiFactory::creatButton(p, kW - 76, 8, UiFactory::texture("closeBtn"), leave)->setName("close");

    Value empty;
    // Both arms are lvalues of one type, so `r` refers to the manager's result without a copy; the
    // named `empty` stands in as a null result when there is no manager.
    const Value& r = gm.slotManager ? gm.slotManager->quizLastResult : empty;
    const bool won = r["winNum"].asInt() > 0;
    // The banner starts 30 pixels above the panel's top edge, and its name tells which outcome was
    // drawn.
    UiFactory::creatImage(p, (kW - 300) / 2, -30, UiFactory::texture(won ? "youWin" : "comeOn"), false, 300, 90)
        ->setName(won ? "youWin" : "comeOn");
    UiFactory::creatImage(p, (kW - 90) / 2, 100, UiFactory::texture("slotVS"), false, 90, 72);
    // The crests start at 70 and 460, which leaves 70 pixels outside each. The offsets in the loop
    // keep a name on its crest's centre line: 70 + 110 / 2 and 40 + 170 / 2 both give 125.
    const double logoX[2] = {70, kW - 180};
    const char* sides[2] = {"home", "away"};
    for (int s = 0; s < 2; ++s) {
        const std::string side = sides[s];
        auto logo = ImageL::getInstance(Config::getLoadResourceUrl("t_" + r[side + "TeamId"].asString()));
        logo->setShownSize(110, 110);
        logo->setPosition(logoX[s], 70);
        p->addChild(logo);
        UiFactory::creatTextField(p, logoX[s] - 30, 184, 170, 30, r[side + "TeamName"].asString(), 22, 0xFFFFFF, true,
                                  "center")
            ->setAutoScale(true);
        UiFactory::creatImage(p, logoX[s] - 17, 222, UiFactory::texture("scoreFrame"), false, 145, 100);
        // The width of the digits depends on the score, so they are centred only once built:
        // digits 60 wide in the 145 wide frame get a margin of 42.5.
        auto digits = NumberFontUtil::getFontSprite(r[side + "Score"].asString());
        digits->setPosition(logoX[s] - 17 + (145 - digits->width()) / 2, 232);
        digits->setName(side + "Score");
        p->addChild(digits);
    }
    const std::int64_t start = r["startTime"].asInt64();
    UiFactory::creatTextField(p, (kW - 160) / 2, 180, 160, 60,
                              DateUtil::transformDateToMD(start) + "\n" + DateUtil::transformDateToHM(start), 20,
                              0xFFD34D, false, "center")
        ->setWordWrap(true);
    // The reward line is written whether or not the club won.
    UiFactory::creatTextField(p, 0, 334, kW, 36, LanguageBag::getWords(kReward) + r["winNum"].asString(), 26, 0xFFE27A,
                              true, "center")
        ->setName("reward");

    // The share buttons have no action of their own.
    double x = (kW - 180) / 2;
    if (won) {
        UiFactory::creatButton(p, 40, 384, UiFactory::texture("resultShareWithFriend"), {})->setName("shareFriend");
        UiFactory::creatButton(p, kW - 220, 384, UiFactory::texture("resultShareWithFriends"), {})
            ->setName("shareFriends");
    }
    UiFactory::creatButton(p, x, 384, UiFactory::texture("goToGess"), leave)->setName("goToGess");
}

}  // namespace dugout
