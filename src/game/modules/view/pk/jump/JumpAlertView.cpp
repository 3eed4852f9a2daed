/*
 * Builds a modal dialog that shows the price of skipping beside the user's coupons, and acts on
 * the answer. The initView method reads the price for the user's grade into needFK, lays out the
 * panel and binds both buttons to onButton. That method closes the dialog and, on a confirm the
 * balance covers, tells the match centre to end the match.
 */
#include "game/modules/view/pk/jump/JumpAlertView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/pk/PKCenter.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"

namespace dugout {

namespace {
constexpr int kCancel = 1;
constexpr int kConfirm = 2;
}  // namespace

JumpAlertView::JumpAlertView() : BaseView(UIType::JUMP_PK_VIEW) {
    addAtlas("JumpPkResource");
    isDestroyAts = true;
}

void JumpAlertView::initView() {
    auto& links = PKLinks::get();
    needFK = ConfigCofObj::getJumpPKExpend(links.userGrade());
    auto shade = std::make_shared<Quad>(1136, 640, 0x000000);
    shade->setAlpha(0.6);
    addChild(shade);  // takes every touch: the match behind cannot be touched
    auto panel = std::make_shared<Sprite>();
    // Centres the 710-wide panel on the 1136-wide stage: 213 + 710 + 213. Everything added to the
    // panel is placed relative to this corner.
    panel->setPosition(213, 78);
    addChild(panel);
    pkdraw::image(panel.get(), "jumpPkBg");
    pkdraw::image(panel.get(), "jumpPkImg1", 40, 70);
    pkdraw::image(panel.get(), "jumpPkBand", 40, 150);
    pkdraw::image(panel.get(), "jumpPkSkip", 295, 78)->setScale(0.9);
    pkdraw::image(panel.get(), "jumpPkBand", 40, 290);
    pkdraw::text(panel.get(), 0, 16, 710, 44, LanguageBag::getWords(101472), 32, 0xFFD34D, true, HAlign::Center);
    pkdraw::text(panel.get(), 40, 220, 630, 60, LanguageBag::getWords(70000000), 24, 0xFFFFFF, false, HAlign::Center);
    std::string cost = LanguageBag::getWords(70000001);
    pkdraw::text(panel.get(), 150, 298, 120, 44, cost, 24, 0xFFFFFF, false, HAlign::Right);
    pkdraw::image(panel.get(), "mainmoneyicon", 276, 298);
    // Price first, then balance: a price of 30 with 20 coupons reads "30 / 20". A price of 0 gets
    // an extra phrase after it.
    std::string line = std::to_string(needFK) + " / " + std::to_string(links.userCoupons());
    if (needFK == 0) line += LanguageBag::getWords(70000002);
    pkdraw::text(panel.get(), 326, 298, 260, 44, line, 24, 0xFFD34D, true);
    auto button = [&](const char* texture, int id, const std::string& label, std::uint32_t color, double x) {
        auto b = pkdraw::deepButton(panel.get(), texture, label, x, 380, 330, 72, 28, color);
        b->setName(id == kConfirm ? "jump_confirm" : "jump_cancel");
        b->onTriggered.add(Callback<>::bind(this, [this, id] { onButton(id); }));
    };
    // The buttons span 20 to 350 and 360 to 690, which leaves equal margins of 20 in the panel.
    button("buttonImg1", kCancel, LanguageBag::getWords(50010113), 0x1b2f52, 20);
    button("buttonImg2", kConfirm, LanguageBag::getWords(100123), 0xFFFFFF, 360);
}

void JumpAlertView::onButton(int id) {
    auto& links = PKLinks::get();
    links.closeView(UIType::JUMP_PK_VIEW);
    // Any id other than kConfirm counts as a cancel.
    if (id != kConfirm) return;
    // Too few coupons: the dialog only closes and the match plays on.
    if (links.userCoupons() < needFK) return;
    // Reached when the balance equals or exceeds the price, so 30 coupons cover a price of 30.
    // Without a match manager, confirming just closes the dialog.
    if (auto* m = GameManager::getInstance().pkManager.get()) m->pkCenter->overPk(true);
}

}  // namespace dugout
