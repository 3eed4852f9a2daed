/*
 * Shows three club rankings on one paged table, with a tab for each. The lists and the club's own
 * places live in NewTeamRankInfo, outside the view: choosing a tab either shows the list held
 * there or empties the table and requests a new one. The reply comes back as an event without data
 * of use here, and the view then reads the shared lists again for the tab in view. Each row adapts
 * its columns to the ranking type of its data, and a tap on a row opens that club's information.
 */
#include "game/modules/view/ranking/NewRankingView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/Ordinals.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/ranking/RankingManager.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "game/uiComponent/pageList/PageSelecter.h"

namespace dugout {

namespace {
// Indexed by tab number less one, as tabs are numbered from 1; the first text also heads the score
// column on tab 1.
constexpr int kTabTexts[] = {90000055, 90000056, 90000057};
constexpr int kScoreCap = 90000058, kScoreMoney = 90000065, kPlace = 90000059, kNotListed = 90000060;
constexpr int kPlaceHead = 90000062, kClubHead = 90000063, kLevelHead = 90000061, kMoneyHead = 90000064;
constexpr int kPerPage = 5;
constexpr double kListX = 320, kListY = 192, kTableX = 312, kTableY = 84;

// Null until the player manager and its team exist; callers then show 0 or treat no row as their
// own.
DataModules::Team* club() {
    auto& players = GameManager::getInstance().playerManager;
    return players ? players->team.get() : nullptr;
}
}  // namespace

ranking::RankingsIcon::RankingsIcon() {
    badge_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("rank_score4"));
    text_ = UiFactory::creatTextField(this, 0, 8, 110, 40, "", 26, 0xFFFFFF, true, "center");
    text_->setAutoScale(true);
}

// Places 1 to 3 have a badge of their own; any other number, 0 included, gets the fourth.
const char* ranking::RankingsIcon::badgeOf(int rank) {
    switch (rank) {
        case 1: return "rank_score1";
        case 2: return "rank_score2";
        case 3: return "rank_score3";
        default: return "rank_score4";
    }
}

const char* ranking::RankingsIcon::suffixOf(int rank) {
    return ordinalSuffix(rank);
}

std::uint32_t ranking::RankingsIcon::textColorOf(int rank) {
    // White read at under 2.5 : 1 on the light gold, silver and bronze badges; their places are written in a
    // dark shade of the badge's own metal, the other places white on their dark badge.
    switch (rank) {
        case 1: return 0x4A2E00;
        case 2: return 0x27344D;
        case 3: return 0x3D1F08;
        default: return 0xFFFFFF;
    }
}

// Badge, colour and text are set together because the dark text shades are chosen for particular
// badges: place 2 takes rank_score2 with 0x27344D, place 12 takes rank_score4 with white.
void ranking::RankingsIcon::setRank(int rank) {
    badge_->setTexture(UiFactory::texture(badgeOf(rank)));
    text_->setColor(textColorOf(rank));
    text_->setText(std::to_string(rank) + suffixOf(rank));
}

// Builds an empty row once; setData fills in the club, so one row object can serve different clubs
// and rankings.
NewRankIngItem::NewRankIngItem() {
    bg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("rank_normal"), true);
    icon_ = std::make_shared<ranking::RankingsIcon>();
    icon_->setPosition(12, 8);
    icon_->setTouchable(false);
    addChild(icon_);
    logo_ = ImageL::getInstance({}, 0, 1, 1, 0, true);
    logo_->setScale(0.6);
    logo_->setPosition(140, 5);
    addChild(logo_);
    name_ = UiFactory::creatTextField(this, 210, 16, 230, 36, "", 26, 0xFFFFFF, true);
    name_->setAutoScale(true);
    // Stands between the name and the score, and stays hidden except on money rows.
    coin_ = UiFactory::creatImage(this, 440, 18, UiFactory::texture("maingoldicon"));
    coin_->setVisible(false);
    score_ = UiFactory::creatTextField(this, 480, 16, 150, 36, "", 26, 0xFFE27A, true);
    score_->setAutoScale(true);
    level_ = UiFactory::creatTextField(this, 630, 16, 86, 36, "", 24, 0x9FE6FF, true, "center");
}

void NewRankIngItem::setData(const std::any& value) {
    PageListBaseItem::setData(value);
    // The pointer form of any_cast gives null on another type instead of throwing, and the row
    // then keeps what it showed.
    const auto* row = std::any_cast<NewRankInfo>(&value);
    if (!row) return;
    // Kept for the view's onRow, which looks up the club by it when the row is tapped.
    teamId = row->teamId;
    const auto* mine = club();
    // With no club loaded no row is marked as the player's own.
    own_ = mine && mine->teamId == row->teamId;
    bg_->setTexture(UiFactory::texture(own_ ? "rank_select" : "rank_normal"));
    icon_->setRank(row->rank);
    logo_->updateTextureByUrl(CareerFrame::crestUrl(row->logoId));
    name_->setText(row->teamName);
    // The ranking rows write a level "lv.80", as this table has always written it, not the level text.
    const std::string level = "lv." + std::to_string(row->grade);
    // Both visibilities are written on every call, not just switched on, so that nothing lingers
    // from a ranking type shown before.
    coin_->setVisible(row->rankType == NewRankInfo::RANKTYPE_MONEY);
    level_->setVisible(row->rankType != NewRankInfo::RANKTYPE_WORLD);
    switch (row->rankType) {
        case NewRankInfo::RANKTYPE_MONEY: score_->setText(std::to_string(row->fp)); break;
        // World rows carry the level in the score column, which is why the level column is hidden
        // for them; otherwise it would appear twice.
        case NewRankInfo::RANKTYPE_WORLD: score_->setText(level); break;
        // Any type other than money and world shows the cap value.
        default: score_->setText(std::to_string(row->cap)); break;
    }
    level_->setText(level);
}

bool NewRankIngItem::coinShown() const {
    return coin_ && coin_->visible();
}

void NewRankIngItem::clear() {
    if (logo_) logo_->clear();
}

// The crest is cleared before the base class disposes of the row, while logo_ can still be used.
void NewRankIngItem::onDispose() {
    clear();
    PageListBaseItem::onDispose();
}

NewRankingView::NewRankingView() : BaseView(UIType::RANKING) {
    setName("ranking");
    addAtlas("rankingResource");
    isDestroyAts = true;
}

// Null means that the list has not been loaded, which differs from a loaded list with no rows:
// selectTab requests the first but may show the second. The pointer leads into the shared data, so
// read it at once and don't keep it across a reply. Any tab other than 1 and 2 reads the world
// ranking.
const std::vector<NewRankInfo>* NewRankingView::listOf(int tab) {
    const auto& list = tab == 1   ? NewTeamRankInfo::capRankInfo
                       : tab == 2 ? NewTeamRankInfo::moneyRankInfo
                                  : NewTeamRankInfo::worldRankInfo;
    return list ? &*list : nullptr;
}

// Zero or less means that the club is not listed, as writePlace reads it.
int NewRankingView::ownPlaceOf(int tab) {
    return tab == 1 ? NewTeamRankInfo::capRank : tab == 2 ? NewTeamRankInfo::moneyRank : NewTeamRankInfo::worldRank;
}

void NewRankingView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    UiFactory::creatImage(this, 88, 84, UiFactory::texture("rank_menu"));
    for (int i = 0; i < 3; ++i) {
        auto tab = UiFactory::creatButton(
            this, 100, 104 + i * 96, UiFactory::texture("rank_tab"),
            Callback<const Value&>::bind(this, [this](const Value& id) { selectTab(id.asInt()); }),
            LanguageBag::getWords(kTabTexts[i]), Value(i + 1), 0xFFFFFF, 28);
        tab->setName("ranking_tab" + std::to_string(i + 1));
        tabs_[static_cast<std::size_t>(i)] = tab;
    }
    // The heading, the column heads, the rows and their page dots, which line up with one another: in a window
    // that cuts the stage's sides they shrink together about their top left, so that the rows' right ends stand
    // before the chat button.
    auto group = std::make_shared<Sprite>();
    group->setName("ranking_table");
    // Pivot and position are the same point, so at scale 1 the children keep plain stage
    // coordinates, and at a smaller scale that corner stays where it is.
    group->setPivot(kTableX, kTableY);
    group->setPosition(kTableX, kTableY);
    // The room from the table's left edge to the chat button, divided by the span from that edge
    // to the rows' right end. With enough room the ratio passes 1 and is capped, so the table
    // never grows.
    group->setScale(std::min(1.0, (Game::leftOfSpeaker(0) - kTableX) / (kListX + NewRankIngItem::WIDTH - kTableX)));
    addChild(group);
    auto* table = group.get();
    UiFactory::creatImage(table, kTableX, kTableY, UiFactory::texture("rank_head"));
    heading_ = UiFactory::creatTextField(table, 330, 94, 220, 44, "", 32, 0xFFE27A, true);
    place_ = UiFactory::creatTextField(table, 560, 100, 220, 34, "", 24, 0xFFFFFF, true);
    place_->setName("ranking_place");
    place_->setAutoScale(true);
    scoreLine_ = UiFactory::creatTextField(table, 790, 100, 240, 34, "", 24, 0xFFFFFF, true);
    scoreLine_->setAutoScale(true);
    UiFactory::creatTextField(table, kListX + 12, 154, 110, 30, LanguageBag::getWords(kPlaceHead), 22, 0xCFE0FF, false,
                              "center");
    UiFactory::creatTextField(table, kListX + 210, 154, 230, 30, LanguageBag::getWords(kClubHead), 22, 0xCFE0FF);
    scoreHead_ = UiFactory::creatTextField(table, kListX + 480, 154, 150, 30, "", 22, 0xCFE0FF);
    levelHead_ = UiFactory::creatTextField(table, kListX + 630, 154, 86, 30, LanguageBag::getWords(kLevelHead), 22,
                                           0xCFE0FF, false, "center");

    list_ =
        PageListSprint::create<NewRankIngItem>(NewRankIngItem::WIDTH, 375, 1, static_cast<int>(NewRankIngItem::PITCH),
                                               kPerPage, kPerPage, 1, Callback<>(this, &NewRankingView::onPage));
    list_->setPosition(kListX, kListY);
    list_->setName("ranking_list");
    // Accepts a tap just for objects that are rows; onRow casts again to reach the team id.
    list_->addClickFunction(Callback<DisplayObject&>(this, &NewRankingView::onRow),
                            [](const DisplayObject& o) { return dynamic_cast<const NewRankIngItem*>(&o) != nullptr; });
    table->addChild(list_);
    // Given the table and not the view, with the middle of the rows as its centre, so that the
    // dots follow the table's scale.
    dots_ = PageSelecter::create(nullptr, UiFactory::texture("pageSelecterSelect"),
                                 UiFactory::texture("pageSelecterUnselect"), *table, 578,
                                 kListX + NewRankIngItem::WIDTH / 2);

    UiFactory::creatButton(this, Core::leftEdge(20), 548, UiFactory::texture("funBtn_back"),
                           Callback<const Value&>::bind(this,
                                                        [this](const Value&) {
                                                            if (gm.viewManager)
                                                                gm.viewManager->openView(UIType::MAIN_FACE);
                                                        }))
        ->setName("ranking_back");
    addChild(TeamInfoFace::getInstance());

    // Registered before the first tab is chosen, because that choice may send the request whose
    // reply raises this event.
    EventDrive::registerEvent(RankingManager::UPDATE_NEW_RANKING, EventHandler(this, &NewRankingView::onRanking));
    // Has to come last: selectTab writes to the heading, place, list and dots without testing that
    // they exist.
    selectTab(1);
}

void NewRankingView::selectTab(int tab) {
    // Choosing the tab in view again does nothing, so it neither reloads the list nor loses the
    // page. Opening works because tab_ is 0 then, which matches no tab.
    if (tab < 1 || tab > 3 || tab == tab_) return;
    for (int i = 0; i < 3; ++i) {
        auto& b = *tabs_[static_cast<std::size_t>(i)];
        const bool on = i + 1 == tab;
        b.changTexture(UiFactory::texture(on ? "rank_tab_selected" : "rank_tab"));
        // The tab in view does nothing when tapped again, but keeps its full colours: it is the chosen one, not
        // an unavailable one.
        b.setAlphaWhenDisabled(1);
        b.setEnabled(!on);
    }
    heading_->setText(LanguageBag::getWords(kTabTexts[tab - 1]));
    const auto* mine = club();
    // On tab 3 the score column holds levels, so it takes the level heading, and the separate
    // level heading is hidden below to match the rows.
    scoreHead_->setText(LanguageBag::getWords(tab == 1 ? kTabTexts[0] : tab == 2 ? kMoneyHead : kLevelHead));
    levelHead_->setVisible(tab != 3);
    // This is the club's own figure: money on tab 2, the cap value on the other two, and 0 without
    // a club.
    scoreLine_->setText(tab == 2 ? LanguageBag::getWords(kScoreMoney) + std::to_string(mine ? mine->fp : 0)
                                 : LanguageBag::getWords(kScoreCap) + std::to_string(mine ? mine->cap : 0));
    // Set before writePlace, which reads it, and before the request, as onRanking shows whichever
    // tab is current.
    tab_ = tab;
    writePlace();
    const bool missing = listOf(tab) == nullptr;
    // A list that is present but out of date is treated like a missing one. The check uses the
    // server's time, so the device's clock has no say.
    if (missing || NewTeamRankInfo::isNeedUpdate(mine ? mine->teamId : 0, Core::getServerTime())) {
        // The table is emptied while waiting, so rows of the previous tab never stand under the
        // new heading; onRanking fills it later.
        list_->updateDatas({});
        dots_->reflesh(1, 1);
        if (gm.rankingManager) gm.rankingManager->getNewRanking(std::to_string(tab));
        return;
    }
    showList();
}

void NewRankingView::writePlace() {
    const int own = ownPlaceOf(tab_);
    place_->setText(LanguageBag::getWords(kPlace) +
                    (own > 0 ? std::to_string(own) : LanguageBag::getWords(kNotListed)));
}

void NewRankingView::showList() {
    PageListSprint::Data rows;
    // A missing list leaves rows empty, so the table is cleared and no null is read.
    if (const auto* list = listOf(tab_))
        for (const auto& r : *list) rows.emplace_back(r);
    list_->updateDatas(std::move(rows), 1);
    // Brings the dots in line with the new number of pages.
    onPage();
}

// The payload is ignored and the tab in view is read from the shared data. If the player moves
// from tab 2 to tab 3 before the reply for tab 2 arrives, tab 3 is drawn again, not the list that
// was asked for.
void NewRankingView::onRanking(const EventPayload&) {
    showList();
    // The own place may have changed with the reply, so the line written by selectTab is written
    // again.
    writePlace();
}

void NewRankingView::onPage() {
    // The list is given this callback while it is being created, before list_ and dots_ are set,
    // so an early call has to be skipped.
    if (dots_ && list_) dots_->reflesh(list_->currentPage(), list_->maxPage());
}

void NewRankingView::onRow(DisplayObject& row) {
    auto* item = dynamic_cast<NewRankIngItem*>(&row);
    if (!item || !gm.playerManager) return;
    gm.playerManager->lookTeamInfo(item->teamId, UIType::RANKING);
}

void NewRankingView::close() {
    // Dropped first, so that a late reply can't reach showList once the list has been taken down.
    EventDrive::removeEvent(RankingManager::UPDATE_NEW_RANKING, EventHandler(this, &NewRankingView::onRanking));
    if (list_) list_->removeFromParent(true);
    if (dots_) dots_->removeFromParent(true);
    // Back to no tab; otherwise selectTab(1) on the next opening would return early if tab 1 had
    // been in view, leaving the texts and the table unfilled.
    tab_ = 0;
    BaseView::close();
}

}  // namespace dugout
