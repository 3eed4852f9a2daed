/*
 * Shows the ranked unions page by page and lets a club ask to join one or go on to create its own.
 * initView builds the screen and asks for the total; onTotal turns that into a page count and
 * starts the first fetchPage, and onPage hands the received unions to the list. Later pages come
 * through the same fetchPage, which the list holds as its callback. UnionListItem computes the
 * horizontal layout for both the rows and the screen, so heads, panel and rows agree in any window
 * width. Leaving the screen records a guide step.
 */
#include "game/modules/view/union/unionList/UnionListView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/union/UnionManager.h"
#include "game/modules/view/union/UnionWidgets.h"
#include "game/modules/view/union/unionDetailsView/UnionDetailsView.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/pageList/NetPageList.h"
#include "game/uiComponent/pageList/PageSelecter.h"
#include "platform/display/Filter.h"
#include "services/UnionService.h"

namespace dugout {

namespace {

constexpr TextId kTitle{107416}, kHint{70000016}, kName{102720}, kLevel{106961}, kReputation{107174}, kMembers{107175},
    kCreate{106978}, kGrade{102355};
constexpr int kGuideStep = 26;
constexpr double kListX = 88, kListRight = kListX + UnionListItem::kWidth, kListY = 196, kListH = 360, kRowPitch = 70;
// The rows show through a window of five whole rows (346 of the 360 between the heads and the page dots):
// the full 360 showed the top 10 px of a sixth row under the fifth at rest.
constexpr double kShownH = 4 * kRowPitch + UnionListItem::kHeight;
constexpr double kRim = 8;  // the panel's edge beyond the rows

// A missing player manager counts as having no union.
bool clubHasUnion() {
    auto& pm = GameManager::getInstance().playerManager;
    return pm && pm->team->unionId > 0;
}

}  // namespace

// ---- a row

double UnionListItem::listX() {
    // The rows start at 88 unless the left edge, inset by 16, lies further right. The panel begins
    // 8 before the rows, which leaves the other 8 of that inset free outside it.
    return std::max(kListX, Core::leftEdge(2 * kRim));
}

double UnionListItem::width() {
    // The rows end before the chat button, which every full screen shows held to the right edge of what
    // the window shows: in a squarer window it would stand over the lowest rows' join buttons.
    return std::min(kListRight, Core::rightEdge(Game::kSpeakerX) - 2 * kRim) - listX();
}

// Scales a position designed for the full row width to the actual one: in a row half as wide as
// kWidth, 420 becomes 210. Heads and cells both go through it, so they stay in line.
double UnionListItem::column(double x) {
    return x * width() / kWidth;
}

// Positions are computed from the width at this moment and not updated later; a row keeps the
// layout of its first fill.
void UnionListItem::build() {
    built_ = true;
    const double w = width();
    bg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("unionListImg_2"), true, w, kHeight);
    rank_ = UiFactory::creatTextField(this, 14, 14, 90, 40, "", 28, 0xFFE27A, true);
    rank_->setItalic(true);
    // The first union has no rank text: its gold row and a crown where the others' rank stands mark it.
    crown_ = UiFactory::creatImage(this, 30, 11, UiFactory::texture("unionListCrown"));
    crown_->setTouchable(false);
    constexpr double kIconX = 104, kIconScale = 0.3, kNameGap = 8;
    icon_ = UnionGradeIcon::create();
    icon_->setScale(kIconScale);
    icon_->setPosition(kIconX, 9);
    addChild(icon_);
    // The name follows its column, but never closer to the badge than a gap: in a narrower row the column
    // came in under the badge's edge.
    const double nameX = std::max(column(164), kIconX + UnionGradeIcon::kSize * kIconScale + kNameGap);
    name_ = UiFactory::creatTextField(this, nameX, 16, column(250), 36, "", 26, 0xFFFFFF, true);
    grade_ = UiFactory::creatTextField(this, column(420), 16, 120, 36, "", 24, 0xDFE8F5);
    reputation_ = UiFactory::creatTextField(this, column(560), 16, 150, 36, "", 24, 0xFFD34D);
    members_ = UiFactory::creatTextField(this, column(720), 16, 110, 36, "", 24, 0xDFE8F5);
    join_ =
        UiFactory::creatButton(this, w - 110, 6, UiFactory::texture("unionListImg_5"),
                               ButtonL::Click(this, &UnionListItem::onJoin), "申请", UiFactory::noId(), 0xFFFFFF, 24);
    join_->setName("join");
}

// Rows are refilled with other unions, so both states must be set in full: a joinable one also has
// to lose the grey filter of the union before it.
void UnionListItem::setJoinable(bool value) {
    join_->setEnabled(value);
    // Half-faded, the orange button still read as one to tap over the row's blue: a refused one is
    // drawn grey as well, as the game draws what cannot be had yet.
    if (value) {
        join_->setFilter(nullptr);
    } else if (!join_->filter()) {
        // The filter is created only if none is set, so repeated refusals reuse it. A saturation
        // of -1 removes all colour.
        auto grey = std::make_shared<ColorMatrixFilter>();
        grey->adjustSaturation(-1);
        join_->setFilter(grey);
    }
}

// All three conditions must hold: a union with 29 of 30 teams can be joined by a club without a
// union and with no request pending, one with 30 of 30 cannot.
bool UnionListItem::canJoin(const Union& u, bool hasUnion) {
    return !hasUnion && u.teamCount < u.maxTeamCount && !u.isApplyed;
}

void UnionListItem::update(const std::any& value) {
    if (!built_) build();
    // onPage stores each Union by value, and the cast needs exactly that type. On a mismatch the
    // row keeps its earlier content.
    const auto* u = std::any_cast<Union>(&value);
    if (!u) return;
    // The row keeps its own copy, so the mark set after a join request changes only this row and
    // lasts until the next fill.
    data_ = *u;
    setName("union" + std::to_string(u->unionId));
    bg_->setTexture(UiFactory::texture(u->rank == 1 ? "unionListImg_1" : "unionListImg_2"));
    rank_->setText(unionui::listRankLabel(u->rank));
    // The crown is switched on every fill, because a row that showed the first union may next show
    // another.
    crown_->setVisible(u->rank == 1);
    icon_->update(*u);
    name_->setText(u->unionName);
    grade_->setText(LanguageBag::getWords(kGrade) + std::to_string(u->grade));
    reputation_->setText(std::to_string(u->reputation));
    members_->setText(std::to_string(u->teamCount) + "/" + std::to_string(u->maxTeamCount));
    setJoinable(canJoin(*u, clubHasUnion()));
}

void UnionListItem::onJoin(const Value&) {
    auto& um = gm.unionManager;
    if (!um) return;
    // The request can outlive the row, so the callback holds only a weak pointer and also skips a
    // row that is still referenced but already disposed.
    um->applyUnion(data_.unionId, [self = std::weak_ptr<UnionListItem>(sharedFrom(this))] {
        if (auto s = self.lock(); s && !s->isDisposed()) {
            s->data_.isApplyed = true;
            s->setJoinable(false);
        }
    });
}

// ---- the screen

UnionListView::UnionListView() : BaseView(UIType::UNION_LIST) {
    setName("unionList");
    addAtlas("unionResource");
    isDestroyAts = true;
}

// Rounds up, so a part-filled last page counts. With a page size of 10, a total of 20 gives 2
// pages and 21 gives 3; zero or less gives none.
int UnionListView::pageCount(int total) {
    if (total <= 0) return 0;
    return total % kPageSize == 0 ? total / kPageSize : total / kPageSize + 1;
}

bool UnionListView::hasUnion() const {
    return clubHasUnion();
}

void UnionListView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    // The same two functions size the rows, so panel, title and heads move with them in a narrower
    // window.
    const double listX = UnionListItem::listX(), listW = UnionListItem::width();
    UiFactory::creatImage(this, listX - kRim, 92, UiFactory::texture("unionPanelBg"), false, listW + 2 * kRim, 474)
        ->setName("panel");
    unionui::title(this, listX, 100, LanguageBag::getWords(kTitle));
    UiFactory::creatTextField(this, listX + 400, 110, listW - 400, 34, LanguageBag::getWords(kHint), 22, 0x9FB6D9,
                              false, "right");
    const std::pair<double, TextId> heads[] = {{164, kName}, {420, kLevel}, {560, kReputation}, {720, kMembers}};
    for (const auto& [x, id] : heads)
        UiFactory::creatTextField(this, listX + UnionListItem::column(x), 158, 150, 32, LanguageBag::getWords(id), 24,
                                  0x7FA6D9, true);

    list_ = NetPageList::create<UnionListItem>(listW, static_cast<int>(kShownH), static_cast<int>(kRowPitch),
                                               Callback<>(this, &UnionListView::fetchPage));
    list_->setName("rows");
    list_->setPosition(listX, kListY);
    list_->addClickFunction<UnionListItem>(Callback<DisplayObject&>(this, &UnionListView::onRow));
    addChild(list_);
    // The dots are placed from kListH, not from the shorter window of visible rows: 196 + 360 + 6
    // puts them at 562.
    dots_ = PageSelecter::create(list_, UiFactory::texture("pageSelecterSelect"),
                                 UiFactory::texture("pageSelecterUnselect"), *this, kListY + kListH + 6, 568);

    auto back = UiFactory::creatButton(this, Core::leftEdge(30), 556, UiFactory::texture("funBtn_back"),
                                       ButtonL::Click(this, &UnionListView::onBack), {}, Value(100));
    back->setName("back");
    create_ = UiFactory::creatScale3Button(this, Core::rightEdge(880), 560, "buttonImg3",
                                           Callback<int>(this, &UnionListView::onCreate), 220,
                                           LanguageBag::getWords(kCreate), 1);
    create_->setName("create");
    // Creating stays disabled until the total arrives; onTotal then enables it for a club without
    // a union.
    create_->setEnabled(false);
    addChild(TeamInfoFace::getInstance());

    // Asked last, because the reply handlers use list_, create_ and dots_, which must all exist by
    // then.
    if (NetManager::unionService)
        NetManager::unionService->queryTotal(ServiceManager::Reply(this, &UnionListView::onTotal));
}

void UnionListView::onTotal(const Value& reply) {
    const int pages = pageCount(reply["rsp"]["totalCount"].asInt());
    // The page limit must be set before fetchPage, which compares the current page with it. With
    // no unions the limit is 0 and no page is requested.
    list_->setMaxPage(pages);
    create_->setEnabled(!hasUnion());
    if (pages >= 1) fetchPage();
}

// Serves both the first page and later ones. Past the last page nothing is requested, but the dots
// are still redrawn for the current position.
void UnionListView::fetchPage() {
    const int page = list_->currentPage();
    if (page <= list_->maxPage() && NetManager::unionService)
        NetManager::unionService->queryUnions(ServiceManager::Reply(this, &UnionListView::onPage), page, kPageSize);
    dots_->reflesh(page, list_->maxPage());
}

void UnionListView::onPage(const Value& reply) {
    NetPageList::Data rows;
    // Each entry is converted to a Union before it is stored, since the rows unpack that type and
    // not the raw Value.
    for (const auto& u : reply["rsp"]["unionList"].elements()) rows.emplace_back(Union::getData(u));
    list_->updateDatas(std::move(rows));
}

void UnionListView::onRow(DisplayObject& row) {
    // Passing this screen's own view id makes the details screen's back button return here.
    if (auto* item = dynamic_cast<UnionListItem*>(&row)) UnionDetailsView::open(item->data().unionId, viewId);
}

// Called by both buttons before they open another view and again by close, so the step is recorded
// whichever way the screen ends. Repeating it sets the same value.
void UnionListView::markGuide() {
    if (gm.guideManager) gm.guideManager->setCurrentStep(kGuideStep);
}

void UnionListView::onBack(const Value&) {
    markGuide();
    // Membership is checked at the tap, not when the screen opened, so a club that joined a union
    // meanwhile goes to the union's screen instead of the main one.
    if (gm.viewManager) gm.viewManager->openView(hasUnion() ? UIType::UNION_INFO : UIType::MAIN_FACE);
}

void UnionListView::onCreate(int) {
    markGuide();
    if (gm.viewManager) gm.viewManager->openView(UIType::UNION_CREAT);
}

// The dots were created on the list and go first, then the list, then the base view. Either may be
// null if initView has not run.
void UnionListView::close() {
    markGuide();
    if (dots_) dots_->dispose();
    if (list_) list_->dispose();
    BaseView::close();
}

}  // namespace dugout
