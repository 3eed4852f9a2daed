/*
 * Draws one card per formation and keeps all of them in step with the team and the lineup manager.
 * The view creates the cards and positions them, and refresh then passes each its type; the first
 * such call builds the card's contents, and later ones only renew its values. The upgrade and use
 * buttons call the lineup manager without changing the card, which is redrawn when an event brings
 * refresh round again. The back and home buttons share one handler that decides which screen
 * follows.
 */
#include "game/modules/view/lineup/ChangLineUpView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Lineup.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/lineup/LineupArt.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/display/Image.h"

namespace dugout {

namespace {
constexpr TextId kRestrains{102800};
constexpr TextId kNeedLabel{102801};
constexpr TextId kHaveLabel{101547};
constexpr TextId kUpgradeLabel{102803};
constexpr TextId kUseLabel{102804};
constexpr TextId kMaxed{50000505};
constexpr TextId kTopLevel{21600023};
constexpr int kChooserLesson = 17;
constexpr int kNoId = -1;
constexpr double kCardX[3] = {70, 403, 736};  // on the whole stage

}  // namespace

// Needs type to be set already: the name, the restrained formation, the diagram and the button
// names are all taken from it.
void ChangLineUpItem::build() {
    // The card ends where the bottom bar begins, clear of the back and home buttons.
    UiFactory::creatImage(this, 0, 0, LineupArt::texture("changLineupCard"));
    name_ =
        UiFactory::creatTextField(this, 0, 18, 330, 40, LanguageBag::getLineUpStr(type), 32, 0xFFE27A, true, "center");
    restrain_ = UiFactory::creatTextField(
        this, 0, 60, 330, 30,
        LanguageBag::getWords(kRestrains, {Value(LanguageBag::getLineUpStr(Lineup::restrainLineupMap(type)))}), 22,
        0xCFE0FF, false, "center");
    diagram_ = UiFactory::creatImage(this, 36, 96, LineupArt::texture("changLineupImg" + std::to_string(type)));
    UiFactory::creatImage(this, 240, 110, LineupArt::texture("changLineupLv"));
    level_ = UiFactory::creatTextField(this, 240, 150, 80, 50, "1", 40, 0xFFD34D, true, "center");
    level_->setName("chang." + std::to_string(type) + ".level");
    UiFactory::creatTextField(this, 24, 340, 200, 30, LanguageBag::getWords(kNeedLabel), 22, 0xCFE0FF);
    need_ = UiFactory::creatTextField(this, 200, 338, 110, 32, "", 24, 0xFFD34D, true, "right");
    UiFactory::creatTextField(this, 24, 370, 200, 30, LanguageBag::getWords(kHaveLabel), 22, 0xCFE0FF);
    cur_ = UiFactory::creatTextField(this, 200, 368, 110, 32, "", 24, 0xFFFFFF, true, "right");
    upgrade_ =
        UiFactory::creatScale3Button(this, 20, 404, "buttonImg3", Callback<int>(this, &ChangLineUpItem::onButton), 140,
                                     LanguageBag::getWords(kUpgradeLabel), kUpgrade, 0xFFFFFF, -10, 28);
    upgrade_->setName("chang." + std::to_string(type) + ".upgrade");
    use_ = UiFactory::creatScale3Button(this, 170, 404, "buttonImg2", Callback<int>(this, &ChangLineUpItem::onButton),
                                        140, LanguageBag::getWords(kUseLabel), kUse, 0xFFFFFF, -10, 28);
    use_->setName("chang." + std::to_string(type) + ".use");
}

// The type is taken on the first call only, while name_ is still null; later calls ignore the
// argument and renew the card for the type it was built with.
void ChangLineUpItem::update(int t) {
    if (!name_) {
        type = t;
        build();
    }
    diagram_->setTexture(LineupArt::texture("changLineupImg" + std::to_string(type)));
    const auto& team = *gm.playerManager->team;
    const bool inUse = team.currLineup == type;
    // The formation in use cannot be chosen again, so its button is switched off and faded.
    use_->setEnabled(!inUse);
    use_->setAlpha(inUse ? 0.6 : 1);
    cur_->setText(std::to_string(team.tacticalIntegral));
    const int grade = gm.lineupManager->getLineGrade(type);
    level_->setText(std::to_string(grade));
    const int top = static_cast<int>(Lineup::lineupUpgradeExp.size());
    // The table has one entry per upgrade, so its size is the last grade that can still rise. With
    // 10 entries, grade 10 still shows a need and grade 11 shows the top-level text; upgradeNeed
    // is not called past the table.
    need_->setText(grade > top ? LanguageBag::getWords(kMaxed) : std::to_string(LineUpManager::upgradeNeed(grade)));
}

void ChangLineUpItem::onButton(int id) {
    if (id == kUpgrade) {
        // The same limit as in update, so the card and the button agree on when a formation is at
        // its top. The points held are not compared here.
        if (gm.lineupManager->getLineGrade(type) <= static_cast<int>(Lineup::lineupUpgradeExp.size())) {
            gm.lineupManager->upLevelLineup(type);
        } else {
            UpClew::addClew(LanguageBag::getWords(kTopLevel));
        }
    } else if (id == kUse) {
        gm.lineupManager->changLineup(type);
    }
}

ChangLineUpView::ChangLineUpView() : BaseView(UIType::CHANG_LINEUP) {
    addAtlas("changLineupResource");
    isDestroyAts = true;
}

void ChangLineUpView::initView() {
    UiFactory::creatImage(this, 0, 0, LineupArt::texture("circuitBg"));
    UiFactory::creatQuad(this, 0, 0, 1136, 64, 0.55, 0x081326);
    UiFactory::creatQuad(this, 0, 560, 1136, 80, 0.55, 0x081326);
    addChild(TeamInfoFace::getInstance());
    // The back button carries kNoId, which matches no screen here, so closeBtnHandler falls to the
    // view opened before.
    auto back = UiFactory::creatButton(this, Core::leftEdge(24), 556, LineupArt::texture("funBtn_back"),
                                       ButtonL::Click(this, &ChangLineUpView::onButton), {}, Value(kNoId));
    back->setName("chang.back");
    auto home = UiFactory::creatButton(this, Core::rightEdge(1032), 556, LineupArt::texture("funBtn_main_1"),
                                       ButtonL::Click(this, &ChangLineUpView::onButton), {}, Value(UIType::MAIN_FACE));
    home->setName("chang.home");
    // Where a squarer window cuts the stage's sides the three cards are drawn smaller about their top left, the
    // first clear of the window's left edge and the last one's buttons clear of the chat button at the lower
    // right; they keep their pitch, so that each button stays on its own card.
    constexpr double kPitch = 333, kUseRight = 310, kCardW = 330, kMargin = 8;
    const double left = std::max(kCardX[0], Core::leftEdge(kMargin));
    // The smallest of three limits: full size, the last use button ending before the speaker (976
    // from the left at full size), and the last card ending inside the margin (996). With left at
    // 98 and a right limit of 1038, the last gives 940 / 996, about 0.94.
    const double scale = std::min({1.0, (Game::leftOfSpeaker(0) - left) / (2 * kPitch + kUseRight),
                                   (Core::rightEdge(1136 - kMargin) - left) / (2 * kPitch + kCardW)});
    for (int i = 0; i < 3; ++i) {
        auto item = std::make_shared<ChangLineUpItem>();
        item->setScale(scale);
        // The pitch shrinks with the cards, so the gaps keep their proportion; at scale 0.94 the
        // second card stands about 313 after the first.
        item->setPosition(left + kPitch * scale * i, 80);
        item->setName("chang." + std::to_string(i + 1));
        addChild(item);
        // Stored at the type less one: formation 1 is at index 0, as refresh and card expect.
        items_[static_cast<std::size_t>(i)] = item;
    }
    // Registered only after the cards exist, because refresh uses all three without testing them.
    listening_ = true;
    EventDrive::registerEvent(LineUpManager::UPLEVEL_LINEUP, EventHandler(this, &ChangLineUpView::refresh));
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &ChangLineUpView::refresh));
    EventDrive::registerEvent(LineUpManager::UPDATE_LINEUP, EventHandler(this, &ChangLineUpView::refresh));
    // This first call builds the cards, so they show what is known already, before any reply.
    refresh();
    // Levels that have not come yet are asked for; the reply refreshes the cards.
    if (!gm.lineupManager->hasLineups()) gm.lineupManager->getLineups();
}

void ChangLineUpView::refresh(const EventPayload&) {
    for (int i = 0; i < 3; ++i) items_[static_cast<std::size_t>(i)]->update(i + 1);
}

void ChangLineUpView::onButton(const Value& id) {
    closeBtnHandler(id.asInt());
}

// Returns to the view opened before, except in three cases that lead to the main screen: the home
// button, and coming from either of the two PK views. A back press after PK therefore goes to the
// main screen, not into PK again. Without a view manager the main screen is taken too.
void ChangLineUpView::closeBtnHandler(int id) {
    const int last = gm.viewManager ? gm.viewManager->lastOpenViewId : UIType::MAIN_FACE;
    if (last == UIType::PK || last == UIType::PK_BOSS_WIPE_OUT || id == UIType::MAIN_FACE) {
        BaseView::closeBtnHandler(UIType::MAIN_FACE);
    } else {
        BaseView::closeBtnHandler(last);
    }
}

void ChangLineUpView::close() {
    if (gm.guideManager) gm.guideManager->setCurrentStep(kChooserLesson);
    BaseView::close();
    // The flag keeps the removals paired with the registrations: a view closed before initView
    // ran, or closed twice, removes nothing.
    if (listening_) {
        listening_ = false;
        EventDrive::removeEvent(LineUpManager::UPLEVEL_LINEUP, EventHandler(this, &ChangLineUpView::refresh));
        EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &ChangLineUpView::refresh));
        EventDrive::removeEvent(LineUpManager::UPDATE_LINEUP, EventHandler(this, &ChangLineUpView::refresh));
    }
}

}  // namespace dugout
