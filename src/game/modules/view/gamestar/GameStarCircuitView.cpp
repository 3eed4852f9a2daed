/*
 * Shows the stages of one all-star group as a row of cards with plays, stars, cost and strength.
 * The constructor settles the group, because the atlas to load depends on it. initView() draws the
 * frame and asks the manager for the stage data; build() adds the cards once that call reports
 * back. A tapped card carries its index into stages_, which onCard() passes on to start the match.
 * Both onBottom() and close() release the stamina display.
 */
#include "game/modules/view/gamestar/GameStarCircuitView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/gamestar/GameStarManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {
constexpr int kPlays = 50000651, kCost = 50000650, kCap = 50000652;
constexpr double kStarX[3] = {60, 110, 160};

// The all-star groups, whose atlases are allstarview_4 to allstarview_6.
constexpr int kFirstGroup = 4, kLastGroup = 6;

// The group chosen on the hub; opened by its id alone, before any choice, the first group.
int groupShown() {
    auto& stars = GameManager::getInstance().gameStarManager;
    const int chosen = stars ? stars->showCircuitType : 0;
    if (chosen >= kFirstGroup && chosen <= kLastGroup) return chosen;
    // The fallback is written back, so that other readers of showCircuitType see the group really
    // on show: 0 or 7 becomes 4, while 5 stays 5.
    if (stars) stars->showCircuitType = kFirstGroup;
    return kFirstGroup;
}
}  // namespace

GameStarCircuitView::GameStarCircuitView() : BaseView(UIType::GAME_STAR_CIRCUIT) {
    type_ = groupShown();
    addAtlas("gameStarResource");
    addAtlas("allstarview_" + std::to_string(type_));
    isDestroyAts = true;
}

// The group's cards stand 300 apart, centred on the stage whatever their number. The places 40 (190 for
// a pair) are those of a stage 960 wide, on which they stood centred; on ours they would leave the right
// third empty.
double GameStarCircuitView::cardX(std::size_t i, std::size_t n) {
    // An empty group is measured as one card. With a pitch of 300 and cards 280 wide, three cards
    // span 880 and start at (1136 - 880) / 2 = 128, then 428 and 728; a pair starts at 278.
    const double span = (static_cast<double>(std::max<std::size_t>(n, 1)) - 1) * kPitch + kCardW;
    return (1136 - span) / 2 + static_cast<double>(i) * kPitch;
}

void GameStarCircuitView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("gameStarBg"));
    UiFactory::creatQuad(this, 0, 72, 1136, 48, 0.6, 0x081326);
    UiFactory::creatQuad(this, 0, 576, 1136, 64, 0.55, 0x081326);
    // The header's icon and name keep to the window's left edge, the stamina to its right one.
    // The group's own mark (its atlas draws it as on its cards and its hub card), else the all-star star.
    auto mark = UiFactory::texture("allstarIcon");
    UiFactory::creatImage(this, Core::leftEdge(14), 64, mark ? mark : UiFactory::texture("gameStarIcon"))
        ->setName("gamestar_icon");
    // A group without an activity config gets an empty title.
    auto config = ActivityConfigCofObj::getActiveConfig(type_);
    UiFactory::creatTextField(this, Core::leftEdge(80), 78, 300, 40, config ? config->name : "", 30, 0xFFFFFF, true)
        ->setName("gamestar_title");
    auto cap = UiFactory::creatTextField(this, 420, 82, 300, 34, "", 24, 0xFFE27A, true);
    // The strength stays blank when there is no team yet.
    if (auto& p = gm.playerManager; p && p->team)
        cap->setText(LanguageBag::getWords(kCap) + std::to_string(p->team->cap));
    CareerFrame::addBottomButtons(*this, UIType::GAME_STAR_MAIN,
                                  Callback<const Value&>(this, &GameStarCircuitView::onBottom));
    addChild(TeamInfoFace::getInstance());
    stamina_ = CareerFrame::addStamina(*this, Core::rightEdge(896), 74);
    if (auto& stars = gm.gameStarManager) {
        // The answer may come after the view has closed, so the cards are built only while it is
        // open.
        stars->getStartAllStarFB(Callback<>::bind(this, [this] {
            if (openState) build();
        }));
    }
}

void GameStarCircuitView::build() {
    // Dereferenced without a check because build() is reached only through the callback that
    // initView() registers on an existing manager.
    auto& stars = *gm.gameStarManager;
    auto it = stars.startAllStarFB.find(type_);
    // A group the manager has no stages for leaves the frame without cards.
    if (it == stars.startAllStarFB.end()) return;
    // Kept as a member because the cards' ids are positions in this list.
    stages_ = it->second;
    for (std::size_t i = 0; i < stages_.size(); ++i) {
        const Circuit& stage = *stages_[i];
        // Stays null for a stage without a record, which then shows 0 plays and no stars.
        const TeamCircuit* record = nullptr;
        if (stars.tongguanAllStarFB) {
            if (auto r = stars.tongguanAllStarFB->find(stage.circuitId); r != stars.tongguanAllStarFB->end())
                record = &r->second;
        }
        // The textures count from 1 and the ids from 0: the first card uses allstarcircuit_1 and
        // reports 0.
        auto card = UiFactory::creatButton(
            this, cardX(i, stages_.size()), 140, UiFactory::texture("allstarcircuit_" + std::to_string(i + 1)),
            Callback<const Value&>(this, &GameStarCircuitView::onCard), {}, static_cast<int>(i));
        card->setName("gamestar_stage" + std::to_string(i));
        auto* b = card.get();
        UiFactory::creatTextField(b, 0, 14, 260, 34, stage.teamName, 28, 0xFFFFFF, true, "center");
        plays_.push_back(UiFactory::creatTextField(b, 0, 240, 260, 30,
                                                   LanguageBag::getWords(kPlays) +
                                                       std::to_string(record ? record->allStarTimes : 0) + "/" +
                                                       std::to_string(GameStarManager::DAILY_PLAYS),
                                                   22, 0x9FE6FF, true, "center"));
        // Capped at 3 because kStarX has only three places; a higher count would read past its
        // end.
        const int held = record ? std::min(record->star, 3) : 0;
        for (int s = 0; s < held; ++s) UiFactory::creatImage(b, kStarX[s], 186, UiFactory::texture("gameStarStar"));
        UiFactory::creatTextField(b, 0, 276, 260, 30, LanguageBag::getWords(kCost) + std::to_string(stage.costPower),
                                  22, 0xFFFFFF, false, "center");
        UiFactory::creatTextField(b, 0, 306, 260, 30, LanguageBag::getWords(kCap) + std::to_string(stage.teamCap), 22,
                                  0xFFE27A, true, "center");
        cards_.push_back(card);
    }
}

void GameStarCircuitView::onCard(const Value& id) {
    // As an unsigned value a negative id becomes huge, so the single bound below rejects it too.
    const auto i = static_cast<std::size_t>(id.asInt());
    if (i >= stages_.size()) return;
    // The screen to come back to is set before the match is started.
    if (gm.circuitManager) gm.circuitManager->pkfriendBackViewID = UIType::GAME_STAR_CIRCUIT;
    if (gm.gameStarManager) gm.gameStarManager->starpk(stages_[i]);
}

void GameStarCircuitView::onBottom(const Value& id) {
    CareerFrame::releaseStamina(stamina_);
    // The bottom buttons' ids are themselves the ids of the views to open.
    if (gm.viewManager) gm.viewManager->openView(id.asInt());
}

void GameStarCircuitView::close() {
    // Covers closing by a way other than the bottom buttons, and runs before the base class closes
    // the view.
    CareerFrame::releaseStamina(stamina_);
    BaseView::close();
}

}  // namespace dugout
