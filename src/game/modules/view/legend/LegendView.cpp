/*
 * Fills a screen with the legend copies in two stages. initView lays out the header, an empty
 * scroll row, the bottom buttons and the stamina texts, then asks the legend manager for its data;
 * build runs on the reply and adds the cards and totals. Taps on a card go through onCard to the
 * circuit or legend manager, and the bottom buttons go through onBottom to the view manager. The
 * stamina texts are released before either hands over, and again in close.
 */
#include "game/modules/view/legend/LegendView.h"

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenHooks.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/CircuitManager.h"
#include "game/modules/view/legend/LegendBaseItem.h"
#include "game/modules/view/legend/LegendManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {
constexpr int kGuideGroup = 13;
constexpr double kCardGap = 300;
constexpr double kRowX = 40, kCutRowX = 20;

// Called from both onBottom and close; while no hook is installed it does nothing.
void endGuideGroup() {
    if (ScreenHooks::guideSetCurrentStep) ScreenHooks::guideSetCurrentStep(kGuideGroup, false);
}
}  // namespace

LegendView::LegendView() : BaseView(UIType::LEGEND_VIEW) {
    addAtlas("legendview");
    addAtlas("legendimg");
    isDestroyAts = true;
}

void LegendView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("legendBg"));
    UiFactory::creatQuad(this, 0, 72, 1136, 48, 0.6, 0x081326);
    UiFactory::creatQuad(this, 0, 576, 1136, 64, 0.55, 0x081326);
    // Where the window cuts the stage's sides the header moves in from both edges and its totals close up.
    const bool cut = Core::leftEdge(0) > 0;
    UiFactory::creatImage(this, Core::leftEdge(14), 64, UiFactory::texture("legendIcon"));
    UiFactory::creatTextField(this, Core::leftEdge(80), 78, cut ? 128 : 160, 40, LanguageBag::getWords(102410), 30,
                              0xFFFFFF, true);
    // Cut, the totals start where the 128 wide title ends and stand 112 apart, the fourth 336
    // after the first. Uncut, they stand at 250, 380, 510 and 650.
    const double first = cut ? Core::leftEdge(80) + 128 : 250, pitch = cut ? 112 : 130;
    const int labels[3] = {102411, 102412, 102413};
    for (std::size_t i = 0; i < 3; ++i) {
        totals_[i] = CareerFrame::addPair(*this, first + pitch * static_cast<double>(i), 82,
                                          LanguageBag::getWords(labels[i]), 60, 50);
    }
    totals_[3] = CareerFrame::addPair(*this, cut ? first + 3 * pitch : 650, 82, LanguageBag::getWords(102204), 60, 110);
    // Where the sides are cut the row starts nearer the edge, so that its third card still ends before the
    // chat button's corner and the window shows three whole copies, as it does on the full stage.
    const double rowX = cut ? Core::leftEdge(kCutRowX) : kRowX;
    scroll_ = ScrollSprint::create(Core::rightEdge(1120) - rowX, 420, true, 0, 0, -1, -1, false);
    scroll_->setPosition(rowX, 140);
    scroll_->addClickFunction<LegendBaseItem>(Callback<DisplayObject&>(this, &LegendView::onCard));
    addChild(scroll_);
    CareerFrame::addBottomButtons(*this, UIType::SUPER_FIGHT_VIEW, Callback<const Value&>(this, &LegendView::onBottom));
    addChild(TeamInfoFace::getInstance());
    stamina_ = CareerFrame::addStamina(*this, Core::rightEdge(896), 74);
    if (auto& legend = gm.legendManager) {
        // The reply may come after the view has closed, so openState is tested before any card is
        // built.
        legend->getFBData(Callback<>::bind(this, [this] {
            if (openState) build();
        }));
    }
}

// Needs the row and the totals that initView made. It appends without emptying the row, so a
// second run on one opening would double the cards.
void LegendView::build() {
    auto& legend = *gm.legendManager;
    int counts[4] = {0, 0, 0, 0};
    int held = 0, most = 0;
    for (const auto& [copy, stages] : legend.baseData) {
        if (stages.empty()) continue;
        auto card = std::make_shared<LegendBaseItem>();
        card->update(copy);
        // The place follows the copy number, not the count of cards: copy 3 stands at 600 even if
        // copy 2 has no stages and is skipped.
        card->setPosition((copy - 1) * kCardGap, 10);
        scroll_->addItem(card);
        cards_.push_back(card);
        held += legend.starSum(copy);
        // A stage is worth three stars, so 5 stages add 15 to the possible total.
        most += static_cast<int>(stages.size()) * 3;
        // The crown level indexes counts and must stay within 0 to 3; level 0 is counted but not
        // shown.
        counts[legend.crownLevel(copy)] += 1;
    }
    totals_[0]->setText(std::to_string(counts[3]));
    totals_[1]->setText(std::to_string(counts[2]));
    totals_[2]->setText(std::to_string(counts[1]));
    totals_[3]->setText(std::to_string(held) + "/" + std::to_string(most));
}

void LegendView::onCard(DisplayObject& target) {
    auto* card = dynamic_cast<LegendBaseItem*>(&target);
    if (!card || card->isLocked()) return;
    const int copy = card->id;
    CareerFrame::releaseStamina(stamina_);
    // A waiting reward comes before entry: while it is there, a tap does not enter the copy.
    if (card->isHasReward) {
        if (gm.circuitManager) gm.circuitManager->getFBFanpaiReward(copy);
    } else if (gm.legendManager) {
        gm.legendManager->inEctype(copy);
    }
}

void LegendView::onBottom(const Value& id) {
    CareerFrame::releaseStamina(stamina_);
    endGuideGroup();
    if (gm.viewManager) gm.viewManager->openView(id.asInt());
}

void LegendView::close() {
    endGuideGroup();
    CareerFrame::releaseStamina(stamina_);
    // The row lets go of its cards before the view drops its own pointers to them.
    if (scroll_) scroll_->clear(true, true);
    cards_.clear();
    BaseView::close();
}

}  // namespace dugout
