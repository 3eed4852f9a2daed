/*
 * Shows the cards of the sign-in cycle in two scrolling columns and leads on to the main face.
 * initView() takes the gifts from the day-reward manager and the signed state from the team, then
 * scrolls to today's row. The manager's finish flag chooses between the take button and the review
 * buttons. close() sets that flag, so a later opening shows the review unless the flag has been
 * cleared in between.
 */
#include "game/modules/view/daysign/DaySignView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/DayRewardManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/activities/CommonUtils.h"
#include "game/modules/view/daysign/DaySignPanleItem.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

// 2 * 212 + 5 = 429, which fits the 430 of the scroll area.
static_assert(2 * DaySignPanleItem::kHeight + DaySignView::kGap <= DaySignView::kScrollH, "two rows in view");
static_assert(DaySignView::kScrollStep == DaySignPanleItem::kHeight + DaySignView::kGap, "a step is a row");

DaySignView::DaySignView() : BaseView(UIType::DAY_SIGN) {
    setName("daySign");
    addAtlas("daysign");
    addAtlas("taskView");
    isDestroyAts = true;
}

void DaySignView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    UiFactory::creatQuad(this, 0, 0, 1136, 100, 0.45, 0x050B18);
    UiFactory::creatQuad(this, 0, 540, 1136, 100, 0.45, 0x050B18);
    UiFactory::creatImage(this, (1136 - 420) / 2.0, 6, UiFactory::texture("daygift_title"));

    auto* manager = gm.dayRewardManager.get();
    // Without a manager the screen also opens for review, with no cards.
    const bool review = !manager || manager->finshFlag;
    const int signStatus = gm.playerManager ? gm.playerManager->team->signStatus : 0;

    scroll_ = ScrollSprint::create(kScrollW, static_cast<int>(kScrollH), false, 0, 0, -1, -1, false);
    scroll_->setPosition((1136 - kScrollW) / 2, 102);
    scroll_->setScrollSize(kScrollStep);
    addChild(scroll_);
    int todayRow = 0;
    if (manager && manager->dayGifts) {
        int i = 0;
        for (const auto& gift : *manager->dayGifts) {
            auto panel = std::make_shared<DaySignPanleItem>(
                gift, DayRewardManager::dayState(gift.day, signStatus, manager->finshFlag));
            panel->setName("day" + std::to_string(gift.day));
            // Even indexes go left, odd ones right. The seventh card, index 6, stands alone at the
            // left of row 3.
            panel->setPosition((i % 2) * (DaySignPanleItem::kWidth + kGap),
                               (i / 2) * (DaySignPanleItem::kHeight + kGap));
            scroll_->addItem(panel);
            panels_.push_back(panel);
            if (panel->state() == DayRewardManager::DayState::Today) todayRow = i / 2;
            ++i;
        }
    }
    // Today's gift is in view from the start.
    const int rows = static_cast<int>((panels_.size() + 1) / 2);
    // The last row needs no gap beneath it, hence the added one: 435 / 217 gives 2, where 430 /
    // 217 would give 1.
    const int rowsInView = static_cast<int>((kScrollH + kGap) / kScrollStep);
    const int lastTopRow = std::max(0, rows - rowsInView);
    // Seven cards make four rows, so the top row can be 2 at most. With today in row 3 the content
    // moves to -434, not past its end; with no card for today it stays at 0.
    scroll_->setContentXY(-std::min(todayRow, lastTopRow) * static_cast<double>(kScrollStep));

    const Callback<const Value&> leave(this, &DaySignView::toMainFace);
    if (!review) {
        auto take = UiFactory::creatButton(this, (1136 - 260) / 2.0, 552, UiFactory::texture("daygetbtn"), leave);
        take->setName("take");
    } else {
        auto back = UiFactory::creatButton(this, Core::leftEdge(30), 552, UiFactory::texture("funBtn_back"), leave);
        back->setName("back");
        auto taken = UiFactory::creatButton(this, (1136 - 260) / 2.0, 552, UiFactory::texture("daygetoverbtn"), {});
        taken->setName("taken");
        // Shows that the gift has been taken; it has no callback and cannot be pressed.
        taken->setEnabled(false);
    }
}

// The server grants the day's gift on its own; the buttons only leave.
void DaySignView::toMainFace(const Value&) {
    if (gm.viewManager) gm.viewManager->openView(UIType::MAIN_FACE);
}

void DaySignView::close() {
    if (gm.dayRewardManager) gm.dayRewardManager->finshFlag = true;
    // The cards are cleared while panels_ still holds them, before the base class closes the
    // screen.
    for (auto& p : panels_) CommonUtils::clearDs(p.get());
    panels_.clear();
    BaseView::close();
}

}  // namespace dugout
