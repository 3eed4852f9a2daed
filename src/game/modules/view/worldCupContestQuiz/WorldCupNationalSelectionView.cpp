/*
 * Lets the player pick one team over a dimmed stage and hands its index to the quiz manager. The
 * teams and their places are read from the manager as the screen is built. A tap stores the index
 * in chosen_ and repaints the free cells, and OK passes that index to the manager, sends it out as
 * an event and closes. Close and cancel skip the manager, so an unconfirmed tap is simply dropped
 * with the screen.
 */
#include "game/modules/view/worldCupContestQuiz/WorldCupNationalSelectionView.h"

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/worldCupContestQuiz/WorldCupContestQuizManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"

namespace dugout {

namespace {
constexpr TextId kOk{100451};
constexpr TextId kCancel{100355};
constexpr double kW = 700, kH = 560, kCellW = 300, kCellH = 90;
}  // namespace

WorldCupNationalSelectionView::WorldCupNationalSelectionView() : BaseView(UIType::WORLD_CUP_NATIONAL_SELECT) {
    setName("teamPicker");
    // The quiz screen's pictures, listed so that the picker can also open on its own; left loaded.
    addAtlas("worldCupContestQuiz");
}

// Null for an index outside 0 to 7, and for a cell that initView left unfilled because the manager
// gave fewer ids.
ButtonL* WorldCupNationalSelectionView::team(int index) const {
    return index >= 0 && index < 8 ? teams_[static_cast<std::size_t>(index)].get() : nullptr;
}

void WorldCupNationalSelectionView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = std::make_shared<Sprite>();
    // Centres the panel on the 1136 by 640 stage, at (218, 40). What is added to p below is placed
    // in the panel's own coordinates.
    panel->setPosition((1136 - kW) / 2, (640 - kH) / 2);
    addChild(panel);
    auto* p = panel.get();
    UiFactory::creatImage(p, 0, 0, UiFactory::texture("wcq_pickerBg"), false, kW, kH);
    UiFactory::creatButton(p, kW - 74, 10, UiFactory::texture("closeBtn"),
                           ButtonL::Click::bind(this, [this](const Value&) { dismiss(); }))
        ->setName("close");

    auto& manager = *gm.worldCupContestQuizManager;
    const auto ids = manager.teamIds();
    const auto names = manager.teamNames();
    // A short id list leaves the remaining entries of teams_ null. The names are read with the
    // same index and no check of their own, so they must reach at least as far as the ids used.
    for (int i = 0; i < WorldCupContestQuizManager::kTeams && static_cast<std::size_t>(i) < ids.size(); ++i) {
        // Four rows from just below the close button, ending above 取消 and 确定.
        const double x = 40 + (i % 2) * (kCellW + 20), y = 72 + (i / 2) * (kCellH + 8);
        // Above zero when the team already holds a place. The marker picture counts from zero, so
        // place 1 takes "wcq_seletwin0".
        const int placed = manager.placeOf(i);
        auto cell = UiFactory::creatButton(p, x, y, UiFactory::texture("wcq_seletbg1"),
                                           ButtonL::Click::bind(this, [this, i](const Value&) { onTeam(i); }));
        cell->setName("team" + std::to_string(i));
        auto crest = ImageL::getInstance(PictureName::url(PictureName::crest(Value(ids[static_cast<std::size_t>(i)]))));
        crest->setShownSize(70, 70);
        crest->setPosition(14, 10);
        cell->addChild(crest);
        auto& label = cell->ensureLabel();
        cell->setText(names[static_cast<std::size_t>(i)]);
        label.setFontSize(26);
        cell->setFontX(60);
        if (placed > 0) {
            UiFactory::creatImage(cell.get(), kCellW - 96, 20,
                                  UiFactory::texture("wcq_seletwin" + std::to_string(placed - 1)), false, 84, 50);
            cell->setEnabled(false);
        }
        teams_[static_cast<std::size_t>(i)] = cell;
    }
    dialog::cancelButton(*p, kW / 2 - 240, kH - 84, 200, Callback<int>::bind(this, [this](int) { dismiss(); }),
                         LanguageBag::getWords(kCancel), -1, 28, 64)
        ->setName("cancel");
    UiFactory::creatScale3Button(p, kW / 2 + 40, kH - 84, "buttonImg2",
                                 Callback<int>::bind(this, [this](int) { confirm(); }), 200, LanguageBag::getWords(kOk),
                                 -1, 0xFFFFFF, -8, 28, 64)
        ->setName("ok");
}

void WorldCupNationalSelectionView::onTeam(int index) {
    auto& manager = *gm.worldCupContestQuizManager;
    // Leaves chosen_ as it was, so a placed team cannot replace an earlier valid choice.
    if (manager.placeOf(index) > 0) return;
    chosen_ = index;
    // Goes over the whole grid rather than the tapped cell alone, so that the former choice loses
    // its highlight. Unfilled cells and placed teams are passed over.
    for (int i = 0; i < 8; ++i) {
        auto& cell = teams_[static_cast<std::size_t>(i)];
        if (!cell || manager.placeOf(i) > 0) continue;
        cell->changTexture(UiFactory::texture(i == index ? "wcq_seletbg2" : "wcq_seletbg1"));
    }
}

void WorldCupNationalSelectionView::confirm() {
    auto& manager = *gm.worldCupContestQuizManager;
    // Still -1 if no team was tapped, and that value goes on to the manager and the event alike.
    // The manager is called first, so listeners run after it has been given the choice.
    manager.choose(chosen_);
    EventDrive::doEvent(WorldCupContestQuizManager::PUSH_NATIONAL_DATA, EventPayload(chosen_));
    dismiss();
}

void WorldCupNationalSelectionView::dismiss() {
    if (gm.viewManager) gm.viewManager->closeView(viewId);
}

}  // namespace dugout
