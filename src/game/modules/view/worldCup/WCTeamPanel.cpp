/*
 * Fills a scrolling row of national team cards and reports the player's choice upwards.
 * WCTeamPanel::show() takes a card for each team from a pool that grows as needed, has the card
 * rebuild itself and places it in the list; while no title has been won, a card for the hidden
 * team follows the last one. A card raises START_PK from its button and SHOW_INFO from its corner,
 * both with its team id, and decides nothing itself. A timed check keeps the arrow beside the list
 * in step with scrolling.
 */
#include "game/modules/view/worldCup/WCTeamPanel.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/WorldCupManager.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/worldCup/WCCommon.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/ThreeTfs.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Touch.h"

namespace dugout {

namespace {
constexpr TextId kFreeLeft{60000001}, kHiddenName{50000087}, kNeedLabel{50000088}, kLead{50000089}, kSetOff{50000090};
constexpr const char* kNoneNeeded = "不限球员";

// One row of card art, picked by title count in initData(). A null badge means that no badge image
// is made.
struct Look {
    const char* badge;
    const char* button;
    const char* background;
};
// By title count: none, one, two, three or more.
constexpr Look kLooks[] = {{nullptr, "wc_calendar_btn", "wc_team_bg"},
                           {"wc_badge_1", "wc_calendar_btn_1", "wc_team_bg_1"},
                           {"wc_badge_2", "wc_calendar_btn_2", "wc_team_bg_2"},
                           {"wc_badge_3", "wc_calendar_btn_2", "wc_team_bg_2"}};
}  // namespace

WCTeamItem::WCTeamItem() {
    // The background has to stay the first child: initData() and onDispose() clear the children
    // from index 1 on, and initData() then changes just the texture of this image.
    bg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("wc_team_bg"), true);
}

void WCTeamItem::initData(const std::shared_ptr<WCTeamInfo>& team, const std::map<int, int>& winNum) {
    // Bound once the item is owned: a callback takes its owner's shared pointer.
    if (!listening_) {
        addEventListener(Event::kTouch, EventListener(this, &WCTeamItem::onCornerTouch));
        listening_ = true;
    }
    // Cards are refilled for later showings, so what the previous team left above the background
    // is destroyed first. badge_ is reset with it because a team without titles gets no new one.
    removeChildren(1, -1, true);
    badge_.reset();
    std::string name, nameEn, need;
    if (team) {
        id_ = team->teamId;
        auto it = winNum.find(id_);
        // A team missing from the map counts as one without titles.
        titles_ = it == winNum.end() ? 0 : it->second;
        name = team->name;
        nameEn = team->nameEn;
        worldcup::teamImage(this, id_, 2, 13, 96, 200, 136);
        // The inset: the picture numbered by the team id with a 2 after it, the team's shirt.
        worldcup::teamImage(this, id_ * 10 + 2, 1, 150, 186, 56, 56);
        if (team->needPIds.size() >= 2) {
            auto names = WorldCupManager::getPlayerName(gm.playerManager ? gm.playerManager->playerBaseData : nullptr,
                                                        team->needPIds);
            for (std::size_t i = 0; i < names.size(); ++i) need += (i ? "、" : "") + names[i];
        }
    } else {
        // This -1 travels with both events as the team id; WorldCupView answers an id below 1 with
        // a notice and starts nothing.
        id_ = -1;
        titles_ = 0;
        name = LanguageBag::getWords(kHiddenName);
        nameEn = "UNKNOWN";
        worldcup::namedImage(this, WorldCupManager::source_wh, 13, 96, 200, 136);
        need = " ? ? ? ";
    }
    const std::string buttonName = team ? name : " ? ? ? ";
    // The clamp keeps the index inside the table: a team with five titles uses row 3, the same as
    // one with three.
    const Look& look = kLooks[std::clamp(titles_, 0, 3)];
    bgName_ = look.background;
    bg_->setTexture(UiFactory::texture(look.background));
    if (look.badge) badge_ = UiFactory::creatImage(this, 8, 8, UiFactory::texture(look.badge));
    UiFactory::creatImage(this, WIDTH - 46, 10, UiFactory::texture("wc_team_info"));

    auto title = UiFactory::creatTextField(this, 56, 16, WIDTH - 112, 36, name, 28, 0xFFFFFF, true, "center");
    title->setAutoScale(true);
    UiFactory::creatTextField(this, 20, 54, WIDTH - 40, 26, nameEn, 18, 0x9FB4D6, false, "center");
    UiFactory::creatTextField(this, 12, 240, WIDTH - 24, 24, LanguageBag::getWords(kNeedLabel), 17, 0x9FB4D6, false,
                              "center")
        ->setAutoScale(true);
    need_ = UiFactory::creatTextField(this, 12, 266, WIDTH - 24, 30, need, 20, 0xFFE27A, true, "center");
    need_->setAutoScale(true);
    need_->setName("wc_team_need");
    // A team that names fewer than two players asks for none: its line says so rather than stand blank.
    if (need.empty())
        UiFactory::creatTextField(this, 12, 266, WIDTH - 24, 30, kNoneNeeded, 20, 0x9FB4D6, false, "center")
            ->setName("wc_team_noneNeeded");

    // The lead-in, team name and closing words are written on the button just for a team without
    // titles. From the first title on the label is empty and the button texture stands alone.
    const std::string label =
        titles_ == 0 ? LanguageBag::getWords(kLead) + buttonName + LanguageBag::getWords(kSetOff) : std::string();
    button_ = UiFactory::creatButton(
        this, (WIDTH - 190) / 2, 312, UiFactory::texture(look.button),
        ButtonL::Click::bind(this, [this](const Value&) { worldcup::raise(*this, START_PK, id_); }), label,
        UiFactory::noId(), 0xFFFFFF, 24);
    if (auto* tf = button_->textField()) tf->setAutoScale(true);
    button_->setName("wc_team_go" + std::to_string(id_));
    setName("wc_team" + std::to_string(id_));
}

// Works in the card's own coordinates: with a width of 226 and a corner of 85, a touch must end at
// x above 141 and y below 85. Such a touch is stopped here so that it is not handled further as an
// ordinary touch.
void WCTeamItem::onCornerTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    const Touch* touch = te ? te->getTouch(*this, TouchPhase::Ended) : nullptr;
    if (!touch) return;
    const Point at = touch->location(*this);
    if (at.x > WIDTH - CORNER && at.y < CORNER) {
        event.stopImmediatePropagation();
        worldcup::raise(*this, SHOW_INFO, id_);
    }
}

void WCTeamItem::onDispose() {
    removeChildren(1, -1, true);
    BaseSprint::onDispose();
}

WCTeamPanel::WCTeamPanel() {
    // Without a player manager or its statistics the counter starts at 0.
    const int left = gm.playerManager && gm.playerManager->teamStat ? gm.playerManager->teamStat->leftWorldPkNum() : 0;
    counter_ = ThreeTfs::create(LanguageBag::getWords(kFreeLeft), std::to_string(left), "/1", 22, 0xDFE8F5, 0xFFE27A,
                                0xDFE8F5);
    counter_->setPosition(100, 116);
    counter_->setName("wc_free_left");
    addChild(counter_);
    // The window is 960 wide and the cards stand 240 apart, so at full width four of them fit.
    list_ = ScrollSprint::create(960, 400, true, 0, 0, PITCH, -1, false);
    list_->setPosition(88, 148);
    list_->setName("wc_teams");
    addChild(list_);
    // Where the window shows fewer cards than the list holds (a squarer window ends the list before the chat
    // button), an arrow just past its end says that more lie beyond.
    moreArrow_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("wc_scroll_arrow"));
    moreArrow_->setName("wc_teams_more");
    moreArrow_->setRotation(1.5707963267948966);
    moreArrow_->setVisible(false);
}

void WCTeamPanel::updateArrow() {
    if (!list_ || !moreArrow_) return;
    // Turned a quarter, the arrow's height runs across: it spans the 48 px left of its x.
    constexpr double kGap = 6, kLength = 48;
    // The clip rectangle, where there is one, gives the visible end. With an end of 960 and the
    // list at x 88, the arrow's x is 88 + 960 + 6 + 48 = 1102 and the arrow covers 1054 to 1102.
    const double end = list_->clipRect() ? list_->clipRect()->right() : list_->windowWidth();
    moreArrow_->setPosition(list_->x() + end + kGap + kLength, list_->y() + 200 - 20);
    moreArrow_->setVisible(list_->moreAfter());
}

// Returns the pooled card for a position, making the cards up to it on first use. Cards stay in
// items_ until onDispose(), so after a shorter showing items_ can hold more than shownItems()
// tells.
std::shared_ptr<WCTeamItem> WCTeamPanel::itemAt(std::size_t i) {
    while (items_.size() <= i) items_.push_back(std::make_shared<WCTeamItem>());
    return items_[i];
}

void WCTeamPanel::show(const std::vector<std::shared_ptr<WCTeamInfo>>& teams, const std::map<int, int>& winNum,
                       int totalWin) {
    // items_ still owns the cards taken out here, which is why the same objects can be filled and
    // added again below.
    list_->clear(true, false);
    std::size_t i = 0;
    for (const auto& team : teams) {
        auto item = itemAt(i);
        item->initData(team, winNum);
        item->setPosition(static_cast<double>(i) * PITCH, 0);
        list_->addItem(item);
        ++i;
    }
    // The hidden card takes the next free position. With three teams at 0, 240 and 480 it stands
    // at 720, and shown_ becomes 4.
    if (totalWin < 1) {
        auto item = itemAt(i);
        item->initData(nullptr, winNum);
        item->setPosition(static_cast<double>(i) * PITCH, 0);
        list_->addItem(item);
        ++i;
    }
    shown_ = static_cast<int>(i);
    list_->setScrollSize(shown_);
    if (!arrowWatch_) arrowWatch_ = Juggler::main().delayCall(Callback<>(this, &WCTeamPanel::updateArrow), 0.05, 0);
}

// The timed check is removed first, so updateArrow() is not called on a panel being torn down. The
// cards are disposed through the pool because some of them may not be in the list at the time.
void WCTeamPanel::onDispose() {
    if (arrowWatch_) Juggler::main().remove(arrowWatch_.get());
    arrowWatch_.reset();
    for (auto& item : items_) item->dispose();
    items_.clear();
    BaseSprint::onDispose();
}

}  // namespace dugout
