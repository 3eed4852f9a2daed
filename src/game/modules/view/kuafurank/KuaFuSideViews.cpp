/*
 * Builds the ladder's side screens: the rules dialog, the fight log, the two rankings and the
 * points shop. Apart from the rules, each draws the shared side frame, asks for its data at the
 * end of initView and fills itself when the answer comes. The log, the cross-server ranking and
 * the shop read lists kept by the KuaFuRanksManger, while the local ranking is parsed from the
 * reply itself. The two rankings share one paging base and differ in heading, request and partner
 * screen. Shop items check what the player can pay, ask for confirmation and then send the same
 * purchase request.
 */
#include "game/modules/view/kuafurank/KuaFuSideViews.h"

#include <algorithm>
#include <ctime>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/KuaFuRanksManger.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/kuafurank/KFRankItem.h"
#include "game/modules/view/kuafurank/KuaFuFrame.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/uiComponent/newPlayerPanel/FragmentPanel.h"
#include "services/PKService.h"

namespace dugout {

namespace {
constexpr int kRuleTitle = 80000037, kRule1 = 80000016, kRule2 = 80000017, kOk = 80000030, kCancel = 80000031;
constexpr int kLogTitle = 80000035, kLogHead = 80000036, kRanksHead1 = 80000033, kRanksHead2 = 80000034;
// The first empty bar of a short log: no log at all, or the end of one.
constexpr const char* kNoChallenges = "还没有球队向你发起挑战";
constexpr const char* kNoMoreLogs = "没有更多战报了";
constexpr int kPoints = 80000026, kBought = 80000027, kAskPoints = 80000028, kAskCoupons = 80000029;
constexpr int kFragment = 80000038, kEquipment = 80000039;

// May return null, so callers test it, and replies look it up again instead of keeping the pointer
// from when they asked.
KuaFuRanksManger* ladder() {
    return GameManager::getInstance().kuaFuRanksManger.get();
}
// Does nothing without a view manager, which spares the button callbacks a test of their own.
void openScreen(int view) {
    if (auto& views = GameManager::getInstance().viewManager) views->openView(view);
}
}  // namespace

// The rules.
KuafuRuleView::KuafuRuleView() : BaseView(UIType::KUAFU_RULE_VIEW) {
    setName("ladderRules");
    addAtlas("kuafutcommon");
}

void KuafuRuleView::initView() {
    // Keeps a repeated call from laying a second shade and panel over the first.
    if (isInit) return;
    CareerFrame::addShade(*this);
    constexpr double kW = 760, kH = 560;
    auto panel = UiFactory::creatNewViewBg1(*this, kW, kH);
    dialog::title(*panel, kW, LanguageBag::getWords(kRuleTitle));
    const int texts[] = {kRule1, kRule2};
    // The bands start at 104 and 264 and are 146 high, which leaves 14 between them. Each text is
    // inset by 14 at the sides and 10 above and below, so its box must change along with its band.
    for (int i = 0; i < 2; ++i) {
        dialog::band(*panel, 50, 104 + i * 160, kW - 100, 146, i == 0 ? 0x2F7FE0 : 0x1F9A45, 0.12);
        auto t = UiFactory::creatTextField(panel.get(), 64, 114 + i * 160, kW - 128, 126,
                                           LanguageBag::getWords(texts[i]), 22, 0x1B2F52);
        t->setWordWrap(true);
        t->setAutoScale(true);
    }
    // The x of (760 - 220) / 2 = 270 centres the button, so the 220 here and the width passed
    // further down belong together.
    UiFactory::creatScale3Button(panel.get(), (kW - 220) / 2, dialog::buttonY(kH), "buttonImg2",
                                 Callback<int>::bind(this,
                                                     [this](int) {
                                                         if (gm.viewManager) gm.viewManager->closeView(viewId);
                                                     }),
                                 220, LanguageBag::getWords(kOk), -1, 0xFFFFFF, -10, 28)
        ->setName("ladderRules_ok");
}

// The fight log.
KFFightInfoItem::KFFightInfoItem() {
    // The cells after the time meet edge to edge: server 100 to 230, club 230 to 410, outcome 410
    // to 880. Widening one means moving those to its right.
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("kftlogbg"));
    time_ = UiFactory::creatTextField(this, 16, 14, 80, 30, "", 22, 0x9FE6FF, true);
    server_ = UiFactory::creatTextField(this, 100, 14, 130, 30, "", 22, 0xCFE0FF);
    team_ = UiFactory::creatTextField(this, 230, 14, 180, 30, "", 22, 0xFFFFFF, true);
    outcome_ = UiFactory::creatTextField(this, 410, 14, 470, 30, "", 22, 0xFFFFFF, true);
    outcome_->setAutoScale(true);
}

// Gives the local time of day without a date. Only the minutes are padded: five past nine reads
// 9:05.
std::string KFFightInfoItem::timeOf(double createTimeMs) {
    const std::time_t seconds = static_cast<std::time_t>(createTimeMs / 1000);
    std::tm t{};
    localtime_r(&seconds, &t);
    return std::to_string(t.tm_hour) + ":" + (t.tm_min < 10 ? "0" : "") + std::to_string(t.tm_min);
}

void KFFightInfoItem::update(const BattleNetTeamLog& data) {
    time_->setText(timeOf(data.createTime));
    server_->setText(data.oppServerName);
    team_->setText(data.oppTeamName);
    // isWin speaks for the challenging club. When it is true the player's own side lost, hence the
    // lost text in red; otherwise the held text in green.
    outcome_->setText(data.isWin ? LOST_TEXT : HELD_TEXT);
    outcome_->setColor(data.isWin ? 0xFF0000 : 0x30BB46);
}

KuaFuFightInfoView::KuaFuFightInfoView() : BaseView(UIType::KUAFU_FIGHTINFO_VIEW) {
    setName("ladderLog");
    addAtlas("viewBg19Resource");
    addAtlas("kuafutcommon");
    isDestroyAts = true;
}

// list_ is created before the logs are asked for, because showLog gives up without it.
void KuaFuFightInfoView::initView() {
    // The way back enters the ladder anew, so that the ranks shown are fresh.
    KuaFuFrame::addSideFrame(*this, Callback<const Value&>::bind(this, [this](const Value&) {
        if (auto* l = ladder()) l->inKuafuRanks();
    }));
    UiFactory::creatTextField(this, 120, 150, 900, 44, LanguageBag::getWords(kLogTitle), 34, 0xFFE27A, true);
    UiFactory::creatTextField(this, 120, 196, 900, 30, LanguageBag::getWords(kLogHead), 22, 0xCFE0FF);
    list_ = ScrollSprint::create(900, 320, false, 0, 0, -1, -1, false);
    list_->setPosition(118, 236);
    list_->setName("ladderLog_list");
    addChild(list_);
    if (auto* l = ladder()) l->getBattleNetTeamLogs(Callback<>(this, &KuaFuFightInfoView::showLog));
}

// Rebuilds the list from the manager's log. Two entries take places 0 and 1, and empty bars go on
// from place 2 until MIN_PLACES is reached; a log at least that long gets no bar.
void KuaFuFightInfoView::showLog() {
    auto* l = ladder();
    if (!l || !list_) return;
    // The old rows go first and both counters restart, so a repeated answer replaces the list
    // instead of adding to it.
    list_->clear(true, true);
    rows_ = bars_ = 0;
    int at = 0;
    for (const auto& entry : l->teamLogLsit) {
        auto row = std::make_shared<KFFightInfoItem>();
        row->update(entry);
        // The place is raised after it is used, so the first row stands at 0 and at ends as the
        // number of places taken.
        row->setY(at++ * KFFightInfoItem::PITCH);
        list_->addItem(row);
        ++rows_;
    }
    // Short logs are filled up with empty bars; the first says why it is empty.
    for (; at < MIN_PLACES; ++at, ++bars_) {
        // Made without a parent, since addItem is what puts it into the list.
        auto bar = UiFactory::creatImage(nullptr, 0, at * KFFightInfoItem::PITCH, UiFactory::texture("kftlogempty"));
        list_->addItem(bar);
        // Only the first bar gets words. rows_ tells the two cases apart: at 0 nobody has
        // challenged the player, otherwise the log has simply come to its end.
        if (bars_ == 0)
            list_->addItem(UiFactory::creatEmptyLine(nullptr, 0, bar->y(), bar->width(), bar->height(),
                                                     rows_ == 0 ? kNoChallenges : kNoMoreLogs, 22));
    }
    // Counts places, not items: the line of words shares its place with the first bar and must not
    // lengthen the scroll.
    list_->setScrollSize(at);
}

void KuaFuFightInfoView::close() {
    // The list is still null if the screen closes before initView has run.
    if (list_) list_->clear(true, true);
    BaseView::close();
}

// The rankings.
KuaFuRankPages::KuaFuRankPages(int id) : BaseView(id) {
    addAtlas("viewBg19Resource");
    addAtlas("kuafutcommon");
    // showPage draws its rows in band 1 whatever the club's rank, so this one atlas serves. Its
    // number has to agree with the band passed there.
    addAtlas("kftranks1");
    isDestroyAts = true;
}

// Lays out one page of rows for either ranking. The heading, the own-server flag, the partner
// button and the request come from the derived class, so this has to run after construction, when
// those overrides are in force.
void KuaFuRankPages::initView() {
    KuaFuFrame::addSideFrame(
        *this, Callback<const Value&>::bind(this, [](const Value&) { openScreen(UIType::KUAFU_RANKS_VIEW); }));
    UiFactory::creatTextField(this, 120, 142, 500, 44, LanguageBag::getWords(headingText()), 32, 0xFFE27A, true);
    // The column heads stand over the rows' own columns: the rank and club, then the server and the strength.
    constexpr double kRowX = 268, kRowScale = 0.82;
    // Turns an x inside a row into an x on the screen: 290 becomes 268 + 290 * 0.82 = 505.8. Heads
    // placed through it follow the rows if their position or scale changes.
    const auto column = [&](double x) { return kRowX + x * kRowScale; };
    UiFactory::creatTextField(this, column(80), 192, 260, 28, LanguageBag::getWords(kRanksHead1), 20, 0xCFE0FF);
    // The second head names two columns ("服务器  实力"): its first word stands over the server cell and
    // the rest, right-aligned, over the strength.
    const std::string head2 = LanguageBag::getWords(kRanksHead2);
    // Cut at the first space, "服务器  实力" gives "服务器" and, past the run of spaces, "实力". Without a
    // space the whole text becomes the server head and the other stays empty. In UTF-8 a space
    // byte does not occur inside a longer character, so none is split.
    const auto gap = head2.find(' ');
    const std::string serverHead = head2.substr(0, gap);
    const auto rest = gap == std::string::npos ? std::string::npos : head2.find_first_not_of(' ', gap);
    const std::string capHead = rest == std::string::npos ? std::string() : head2.substr(rest);
    UiFactory::creatTextField(this, column(290), 192, 130 * kRowScale, 28, serverHead, 20, 0xCFE0FF)
        ->setName("ladderRank_serverHead");
    UiFactory::creatTextField(this, column(420), 192, 170 * kRowScale, 28, capHead, 20, 0xCFE0FF, false, "right")
        ->setName("ladderRank_capHead");
    UiFactory::creatTextField(this, 760, 92, 280, 28, "每30分钟刷新一次排名", 20, 0xFFD34D, false, "right");
    for (int i = 0; i < PER_PAGE; ++i) {
        auto row = std::make_shared<KFRankItem>();
        row->isCurrentServer = ownServer();
        row->setPosition(kRowX, 222 + i * 64);
        row->setScale(kRowScale);
        // Rows stay hidden until showPage has a club for them, so the page is blank while the list
        // is on its way.
        row->setVisible(false);
        row->setName("ladderRank_row" + std::to_string(i));
        addChild(row);
        rows_.push_back(row);
    }
    // Neither arrow checks for the first or last page; showPage ignores a number out of range.
    UiFactory::creatButton(this, 170, 340, UiFactory::texture("kftimg4"),
                           Callback<const Value&>::bind(this, [this](const Value&) { showPage(page_ - 1); }))
        ->setName("ladderRank_prev");
    UiFactory::creatButton(this, 900, 340, UiFactory::texture("kftimg3"),
                           Callback<const Value&>::bind(this, [this](const Value&) { showPage(page_ + 1); }))
        ->setName("ladderRank_next");
    UiFactory::creatButton(this, 880, 548, UiFactory::texture(otherButton()),
                           Callback<const Value&>::bind(this, [this](const Value&) { openScreen(otherView()); }))
        ->setName("ladderRank_other");
    // Comes last because the answer leads to showPage, which needs the rows made above.
    askList();
}

// Rounds up, so a single club beyond a full page opens another one. An empty list has 0 pages.
int KuaFuRankPages::pageCount() const {
    return static_cast<int>((list_.size() + PER_PAGE - 1) / PER_PAGE);
}

// Takes over the list and opens its first page. arrived_ must be set before showPage, which
// otherwise returns at once.
void KuaFuRankPages::listArrived(std::vector<std::shared_ptr<BattleNetTeam>> list) {
    list_ = std::move(list);
    arrived_ = true;
    page_ = -1;
    showPage(0);
    // With an empty list showPage(0) turns back, as there is no page 0, and page_ would be left at
    // -1.
    if (list_.empty()) page_ = 0;
}

// Ignores taps that come before the list and numbers outside it, leaving page_ and the rows alone.
// Row i of page p shows entry p * PER_PAGE + i, and the rows past the end of the last page are
// hidden.
void KuaFuRankPages::showPage(int p) {
    if (!arrived_ || p < 0 || p >= pageCount()) return;
    page_ = p;
    for (int i = 0; i < PER_PAGE; ++i) {
        const std::size_t at = static_cast<std::size_t>(p * PER_PAGE + i);
        auto& row = *rows_[static_cast<std::size_t>(i)];
        row.setVisible(at < list_.size());
        if (at < list_.size()) row.update(1, list_[at], false);
    }
}

void KuaFuRankPages::close() {
    for (auto& row : rows_) row->removeFromParent(true);
    // initView appends to rows_ while showPage counts from its start, so rows left in here would
    // be filled in place of new ones if the same object were set up again.
    rows_.clear();
    BaseView::close();
}

KuaFuAllRanksView::KuaFuAllRanksView() : KuaFuRankPages(UIType::KUAFU_ALL_RANK_VIEW) {
    setName("ladderAllRanks");
}

// The two rankings name each other here, so the partner button switches back and forth between
// them.
int KuaFuAllRanksView::otherView() const {
    return UIType::CURRENTFU_RANKS_VIEW;
}

// listArrived takes its list by value, so the paging works on its own vector while the clubs in it
// stay shared with the manager.
void KuaFuAllRanksView::askList() {
    if (auto* l = ladder())
        l->getBattleNetRank(Callback<>::bind(this, [this] {
            if (auto* m = ladder()) listArrived(m->ranks);
        }));
}

CurrentFuRanksView::CurrentFuRanksView() : KuaFuRankPages(UIType::CURRENTFU_RANKS_VIEW) {
    setName("ladderLocalRanks");
}

int CurrentFuRanksView::otherView() const {
    return UIType::KUAFU_ALL_RANK_VIEW;
}

void CurrentFuRanksView::askList() {
    auto service = NetManager::pkService;
    if (!service) return;
    service->getBattleNetLocalRank(PKService::Reply::bind(this, [this](const Value& message) {
        std::vector<std::shared_ptr<BattleNetTeam>> list;
        int place = 0;
        for (const auto& e : message["rsp"]["result"].elements()) {
            auto team = BattleNetTeam::getData(e);
            // The place is counted from the order of the reply, starting at 1, and replaces
            // whatever getData set, so the result has to be kept in the order it came.
            team->currentRanks = ++place;
            list.push_back(team);
        }
        listArrived(std::move(list));
    }));
}

// The points shop.
KuaFuMarketItem::KuaFuMarketItem() = default;

std::string KuaFuMarketItem::iconOf(const BattleNetMarket& data) {
    return PictureName::equipment(data.equipmentId, data.equipmentType, data.quality);
}

// Word order differs by kind: a fragment puts the player's name before the word, equipment after
// it. A type other than the fragment is named as equipment.
std::string KuaFuMarketItem::nameOf(const BattleNetMarket& data) {
    if (data.type == BattleNetMarket::TYPE_PLAYER_CHIP) return data.playerName + LanguageBag::getWords(kFragment);
    return LanguageBag::getWords(kEquipment) + data.equipmentName;
}

// Adds its pictures and buttons without removing earlier ones, so it is meant to run once per
// item; showGoods makes a new item for each piece.
void KuaFuMarketItem::update(const BattleNetMarket& data) {
    // Copied because the pay buttons read it later, when the list passed in may have been
    // replaced.
    data_ = data;
    auto& players = GameManager::getInstance().playerManager;
    if (data.type == BattleNetMarket::TYPE_PLAYER_CHIP) {
        UiFactory::creatImage(this, 0, 0, UiFactory::texture("kftjifenimg3"));
        const auto* catalogue = players ? players->playerBaseData : nullptr;
        if (catalogue) {
            // A player missing from the catalogue leaves just the frame and the prices. linesOf
            // drops such goods beforehand, so this matters for other callers.
            if (auto it = catalogue->find(data.playerId); it != catalogue->end() && it->second) {
                auto card = FragmentPanel::create(*it->second);
                card->setScale(0.7);
                card->setPosition(12, 10);
                // The card is there to be looked at; touches on it are not meant for the card
                // itself.
                card->setTouchable(false);
                addChild(card);
            }
        }
    } else {
        UiFactory::creatImage(this, 0, 0, UiFactory::texture("kftjifenimg4"));
        auto icon = ImageL::getInstance(PictureName::url(iconOf(data)));
        icon->setPosition(15, 12);
        addChild(icon);
        // The picture alone does not tell one grade from the next: the piece's name stands under it.
        auto name = UiFactory::creatTextField(this, 4, 114, 122, 26, data.equipmentName, 18, 0xFFFFFF, true, "center");
        name->setAutoScale(true);
    }
    // The two prices stand in the frame's foot, points above coupons.
    auto points = UiFactory::creatScale3Button(this, 6, 146, "kftjifenbtn2",
                                               Callback<int>::bind(this, [this](int) { payWithPoints(); }), 118,
                                               std::to_string(data.point), -1, 0xFFFFFF, -3, 20);
    points->setName("ladderShop_points" + std::to_string(data.id));
    auto coupons = UiFactory::creatScale3Button(this, 6, 188, "kftjifenbtn1",
                                                Callback<int>::bind(this, [this](int) { payWithCoupons(); }), 118,
                                                std::to_string(data.fk), -1, 0xFFFFFF, -3, 20);
    coupons->setName("ladderShop_coupons" + std::to_string(data.id));
}

namespace {
// Sends the purchase for either kind of payment. The reply handler holds no item or screen, so the
// notice can appear after the shop has closed. The points line is not changed here but by
// UPDATE_TEAM.
void buy(int id, int type) {
    auto service = NetManager::pkService;
    if (!service) return;
    service->exchangeBattleNetGoods(Value(id), Value(type), ServiceManager::Reply::unowned([](const Value&) {
                                        UpClew::addClew(LanguageBag::getWords(kBought));
                                    }));
}
}  // namespace

void KuaFuMarketItem::payWithPoints() {
    auto& players = GameManager::getInstance().playerManager;
    const int have = players ? players->team->battleNetPoint : 0;
    // A price equal to the balance passes: 500 points buy goods at 500, while 499 bring the alert.
    // Without a player manager the balance counts as 0.
    if (data_.point > have) {
        Alert::show(KuaFuJifenMarketView::SHORT_OF_POINTS, {}, "确定", "");
        return;
    }
    // The confirmation copies only the id, so it still works if showGoods rebuilds the items while
    // the question is open.
    Alert::show(LanguageBag::getWords(kAskPoints, {Value(data_.point), Value(nameOf(data_))}),
                Callback<>::unowned([id = data_.id] { buy(id, BattleNetMarket::PAY_POINTS); }),
                LanguageBag::getWords(kOk), LanguageBag::getWords(kCancel));
}

void KuaFuMarketItem::payWithCoupons() {
    auto& players = GameManager::getInstance().playerManager;
    // Whether the coupons suffice is left to judgeFK; if it says no, the question is not asked.
    if (!players || !players->judgeFK(data_.fk)) return;
    Alert::show(LanguageBag::getWords(kAskCoupons, {Value(data_.fk), Value(nameOf(data_))}),
                Callback<>::unowned([id = data_.id] { buy(id, BattleNetMarket::PAY_COUPONS); }),
                LanguageBag::getWords(kOk), LanguageBag::getWords(kCancel));
}

KuaFuJifenMarketView::KuaFuJifenMarketView() : BaseView(UIType::KUAFU_MARKET_VIEW) {
    setName("ladderShop");
    addAtlas("viewBg19Resource");
    addAtlas("kftjifen");
    addAtlas("newCard");
    addAtlas("kuafutcommon");
    isDestroyAts = true;
}

// Sorts the goods into two lines, fragments in 0 and equipment in 1, each in the order given. Both
// lines are returned even when empty, and goods of another type are left out.
std::vector<std::vector<BattleNetMarket>> KuaFuJifenMarketView::linesOf(const std::vector<BattleNetMarket>& goods) {
    std::vector<std::vector<BattleNetMarket>> lines(2);
    auto& players = GameManager::getInstance().playerManager;
    const auto* catalogue = players ? players->playerBaseData : nullptr;
    for (const auto& g : goods) {
        const int line = g.type == BattleNetMarket::TYPE_PLAYER_CHIP ? 0
                         : g.type == BattleNetMarket::TYPE_EQUIPMENT ? 1
                                                                     : -1;
        // Once a line is full, further goods for it are dropped. A fragment refused by the next
        // test takes no place, so a later one can still fill the line.
        if (line < 0 || lines[static_cast<std::size_t>(line)].size() >= BattleNetMarket::ITEMS_PER_ROW) continue;
        // A fragment of a player the catalogue does not know has no card to show.
        if (line == 0 && !(catalogue && catalogue->count(g.playerId))) continue;
        lines[static_cast<std::size_t>(line)].push_back(g);
    }
    return lines;
}

void KuaFuJifenMarketView::initView() {
    KuaFuFrame::addSideFrame(
        *this, Callback<const Value&>::bind(this, [](const Value&) { openScreen(UIType::KUAFU_RANKS_VIEW); }));
    points_ = UiFactory::creatTextField(this, 600, 88, 440, 40, "", 28, 0xFFE27A, true, "right");
    points_->setName("ladderShop_pointsLine");
    // Both lines of seven goods show whole, clear of the back button and of the loudspeaker's corner. Where a
    // squarer window cuts the stage's sides, those two move in, and the goods shrink to stand between them:
    // else the list would end its window above the loudspeaker, in the middle of the second line.
    constexpr double kAreaX = 104, kAreaY = 138, kAreaW = 950, kAreaH = 480;
    // kBackRight is 100, so an edge that has not moved gives 104, the same as kAreaX; only an edge
    // further in pushes the goods to the right.
    const double left = std::max(kAreaX, Core::leftEdge(KuaFuFrame::kBackRight) + 4);
    const double right = std::min(kAreaX + kAreaW, Game::leftOfSpeaker(0));
    area_ = ScrollSprint::create(kAreaW, static_cast<int>(kAreaH), false, 0, 10, -1, -1, false);
    // If the edges leave 154 to 1009, that is 855 of 950 and the scale is 0.9. The cap of 1 keeps
    // the goods from growing beyond their drawn size.
    area_->setScale(std::min(1.0, (right - left) / kAreaW));
    area_->setPosition(left, kAreaY);
    area_->setName("ladderShop_area");
    addChild(area_);
    // Shown once directly, since the event registered next brings only later changes.
    showPoints();
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &KuaFuJifenMarketView::showPoints));
    if (auto* l = ladder()) l->getBattleNetMarkets(Callback<>(this, &KuaFuJifenMarketView::showGoods));
}

void KuaFuJifenMarketView::showPoints(const EventPayload&) {
    const int points = gm.playerManager ? gm.playerManager->team->battleNetPoint : 0;
    points_->setText(LanguageBag::getWords(kPoints) + std::to_string(points));
}

// Rebuilds the shop from the manager's list, dropping the old items from both the area and items_
// so that the two hold the same goods.
void KuaFuJifenMarketView::showGoods() {
    auto* l = ladder();
    if (!l || !area_) return;
    area_->clear(true, true);
    items_.clear();
    const auto lines = linesOf(l->jifenMarketList);
    // An empty line takes no room.
    double y = 0;
    for (const auto& line : lines) {
        // Skipped before y grows: with no fragments on offer, the equipment stands at the top.
        if (line.empty()) continue;
        for (std::size_t i = 0; i < line.size(); ++i) {
            auto item = std::make_shared<KuaFuMarketItem>();
            item->update(line[i]);
            item->setPosition(4 + static_cast<double>(i) * KuaFuMarketItem::PITCH, y);
            area_->addItem(item);
            items_.push_back(item);
        }
        y += KuaFuMarketItem::LINE_PITCH;
    }
    area_->setScrollSize(static_cast<int>(items_.size()));
}

void KuaFuJifenMarketView::close() {
    // Unregistered first, so that a team update cannot reach showPoints while the screen is being
    // taken down.
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &KuaFuJifenMarketView::showPoints));
    if (area_) area_->clear(true, true);
    items_.clear();
    BaseView::close();
}

}  // namespace dugout
