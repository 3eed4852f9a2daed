/*
 * Builds three panels of the union match: the club's battle log, the rankings of clubs and unions,
 * and the list of unions to cheer for. Each create makes the object and then calls build, which
 * lays out the screen and, as its last step, asks the battle union service for data. The reply is
 * turned into numbered row structs, which the page list hands to the row units as std::any. The
 * two full-screen panels borrow the one shared top bar, and the close button gives it back before
 * the panel goes.
 */
#include "game/modules/view/unionMatch/UnionMatchPanels.h"

#include <algorithm>
#include <ctime>

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/union/UnionWidgets.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/TabBarL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/pageList/PageSelecter.h"
#include "services/BattleUnionService.h"

namespace dugout {

namespace {

// The currency codes sent with a cheer. Coins go with the club's fp and cheerFpNum, coupons with
// fk and cheerFkNum.
constexpr int kCoins = 1, kCoupons = 2;
// Codes that a refused cheer can bring back in its reply; cheerWith has a message for each.
constexpr int kNotCheerTime = 2700006, kCheeredAlready = 2700007;
constexpr TextId kCancel{100355};

// What the list passes to ReportUnit. The any_cast in a unit's update matches the exact type, so a
// list must be filled with the struct its unit expects.
struct ReportRow {
    int id = 0;
    UnionMatchReportData umrd;
};
// One struct serves both rankings, so that one list can show either. Only the member that type
// points to is filled; the other keeps its defaults.
struct RankRow {
    int id = 0;
    int type = 0;  // 0 a club, 1 a union
    UnionMatchUserData club;
    UnionListData uni;
};
// Carries the page's information along with the union, because the row itself names the prices and
// checks them.
struct CheerRow {
    int id = 0;
    UnionListData uni;
    UnionMatchPageInfoData infoData;
};

// Needs the player manager and its team to exist; neither is tested here.
const DataModules::Team& own() {
    return *GameManager::getInstance().playerManager->team;
}

// Borrows the shared top bar for a full-screen panel.
void borrowBar(Sprite& panel) {
    panel.addChild(TeamInfoFace::getInstance());
}

// Gives the bar back to the screen under the panel, never letting it go.
void handBackBar(Sprite& panel) {
    // Does nothing unless the bar is on this very panel. The report never borrows it, so its close
    // button passes straight through, and a bar that has moved on to another screen is left there.
    auto bar = TeamInfoFace::getInstance();
    if (bar->parent().get() != &panel) return;
    if (auto screen = panel.parent())
        screen->addChild(bar);
    else
        bar->removeFromParent();
}

void closeButton(Sprite& panel, double x, double y, const char* texture, const std::string& label) {
    auto b = UiFactory::creatButton(&panel, x, y, UiFactory::texture(texture),
                                    ButtonL::Click::bind(&panel,
                                                         [p = &panel](const Value&) {
                                                             // The bar goes first: the screen beneath can be
                                                             // found only while the panel still has a parent, and
                                                             // a bar left on the panel would go away with it.
                                                             handBackBar(*p);
                                                             p->removeFromParent(true);
                                                         }),
                                    label, UiFactory::noId(), 0xFFFFFF, 26);
    b->setName("close");
}

}  // namespace

// ---- the report

std::string ReportUnit::timeText(std::int64_t ms) {
    // The server's milliseconds become whole seconds, the rest being dropped: 90500 gives 90.
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The hour and the minute are joined by a colon: a bare blank between them ("21 34") reads as two numbers.
    char buf[32];
    // tm_mon counts from 0, hence the + 1. Month and day are not padded, hour and minute are: 7
    // March at five past nine in the evening reads 3/7, then 21:05.
    std::snprintf(buf, sizeof buf, "%d/%d  %02d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min);
    return buf;
}

// Gives the own club's change first and the opponent's honour second. If the own club is teamId
// with winReputation 12, against a reputationChallenged of 300, the result is 12 and 300. Any
// other id is taken to be the challenged side, and the pair is read from the opposite fields.
std::pair<int, int> ReportUnit::sides(const UnionMatchReportData& d, int ownTeamId) {
    if (d.teamId == ownTeamId) return {d.winReputation, d.reputationChallenged};
    return {d.winReputationChallenged, d.reputation};
}

void ReportUnit::build() {
    built_ = true;
    // A dark strip under each row: the honour's green, red and white read on it in the light window.
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("umRow"), false, kWidth, kHeight);
    // Each column begins where the one before ends: 90, 170, 340, 120 and 140 wide, 860 in all.
    // The heads in UnionMatchReport::build repeat these x values.
    place_ = UiFactory::creatTextField(this, 0, 1, 90, 31, "", 22, 0xFFE27A, true, "center");
    time_ = UiFactory::creatTextField(this, 90, 1, 170, 31, "", 22, 0xDFE8F5, false, "center");
    match_ = UiFactory::creatTextField(this, 260, 1, 340, 31, "", 22, 0xFFFFFF, false, "center");
    honour_ = UiFactory::creatTextField(this, 600, 1, 120, 31, "", 22, 0xFFD34D, false, "center");
    change_ = UiFactory::creatTextField(this, 720, 1, 140, 31, "", 22, 0xFFFFFF, true, "center");
}

void ReportUnit::update(const std::any& value) {
    if (!built_) build();
    const auto* row = std::any_cast<ReportRow>(&value);
    // A value of another type gives null and leaves the row showing what it did.
    if (!row) return;
    const auto& d = row->umrd;
    place_->setText(unionui::ordinal(row->id));
    time_->setText(timeText(d.battleTime));
    match_->setText(d.teamName + " vs " + d.teamNameChallenged);
    const auto [change, honour] = sides(d, own().teamId);
    honour_->setText(std::to_string(honour));
    // Only a gain needs its sign added, as to_string writes the minus itself: 5 gives +5 in green,
    // -3 gives -3 in red, and 0 stays bare and white.
    change_->setText(change > 0 ? "+" + std::to_string(change) : std::to_string(change));
    change_->setColor(change > 0 ? 0x00FF00 : change < 0 ? 0xFF0000 : 0xFFFFFF);
}

std::shared_ptr<UnionMatchReport> UnionMatchReport::create() {
    auto p = std::make_shared<UnionMatchReport>();
    p->build();
    return p;
}

void UnionMatchReport::build() {
    setName("umReport");
    UiFactory::creatQuad(this, -200, -200, 1536, 1040, 0.6, 0x000000, true);
    // The window stands almost the stage's height and a little wider than the rows, so that the column titles,
    // a page of ten rows and 确定 below them all stand inside its well, clear of its rim.
    constexpr double kW = 960, kH = 620, kTop = (640 - kH) / 2, kButtonW = 190, kButtonH = 64;
    auto frame = UiFactory::creatNewViewBg1(*this, kW, kH);
    frame->setName("frame");
    dialog::title(*frame, kW, "战报");
    // The top of the window's well in the stage's space; the heads hang 8 below it and the list
    // 42.
    const double wellTop = kTop + dialog::kWellY;
    const std::pair<double, const char*> heads[] = {
        {0, "序号"}, {90, "时间"}, {260, "对战信息"}, {600, "对手荣誉"}, {720, "战果(荣誉)"}};
    for (const auto& [x, t] : heads)
        UiFactory::creatTextField(this, 138 + x, wellTop + 8, x == 720 ? 140 : 120, 30, t, 22, 0x7FA6D9, true,
                                  "center");
    list_ = PageList::create<ReportUnit>(ReportUnit::kWidth, 10 * ReportUnit::kRowStep, ReportUnit::kRowStep, 10);
    // The same 138 from which the heads are measured, so the titles stand over their columns.
    list_->setPosition(138, wellTop + 42);
    addChild(list_);
    closeButton(*this, (1136 - kButtonW) / 2, kTop + dialog::buttonY(kH, kButtonH), "umBtn", "确定");
    // A window that cuts the stage's sides shows no more than the window's 960: there the report is drawn a
    // little smaller about the stage's middle, so that its rim stands whole inside the window, and its right
    // rim ends before the chat button, which stands over every screen in the window's lower right corner.
    constexpr double kMargin = 10;
    // The stage width that the window really shows, between its two visible edges.
    const double shown = Core::rightEdge(1136) - Core::leftEdge(0);
    // The scale at which the right rim, 480 from the stage's middle, would just touch the chat
    // button: with the button's left at 1000 that is (1000 - 568) / 480 = 0.9.
    const double beforeChat = (Game::leftOfSpeaker(0) - 1136 / 2.0) / (kW / 2);
    // The smaller limit wins, and only a value below 1 is applied, so the window is never
    // enlarged. On the whole 1136 the margin allows 1116 / 960, about 1.16; with 900 showing it is
    // 880 / 960, about 0.92.
    if (const double s = std::min((shown - 2 * kMargin) / kW, beforeChat); s < 1) {
        setScale(s);
        // Scaling works from the panel's corner, so the shift brings the stage's middle back to
        // its place: at 0.9 the middle falls at 511.2, and 568 * 0.1 = 56.8 makes it 568 again.
        setPosition(1136 / 2.0 * (1 - s), 640 / 2.0 * (1 - s));
    }
    if (NetManager::battleUnionService)
        NetManager::battleUnionService->logs(ServiceManager::Reply(this, &UnionMatchReport::onLogs));
}

void UnionMatchReport::onLogs(const Value& reply) {
    PageList::Data rows;
    // Numbers the battles from 1 in the order of the reply; no sorting is done here.
    int id = 0;
    for (const auto& l : reply["rsp"]["logs"].elements()) {
        ReportRow r;
        r.id = ++id;
        r.umrd.init(l);
        rows.emplace_back(r);
    }
    list_->updateDatas(std::move(rows));
}

void UnionMatchReport::onDispose() {
    if (list_) list_->dispose();
    Sprite::onDispose();
}

// ---- the rankings

void RankUnit::build() {
    // The club's logo and the union's badge are not made here, since which of them a row needs
    // depends on its data; update makes the right one.
    built_ = true;
    bg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("umRow"), false, kWidth, kHeight);
    icon_ = UiFactory::creatImage(this, 14, 6, UiFactory::texture("umPlace"));
    place_ = UiFactory::creatTextField(this, 64, 12, 110, 32, "", 24, 0xFFE27A, true);
    name_ = UiFactory::creatTextField(this, 250, 12, 400, 32, "", 24, 0xFFFFFF, true);
    honour_ = UiFactory::creatTextField(this, 690, 12, 190, 32, "", 24, 0xFFD34D, false, "center");
}

void RankUnit::update(const std::any& value) {
    if (!built_) build();
    const auto* row = std::any_cast<RankRow>(&value);
    if (!row) return;
    // The first three places have a picture each, umPlace1 to umPlace3; from the fourth on all
    // share the plain one.
    icon_->setTexture(UiFactory::texture(row->id <= 3 ? "umPlace" + std::to_string(row->id) : "umPlace"));
    place_->setText(unionui::ordinal(row->id));
    // A reused row lets go of the picture it showed before.
    if (logo_) logo_->removeFromParent(true);
    logo_.reset();
    // Both pictures are dropped whatever the new type is, because a row that showed a club can be
    // filled with a union when the tab changes.
    if (badge_) badge_->removeFromParent(true);
    badge_.reset();
    // Becomes true for the player's own club or own union, depending on the ranking shown.
    bool mine = false;
    if (row->type == 0) {
        name_->setText(row->club.teamName);
        honour_->setText(std::to_string(row->club.reputation));
        logo_ = unionui::logo(this, row->club.logoId, 186, 4, 0.45);
        mine = row->club.teamId == own().teamId;
    } else {
        name_->setText(row->uni.unionName);
        honour_->setText(std::to_string(row->uni.battleReputation));
        badge_ = UnionGradeIcon::create();
        badge_->setScale(0.3);
        badge_->setPosition(186, 4);
        badge_->updateIcon(row->uni.grade, row->uni.unionAbbreviation);
        addChild(badge_);
        mine = row->uni.unionId == own().unionId;
    }
    // Set on every fill and not only for the own row, or a reused row would keep the highlight of
    // the one it showed before.
    bg_->setTexture(UiFactory::texture(mine ? "umRowMine" : "umRow"));
}

std::shared_ptr<UnionMatchRank> UnionMatchRank::create() {
    auto p = std::make_shared<UnionMatchRank>();
    p->build();
    return p;
}

void UnionMatchRank::build() {
    setName("umRank");
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("umBg"), true, 1136, 640);
    // The ids given to the buttons, 1 for clubs and 2 for unions, come back through onTab and are
    // what selectTab compares.
    tabs_ = TabBarL::create(UiFactory::texture("umTab"), UiFactory::texture("umTabOn"),
                            ButtonL::Click(this, &UnionMatchRank::onTab), 220);
    tabs_->setPosition(118, 100);
    tabs_->addBtn(Value(1), "球队排行榜", 0xFFFFFF, 26)->setName("tab1");
    tabs_->addBtn(Value(2), "公会排行榜", 0xFFFFFF, 26)->setName("tab2");
    addChild(tabs_);
    UiFactory::creatTextField(this, 118, 160, 160, 30, "排名", 24, 0x7FA6D9, true);
    nameTitle_ = UiFactory::creatTextField(this, 368, 160, 300, 30, "", 24, 0x7FA6D9, true);
    UiFactory::creatTextField(this, 808, 160, 190, 30, "荣誉", 24, 0x7FA6D9, true, "center");
    list_ = PageList::create<RankUnit>(RankUnit::kWidth, 6 * 60, 60, 6);
    list_->setPosition(118, 196);
    addChild(list_);
    // The dots are tied to the list and need it made first. They stand 4 below its end: 196 + 360
    // + 4 = 560.
    dots_ = PageSelecter::create(list_, UiFactory::texture("pageSelecterSelect"),
                                 UiFactory::texture("pageSelecterUnselect"), *this, 196 + 6 * 60 + 4, 568);
    closeButton(*this, Core::leftEdge(30), 556, "funBtn_back", "");
    // Added after the background, which would otherwise cover it.
    borrowBar(*this);
    if (NetManager::battleUnionService)
        NetManager::battleUnionService->ranks(ServiceManager::Reply(this, &UnionMatchRank::onRanks));
}

void UnionMatchRank::onRanks(const Value& reply) {
    const Value& ranks = reply["rsp"]["ranks"];
    // Both rankings come in one reply and are kept, so changing tabs needs no further request. The
    // old rows are cleared first, or a second reply would add to them.
    clubs_.clear();
    unions_.clear();
    int id = 0;
    for (const auto& e : ranks["teamRanks"].elements()) {
        RankRow r;
        r.id = ++id;
        r.club.init(e);
        clubs_.emplace_back(r);
    }
    // The places start from 1 again for the unions. Their rows also need type 1, as the default of
    // 0 means a club.
    id = 0;
    for (const auto& e : ranks["unionRanks"].elements()) {
        RankRow r;
        r.id = ++id;
        r.type = 1;
        r.uni.init(e);
        unions_.emplace_back(r);
    }
    tabs_->selectBtnById(Value(1));
    // Fills the list and the title directly, without counting on the tab bar to call onTab for a
    // selection made in code.
    selectTab(1);
}

void UnionMatchRank::onTab(const Value& id) {
    selectTab(id.asInt());
}

// Shows one of the kept rankings from its first page; any tab other than 1 means the unions.
void UnionMatchRank::selectTab(int tab) {
    nameTitle_->setText(tab == 1 ? "球队名称" : "公会名称");
    // Passed without a move, unlike the report's rows, because both rankings must still be there
    // when the player comes back to the tab.
    list_->updateDatas(tab == 1 ? clubs_ : unions_, 1);
    // Comes after the update, since the number of pages depends on the rows just set.
    dots_->reflesh(1, list_->maxPage());
}

void UnionMatchRank::onDispose() {
    // The dots were created with the list, so they are disposed of while it still exists.
    if (dots_) dots_->dispose();
    if (list_) list_->dispose();
    Sprite::onDispose();
}

// ---- cheering

void CheerUnit::build() {
    built_ = true;
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("umRow"), false, kWidth, kHeight);
    place_ = UiFactory::creatTextField(this, 20, 14, 110, 32, "", 24, 0xFFE27A, true);
    // Made once and only refreshed by update, as this list holds nothing but unions; RankUnit has
    // to change between logo and badge.
    badge_ = UnionGradeIcon::create();
    badge_->setScale(0.3);
    badge_->setPosition(150, 6);
    addChild(badge_);
    name_ = UiFactory::creatTextField(this, 210, 14, 330, 32, "", 24, 0xFFFFFF, true);
    honour_ = UiFactory::creatTextField(this, 540, 14, 160, 32, "", 24, 0xFFD34D, false, "center");
    // The button and the cheered mark share one column: update shows exactly one of them,
    // according to battleCheer.
    cheer_ = UiFactory::creatButton(this, 730, 6, UiFactory::texture("umCheerBtn"),
                                    ButtonL::Click(this, &CheerUnit::onCheer), "助威", UiFactory::noId(), 0xFFFFFF, 24);
    cheer_->setName("cheer");
    mark_ = UiFactory::creatImage(this, 770, 6, UiFactory::texture("umCheered"));
}

void CheerUnit::update(const std::any& value) {
    if (!built_) build();
    const auto* row = std::any_cast<CheerRow>(&value);
    if (!row) return;
    // Kept as copies because the cheer button needs the union and the prices later, after the
    // value handed in here is gone.
    data_ = row->uni;
    info_ = row->infoData;
    setName("union" + std::to_string(data_.unionId));
    place_->setText(unionui::ordinal(row->id));
    badge_->updateIcon(data_.grade, data_.unionAbbreviation);
    name_->setText(data_.unionName);
    honour_->setText(std::to_string(data_.battleReputation));
    cheer_->setVisible(!data_.battleCheer);
    mark_->setVisible(data_.battleCheer);
}

// Changes the row's copy and both pictures together, without asking for the whole ranking again.
void CheerUnit::markCheered() {
    data_.battleCheer = true;
    cheer_->setVisible(false);
    mark_->setVisible(true);
}

// The first of three steps: ask the server whether cheering is open, let the player choose the
// currency, then cheerWith checks the balance and sends. Outside the time a message names Monday
// as the cheering day and nothing more happens.
void CheerUnit::onCheer(const Value&) {
    if (!NetManager::battleUnionService) return;
    NetManager::battleUnionService->isInCheerTime(ServiceManager::Reply::bind(this, [this](const Value& reply) {
        if (!reply["rsp"]["inCherrTime"].asBool()) return (void)UpClew::addClew("助威时间为每周星期一");
        // OK cheers with coupons; the cancel button, labelled for coins, cheers with coins.
        Alert::show("选择为球队助威\n金币助威:每次消耗金币：" + std::to_string(info_.cheerFpNum) + "\n" +
                        "点券助威:每次消耗点券：" + std::to_string(info_.cheerFkNum),
                    Callback<>::bind(this, [this] { cheerWith(kCoupons); }), "点券助威", "金币助威", 0, true, "SimHei",
                    Callback<>::bind(this, [this] { cheerWith(kCoins); }), true);
    }));
}

// Checks the balance for the chosen currency and then sends the cheer. Having exactly the price is
// enough: at a price of 50, a balance of 50 is sent and 49 is stopped. Nothing is deducted here.
void CheerUnit::cheerWith(int type) {
    const auto& team = own();
    const int price = type == kCoins ? info_.cheerFpNum : info_.cheerFkNum;
    // A lack of coins ends with a message, while a lack of coupons opens a question that leads on
    // to the recharge.
    if (type == kCoins && team.fp < price) return (void)UpClew::addClew("金币不足");
    if (type == kCoupons && team.fk < price) {
        Alert::show("需要" + std::to_string(price) + "点券，点券不足",
                    Callback<>::bind(this,
                                     [] {
                                         if (auto& sdk = GameManager::getInstance().sdkManger) sdk->recharge();
                                     }),
                    "充值", LanguageBag::getWords(kCancel));
        return;
    }
    if (!NetManager::battleUnionService) return;
    // A string of its own, captured by value with the price, because the reply arrives after this
    // function has returned.
    const std::string paid = type == kCoins ? "金币：" : "点券：";
    // The first callback handles success and the second a refusal. The row is marked as cheered
    // only in the first, so a refused cheer leaves the button in place.
    NetManager::battleUnionService->cheer(Value(data_.unionId), Value(price), Value(type),
                                          ServiceManager::Reply::bind(this,
                                                                      [this, paid, price](const Value&) {
                                                                          markCheered();
                                                                          UpClew::addClew("助威" + data_.unionName +
                                                                                          "成功，消耗" + paid +
                                                                                          std::to_string(price));
                                                                      }),
                                          ServiceManager::Reply::bind(this, [](const Value& reply) {
                                              // Each known code has its own message; for any other
                                              // code this callback shows nothing.
                                              const int code = reply["rsp"]["code"].asInt();
                                              if (code == kNotCheerTime) UpClew::addClew("助威时间为每周星期一");
                                              if (code == kCheeredAlready) UpClew::addClew("已经助威过");
                                          }));
}

std::shared_ptr<UnionMatchCheer> UnionMatchCheer::create(const UnionMatchPageInfoData& info) {
    auto p = std::make_shared<UnionMatchCheer>();
    // Must be set before build, which prints the honour, the rank and the prices from it.
    p->info_ = info;
    p->build();
    return p;
}

void UnionMatchCheer::build() {
    setName("umCheer");
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("umBg"), true, 1136, 640);
    UiFactory::creatTextField(this, 118, 96, 200, 44, "公会战", 34, 0xFFE27A, true);
    UiFactory::creatTextField(this, 340, 104, 300, 32, "公会荣誉值 " + std::to_string(info_.unionReputation), 24,
                              0xFFFFFF);
    // Ranks up to 100 are shown as numbers and anything above as not listed: 100 reads 100, 101
    // reads (未上榜).
    UiFactory::creatTextField(
        this, 660, 104, 300, 32,
        "公会排名 " + (info_.unionRank > 100 ? std::string("(未上榜)") : std::to_string(info_.unionRank)), 24,
        0xFFFFFF);
    // Offsets within a row, the same as in CheerUnit::build; 118 is the list's x. The badge at 150
    // has no head of its own.
    const std::pair<double, const char*> heads[] = {{20, "排名"}, {210, "球会"}, {540, "荣誉"}, {730, "助威"}};
    for (const auto& [x, t] : heads) UiFactory::creatTextField(this, 118 + x, 146, 160, 30, t, 24, 0x7FA6D9, true);
    list_ = PageList::create<CheerUnit>(CheerUnit::kWidth, 5 * 64, 64, 5);
    list_->setPosition(118, 180);
    addChild(list_);
    // The dots stand 2 below the list, 180 + 320 + 2 = 502, and the rule text begins at 530.
    dots_ = PageSelecter::create(list_, UiFactory::texture("pageSelecterSelect"),
                                 UiFactory::texture("pageSelecterUnselect"), *this, 180 + 5 * 64 + 2, 568);
    // The back button keeps to the window's left edge. The rule, longer than the list is wide, wraps onto two
    // lines below the page dots, between the back button and the chat button at the lower right.
    closeButton(*this, Core::leftEdge(30), 556, "funBtn_back", "");
    // Found by the name closeButton gives it, so the button must have been added before this line.
    const DisplayObject& back = *childByName("close");
    // The text starts at the list's 118 unless the back button reaches further: a button at 30 and
    // 100 wide would push it to 142.
    const double ruleX = std::max(118.0, back.x() + back.width() + 12);
    // At most 900 wide, and less where the chat button is nearer: from 142 with that button at
    // 1000 there is room for 858.
    auto rule = UiFactory::creatTextField(this, ruleX, 530, std::min(900.0, Game::leftOfSpeaker(0) - ruleX), 64,
                                          "每个公会可助威一次，可使用" + std::to_string(info_.cheerFkNum) +
                                              "点券助威一次或" + std::to_string(info_.cheerFpNum) +
                                              "金币助威一次，助威获得冠军的球队，可获得多倍返利",
                                          20, 0xDFE8F5);
    rule->setName("rule");
    // Wrapping uses the width found above, and the top alignment keeps the first line at the same
    // height whether the text takes one line or two.
    rule->setWordWrap(true);
    rule->setVAlign(VAlign::Top);
    borrowBar(*this);
    if (NetManager::battleUnionService)
        NetManager::battleUnionService->cheerRanks(ServiceManager::Reply(this, &UnionMatchCheer::onRanks));
}

void UnionMatchCheer::onRanks(const Value& reply) {
    PageList::Data rows;
    int id = 0;
    for (const auto& e : reply["rsp"]["ranks"]["unionRanks"].elements()) {
        CheerRow r;
        r.id = ++id;
        r.uni.init(e);
        // Each row gets its own copy of the page's information, from which CheerUnit takes the
        // prices.
        r.infoData = info_;
        rows.emplace_back(r);
    }
    list_->updateDatas(std::move(rows));
    // Reads the page count, so it has to follow the update of the list.
    dots_->reflesh(1, list_->maxPage());
}

void UnionMatchCheer::onDispose() {
    // The same order as in the rankings: the dots, then the list they belong to, then the base
    // class.
    if (dots_) dots_->dispose();
    if (list_) list_->dispose();
    Sprite::onDispose();
}

}  // namespace dugout
