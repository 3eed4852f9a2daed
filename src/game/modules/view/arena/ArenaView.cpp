/*
 * Builds the arena screen once and then fills it from events. Opening it registers the handlers
 * and asks for the state; each UPDATE_DATA replaces the stored copy and rebuilds the cards, the
 * top list and the texts from it. The challenge count follows the team statistics event instead,
 * and a one-second tick runs only while double points last. Taps go to the arena manager or open
 * another view. When every rival is beaten the reward window opens over the screen, and its button
 * asks for new rivals, which come back as another UPDATE_DATA.
 */
#include "game/modules/view/arena/ArenaView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/TimerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/arena/ArenaItem.h"
#include "game/modules/view/arena/ArenaManager.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/list/NBList.h"
#include "game/utils/StringUtil.h"
#include "services/AthleticsService.h"

namespace dugout {

namespace {
constexpr int kCap = 101544, kTimesLeft = 101531, kWinsLosses = 101530, kTopTitle = 101545, kTopHead = 101546;
constexpr int kPoints = 50000141, kLineup = 101555, kRank = 101549, kReward = 101550, kCoins = 101532;
constexpr int kRewardTime = 101551, kWinStreak = 101533, kReset = 101556, kDouble = 101542;
constexpr int kDays = 101540, kHours = 101539, kMinutes = 101538;
constexpr int kRewardTitle = 50000047, kRewardOk = 101470;
constexpr int kGuideStep = 16;
// One id space for onButton. The three bottom buttons carry their id themselves, while the add,
// home and back buttons have callbacks of another type and pass theirs through a small lambda.
enum Button { kAdd = 1, kLineupBtn, kResetBtn, kDoubleBtn, kHome, kBack };
// Top of the standing's first row; the next two rows sit 40 and 80 below it, so the block moves as
// one.
constexpr double kInfoY = 432;
}  // namespace

ArenaView::ArenaView() : BaseView(UIType::ARENA) {
    setName("arena");
    addAtlas("arenaResource");
    addAtlas("viewBg3Resource");
    isDestroyAts = true;
}

// A lost match counts as not beaten, so its rival can be centred again: for win, win, lose,
// unplayed the result is 2. With every rival beaten, or an empty list, it is 0.
int ArenaView::focusIndex(const std::vector<Rival>& rivals) {
    for (std::size_t i = 0; i < rivals.size(); ++i)
        if (rivals[i].result != Rival::RIVAL_RESULT_WIN) return static_cast<int>(i);
    return 0;
}

bool ArenaView::allBeaten(const std::vector<Rival>& rivals) {
    return std::all_of(rivals.begin(), rivals.end(),
                       [](const Rival& r) { return r.result == Rival::RIVAL_RESULT_WIN; });
}

// Only the largest unit is shown and the rest is cut off, never rounded up. 90,000,000 ms is 1500
// minutes or 25 hours and reads as 1 day; 5,399,999 ms is 89 whole minutes and reads as 1 hour;
// 59,999 ms reads as 0 minutes.
std::string ArenaView::rewardTimeText(std::int64_t leftMs) {
    // A time already passed reads as no time left.
    const std::int64_t minutes = std::max<std::int64_t>(0, leftMs) / 60000;
    const std::int64_t days = minutes / (24 * 60), hours = minutes / 60;
    if (days > 0) return LanguageBag::getWords(kDays, {Value(days)});
    if (hours > 0) return LanguageBag::getWords(kHours, {Value(hours)});
    return LanguageBag::getWords(kMinutes, {Value(minutes)});
}

void ArenaView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("viewBg3"), false, 1136, 640);
    UiFactory::creatImage(this, 88, 84, UiFactory::texture("arenaStageBg"));

    carousel_ = NBList::create(820, 400, 130, NBList::ItemCallback(this, &ArenaView::onCard), 0);
    carousel_->setPosition(96, 22);
    carousel_->setClipRect(Rectangle{0, 76, 660, 330});
    carousel_->setName("arena_rivals");
    addChild(carousel_);

    // The club's standing, under the carousel.
    UiFactory::creatImage(this, 88, kInfoY - 10, UiFactory::texture("arenaInfoBg"));
    // The pair's caption is fixed here; the returned field is the value that showStandings writes
    // later. The other pairs below work the same way.
    cap_ = CareerFrame::addPair(*this, 104, kInfoY, LanguageBag::getWords(kCap), 90, 110);
    times_ = UiFactory::creatTextField(this, 314, kInfoY, 190, 30, "", 22, 0xFFFFFF, true);
    times_->setName("arena_times");
    UiFactory::creatButton(this, 500, kInfoY - 6, UiFactory::texture("mainaddBtn"),
                           Callback<const Value&>::bind(this, [this](const Value&) { onButton(kAdd); }))
        ->setName("arena_add");
    wins_ = UiFactory::creatTextField(this, 560, kInfoY, 190, 30, "", 22, 0x9FE6FF, true);
    points_ = CareerFrame::addPair(*this, 104, kInfoY + 40, LanguageBag::getWords(kPoints), 90, 110);
    points_->setName("arena_points");
    rank_ = CareerFrame::addPair(*this, 314, kInfoY + 40, LanguageBag::getWords(kRank), 70, 130);
    rank_->setName("arena_rank");
    reward_ = CareerFrame::addPair(*this, 520, kInfoY + 40, LanguageBag::getWords(kReward), 100, 130);
    rewardTime_ = CareerFrame::addPair(*this, 104, kInfoY + 80, LanguageBag::getWords(kRewardTime), 120, 200);
    tip_ = UiFactory::creatTextField(this, 430, kInfoY + 82, 330, 28, "", 20, 0xFFD34D);
    tip_->setAutoScale(true);
    // Stays hidden until askWinStreak gets a reply that names a club.
    tip_->setVisible(false);
    tip_->setName("arena_tip");

    // The top list on the right.
    UiFactory::creatImage(this, 772, 84, UiFactory::texture("arenaTopBg"));
    UiFactory::creatTextField(this, 782, 94, 256, 36, LanguageBag::getWords(kTopTitle), 28, 0xFFE27A, true, "center");
    UiFactory::creatTextField(this, 782, 132, 256, 26, LanguageBag::getWords(kTopHead), 18, 0xCFE0FF, false, "center");
    top_ = ScrollSprint::create(262, 356, false, 0, 0, -1, -1, false);
    top_->setPosition(778, 164);
    top_->setName("arena_top");
    addChild(top_);

    // The bottom bar.
    CareerFrame::addBottomButtons(*this, UIType::SUPER_FIGHT_VIEW,
                                  Callback<const Value&>::bind(this, [this](const Value& id) {
                                      // The bar reports the id of the view to open. The main
                                      // view's id becomes kHome, and whatever else it sends is
                                      // treated as back.
                                      onButton(id.asInt() == UIType::MAIN_FACE ? kHome : kBack);
                                  }));
    const struct {
        int id;
        int text;
        double x;
        const char* name;
        const char* skin;
    } bottom[] = {{kLineupBtn, kLineup, 300, "arena_lineup", "buttonImg3"},
                  {kResetBtn, kReset, 560, "arena_reset", "buttonImg4"},
                  {kDoubleBtn, kDouble, 820, "arena_double", "buttonImg2"}};
    for (const auto& b : bottom) {
        auto button = UiFactory::creatScale3Button(this, b.x, 556, b.skin, Callback<int>(this, &ArenaView::onButton),
                                                   220, LanguageBag::getWords(b.text), b.id, 0xFFFFFF, -10, 28);
        button->setName(b.name);
        // Only this button is kept, because refreshDouble later changes its label and enabled
        // state.
        if (b.id == kDoubleBtn) double_ = button;
    }
    addChild(TeamInfoFace::getInstance());

    // The handlers are registered before the state is requested, so the reply cannot arrive
    // unheard. The fields they write to already exist at this point.
    EventDrive::registerEvent(ArenaManager::UPDATE_DATA, EventHandler(this, &ArenaView::showStandings));
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAMSTAT, EventHandler(this, &ArenaView::showTimes));
    // Fills the count from the statistics already held, so the line is not blank while the arena's
    // reply is on its way.
    showTimes();
    if (gm.arenaManager) gm.arenaManager->getArenaInfo();
    askWinStreak();
}

void ArenaView::askWinStreak() {
    auto service = NetManager::athleticsService;
    if (!service) return;
    service->getLastWinStreakTip(ServiceManager::Reply::bind(this, [this](const Value& message) {
        const Value& info = message["rsp"]["info"];
        // A team id of zero or less means there is no streak to announce. The tip is then hidden
        // and its text left alone.
        const bool named = info["teamId"].asInt() > 0;
        tip_->setVisible(named);
        if (named)
            tip_->setText(LanguageBag::getWords(kWinStreak,
                                                {info["teamName"], Value(info["athleticsContWinGameCount"].asInt())}));
    }));
}

void ArenaView::showStandings(const EventPayload& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such an event leaves the screen as it was.
    const auto* info = std::any_cast<AthleticsInfo>(&payload);
    if (!info) return;
    // The view keeps its own copy because it changes it: the ranks of the top list are rewritten
    // below, and the double points reply later replaces doubleEndTime.
    data_ = *info;
    // Everything from the previous state goes first. The loops below only append, so without this
    // a second reply would show each rival and club twice.
    carousel_->removeAll();
    for (auto& row : rows_) row->removeFromParent(true);
    rows_.clear();
    top_->clear();

    int wins = 0, losses = 0;
    for (std::size_t i = 0; i < data_->rivals.size(); ++i) {
        const auto& rival = data_->rivals[i];
        auto card = std::make_shared<ArenaItem>();
        card->setName("arena_rival" + std::to_string(i));
        card->update(rival, static_cast<int>(i));
        carousel_->addItem(card);
        // The comparison adds 1 or 0. An unplayed rival adds to neither count, so win, lose, win,
        // unplayed gives 2 wins and 1 loss.
        wins += rival.result == Rival::RIVAL_RESULT_WIN;
        losses += rival.result == Rival::RIVAL_RESULT_LOSE;
    }
    // Done after the loop, as the index refers to cards that must already be in the carousel.
    carousel_->setCurShowIdex(focusIndex(data_->rivals));

    for (std::size_t i = 0; i < data_->topTeams.size(); ++i) {
        auto& club = data_->topTeams[i];
        club.rank = static_cast<int>(i) + 1;  // its place in the list, whatever the server wrote
        auto row = std::make_shared<ArenaRankItem>();
        row->update(club);
        // Rows are placed by hand at 0, 80, 160 and so on.
        row->setY(static_cast<double>(i) * ArenaRankItem::PITCH);
        top_->addItem(row);
        rows_.push_back(row);
    }
    top_->setScrollSize(static_cast<int>(rows_.size()));

    wins_->setText(LanguageBag::getWords(kWinsLosses, {Value(wins), Value(losses)}));
    if (gm.playerManager) cap_->setText(std::to_string(gm.playerManager->team->cap));
    showTimes();
    const bool beaten = allBeaten(data_->rivals);
    // While every rival is beaten the points read 100 lower, until the new set of rivals comes.
    points_->setText(std::to_string(data_->tacticalIntegral - (beaten ? 100 : 0)));
    rank_->setText(std::to_string(data_->rank) + Athletics::title(data_->rank));
    reward_->setText(std::to_string(ArenaManager::rewardOf(data_->rank)) + LanguageBag::getWords(kCoins));
    // Both times are in milliseconds on the server's clock, so a wrong clock on the device does
    // not shift the line.
    rewardTime_->setText(rewardTimeText(static_cast<std::int64_t>(data_->receiveTime) - Core::getServerTime()));
    // Passing true lets a spell that is already running start its countdown, for instance after
    // the screen is reopened.
    refreshDouble(true);
    // This runs on every state reply, so the window is asked for again as long as the rivals stay
    // beaten. It stops once a reset brings a set with an unbeaten rival.
    if (beaten && gm.viewManager) gm.viewManager->openView(UIType::ARENAREWARD_VIEW, false);
}

// Also the handler of UPDATE_TEAMSTAT. The payload is ignored and the count read from the player
// manager, so a refill shows up here without a new arena state. With no player manager it reads 0.
void ArenaView::showTimes(const EventPayload&) {
    const int left = gm.playerManager ? gm.playerManager->teamStat->challengeTimes : 0;
    times_->setText(LanguageBag::getWords(kTimesLeft) + std::to_string(left) + "/" +
                    std::to_string(ConfigCofObj::arenaMaxCount()));
}

// Puts the button into one of two states: usable with its own label, or disabled with the time
// left as its label. Only a call with start set may begin the tick; the tick itself passes false.
void ArenaView::refreshDouble(bool start) {
    if (!data_ || !double_) return;
    const std::int64_t end = static_cast<std::int64_t>(data_->doubleEndTime), now = Core::getServerTime();
    if (end < now) {
        // A disabled button is showing the countdown, so its label has to be put back. An enabled
        // one already has the right text.
        if (!double_->enabled()) double_->setText(LanguageBag::getWords(kDouble));
        double_->setEnabled(true);
        // The tick ends itself here, on the first second after the spell has run out.
        if (ticking_) EventDrive::removeEvent(TimerManager::SECOND, EventHandler(this, &ArenaView::onSecond));
        ticking_ = false;
        return;
    }
    double_->setEnabled(false);
    // Dividing and multiplying by 1000 cuts the rest to whole seconds: 61,999 ms becomes 61,000.
    double_->setText(StringUtil::getTimeHMS((end - now) / 1000 * 1000));
    // A state reply in the middle of a countdown also passes true; ticking_ keeps it from
    // registering the handler a second time.
    if (start && !ticking_) {
        EventDrive::registerEvent(TimerManager::SECOND, EventHandler(this, &ArenaView::onSecond));
        ticking_ = true;
    }
}

void ArenaView::onSecond(const EventPayload&) {
    refreshDouble(false);
}

// The carousel hands over its base item type, so the card is cast back. A card that was never
// updated has no rival and the tap is ignored.
void ArenaView::onCard(NBListItem& card) {
    auto* rival = dynamic_cast<ArenaItem*>(&card);
    if (!rival || !rival->data) return;
    if (gm.guideManager) gm.guideManager->setCurrentStep(kGuideStep);
    if (gm.arenaManager) gm.arenaManager->startPK(*rival->data);
}

void ArenaView::onButton(int id) {
    auto& arena = gm.arenaManager;
    switch (id) {
        case kAdd:
            if (arena) arena->addPkCount();
            return;
        case kLineupBtn:
            if (gm.viewManager) gm.viewManager->openView(UIType::CHANG_LINEUP);
            return;
        case kResetBtn:
            // The paid reset, with its question. The reward window calls the same method without
            // the argument, which is free and asks nothing.
            if (arena) arena->resetTeam(true);
            return;
        case kDoubleBtn:
            if (arena)
                arena->doubleIntegral(Callback<double>::bind(this, [this](double end) {
                    // The reply may come after close has dropped the state, and there is then
                    // nothing to update. Otherwise only the end time changes, so the cards are not
                    // rebuilt.
                    if (!data_) return;
                    data_->doubleEndTime = end;
                    refreshDouble(true);
                }));
            return;
        case kHome:
            if (gm.viewManager) gm.viewManager->openView(UIType::MAIN_FACE);
            return;
        case kBack:
            if (gm.viewManager) gm.viewManager->openView(UIType::SUPER_FIGHT_VIEW);
            return;
        default: return;
    }
}

// Undoes what initView and refreshDouble registered. The handlers go before the contents, so no
// event can refill a screen that is being emptied.
void ArenaView::close() {
    EventDrive::removeEvent(ArenaManager::UPDATE_DATA, EventHandler(this, &ArenaView::showStandings));
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAMSTAT, EventHandler(this, &ArenaView::showTimes));
    EventDrive::removeEvent(TimerManager::SECOND, EventHandler(this, &ArenaView::onSecond));
    // Must be cleared along with the handler, or the next countdown would believe it is already
    // ticking and never start.
    ticking_ = false;
    if (carousel_) carousel_->removeAll();
    rows_.clear();
    data_.reset();
    BaseView::close();
}

ArenaRewardView::ArenaRewardView() : BaseView(UIType::ARENAREWARD_VIEW) {
    setName("arenaReward");
    addAtlas("arenaResource");
}

void ArenaRewardView::initView() {
    // Keeps a repeated call from building a second shade and panel on top of the first.
    if (isInit) return;
    CareerFrame::addShade(*this);
    // Tall enough for the award to stand clear of the button.
    constexpr double kW = 560, kH = 410;
    auto panel = UiFactory::creatNewViewBg1(*this, kW, kH);
    dialog::title(*panel, kW, LanguageBag::getWords(kRewardTitle));
    UiFactory::creatImage(panel.get(), 230, 110, UiFactory::texture("arenaImg_1"));
    // The amount is fixed text and is not read from the arena's state.
    UiFactory::creatTextField(panel.get(), 30, 210, 500, 44, "100" + LanguageBag::getWords(kCoins), 32, 0xC07A00, true,
                              "center");
    auto ok = UiFactory::creatScale3Button(panel.get(), 170, dialog::buttonY(kH), "buttonImg2",
                                           Callback<int>::bind(this,
                                                               [this](int) {
                                                                   // The request goes out before the window closes. Its
                                                                   // reply makes the manager fetch the state, which
                                                                   // rebuilds the arena screen with the new rivals.
                                                                   if (gm.arenaManager) gm.arenaManager->resetTeam();
                                                                   if (gm.viewManager)
                                                                       gm.viewManager->closeView(viewId);
                                                               }),
                                           220, LanguageBag::getWords(kRewardOk), -1, 0xFFFFFF, -10, 28);
    ok->setName("arenaReward_ok");
}

}  // namespace dugout
