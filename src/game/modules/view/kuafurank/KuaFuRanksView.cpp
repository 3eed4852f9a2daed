/*
 * Shows the ladder page that the KuaFuRanksManger holds and sends the player's refresh, claim and
 * refill requests through PKService. The constructor settles the art band first, since the atlas
 * and the textures that initView uses are named after it. A refresh reply replaces the manager's
 * page and the rows are then redrawn from there, so the view keeps no list of clubs itself. One
 * button serves both refresh and claim, switched by claim_. The second tick drives the countdown
 * and the team-stat event the challenge count; initView registers both and close removes them.
 */
#include "game/modules/view/kuafurank/KuaFuRanksView.h"

#include <algorithm>
#include <ctime>

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/KuaFuRanksManger.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/TimerManager.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/kuafurank/KFRankItem.h"
#include "game/modules/view/kuafurank/KuaFuFrame.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/utils/StringUtil.h"
#include "platform/display/Touch.h"
#include "services/PKService.h"

namespace dugout {

namespace {
constexpr int kTimesLeft = 80000023, kCountdown = 80000024, kRefresh = 80000022, kSettling = 80000025;
// An hour is 3,600,000 ms and a day 86,400,000 ms, in 64 bits so that they mix with server times
// without overflow.
constexpr std::int64_t kHourMs = 3600 * 1000, kDayMs = 24 * kHourMs;
// Both tables are indexed by band_ and hold six names, so the band must stay within 0 to 5. A new
// band needs an entry in each.
constexpr const char* kClaimButton[] = {"kft_btn0", "kftbtn7", "kft_btn2", "kft_btn3", "kft_btn4", "kftbtn7"};
constexpr const char* kRulesButton[] = {"kft_guize0", "kftbtn4", "kft_guize2", "kft_guize3", "kft_guize4", "kftbtn4"};

// Splits epoch milliseconds into calendar fields of the device's own time zone, dropping the part
// of a second. localtime_r writes into the struct given here instead of a shared static one.
std::tm local(std::int64_t ms) {
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm t{};
    localtime_r(&seconds, &t);
    return t;
}

// Lends a bare pointer that the GameManager's member still owns. It can be null, so the callers
// here test it before use.
KuaFuRanksManger* ladder() {
    return GameManager::getInstance().kuaFuRanksManger.get();
}
}  // namespace

KuaFuRanksView::KuaFuRanksView() : BaseView(UIType::KUAFU_RANKS_VIEW) {
    setName("ladder");
    // The band's art is chosen when the screen is made, from the page it opens on.
    auto* l = ladder();
    // With no ladder data or no team the band is 0. It is not set again later, because the atlas
    // named below and the textures asked for in initView must carry the same number.
    band_ = l && l->myData.team ? KFRankItem::bandOf(l->myData.team->rank) : 0;
    addAtlas("kftranks" + std::to_string(band_));
    addAtlas("viewBg19Resource");
    addAtlas("kuafutcommon");
    isDestroyAts = true;
}

int KuaFuRanksView::rewardHour() {
    return ConfigCofObj::get(ConfigCofObj::KUAFU_ID)["reward_hour"].asInt();
}

int KuaFuRanksView::maxTimes() {
    const Value& v = ConfigCofObj::get(ConfigCofObj::KUAFU_ID)["max_times"];
    // The 15 applies only where the setting is missing; a stored 0 is not null and counts as 0.
    return v.isNull() ? 15 : v.asInt();
}

int KuaFuRanksView::fkPerTime() {
    const Value& v = ConfigCofObj::get(ConfigCofObj::KUAFU_ID)["fkPerTime"];
    return v.isNull() ? 20 : v.asInt();
}

// Seconds are not looked at, so with a reward hour of 22 the window runs from 22:00:00 through
// 22:30:59.
bool KuaFuRanksView::inSettlement(std::int64_t serverNowMs) {
    const std::tm t = local(serverNowMs);
    return t.tm_hour == rewardHour() && t.tm_min >= 0 && t.tm_min <= 30;
}

std::string KuaFuRanksView::settlementToast() {
    const int hour = rewardHour();
    // The hour is padded to two digits: 9 reads as 09:30, 22 as 22:30.
    return std::string("正在结算奖励中…… 比赛将于") + (hour < 10 ? "0" : "") + std::to_string(hour) + ":30重新开启";
}

// Aims at the reward hour on tomorrow's date and takes a day off if that is too far. With a reward
// hour of 22, at 21:00 tomorrow's 22:00 is 25 hours away, which becomes 1 hour; at 23:00 it is 23
// hours away and stays so.
std::int64_t KuaFuRanksView::untilSettlement(std::int64_t serverNowMs) {
    std::tm t = local(serverNowMs + kDayMs);
    t.tm_hour = rewardHour();
    t.tm_min = 0;
    t.tm_sec = 0;
    // A value of -1 lets mktime work out whether daylight saving holds on that date, instead of
    // carrying over the flag of the time it was split from.
    t.tm_isdst = -1;
    std::int64_t left = static_cast<std::int64_t>(std::mktime(&t)) * 1000 - serverNowMs;
    // The test is strict: exactly at the settlement the distance is one whole day and is kept, so
    // the result does not come out as 0.
    if (left > kDayMs) left -= kDayMs;
    return left;
}

// With the defaults of 15 challenges at 20 each, a player with 4 left pays (15 - 4) * 20 = 220. A
// count above the maximum would give a negative price; onRefill turns a full count away before
// asking.
int KuaFuRanksView::refillCost(int have) {
    return (maxTimes() - have) * fkPerTime();
}

void KuaFuRanksView::refillPrompt() {
    auto& players = GameManager::getInstance().playerManager;
    const int have = players ? players->teamStat->battleNetChallengeCount : 0;
    // No coupon check here: the server refuses a refill it cannot be paid for.
    Alert::show("跨服天梯赛挑战次数不足,\n是否花费" + std::to_string(refillCost(have)) + "点卷补满",
                Callback<>::unowned([] {
                    // The callback captures nothing and looks the service up when the player
                    // confirms, so it does not depend on this screen still being open. The count
                    // on screen is not touched here; it is redrawn when UPDATE_TEAMSTAT arrives.
                    if (auto service = NetManager::pkService) service->fillBattleNetCount();
                }),
                "确定", "取消");
}

void KuaFuRanksView::initView() {
    const std::string band = std::to_string(band_);
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("kftbg" + band), false, 1136, 640);
    KuaFuFrame::addHeader(*this);
    UiFactory::creatImage(this, 100, 150, UiFactory::texture("kfticon" + band));

    times_ = UiFactory::creatTextField(this, 96, 372, 230, 32, "", 22, 0xFFFFFF, true);
    times_->setName("ladder_times");
    UiFactory::creatButton(this, 322, 366, UiFactory::texture("mainaddBtn"),
                           Callback<const Value&>::bind(this, [this](const Value&) { onRefill(); }))
        ->setName("ladder_refill");
    countdown_ = UiFactory::creatTextField(this, 96, 412, 300, 32, "", 22, 0x9FE6FF, true);
    countdown_->setName("ladder_countdown");

    claimBtn_ = UiFactory::creatScale3Button(
        this, 100, 458, kClaimButton[band_], Callback<int>(this, &KuaFuRanksView::onClaimButton), 200,
        LanguageBag::getWords(kRefresh), -1, 0xFFFFFF, UiFactory::kFlatLabelLift, 28);
    claimBtn_->setName("ladder_claim");
    // This second listener only guards the rows during a press; the button's action itself goes
    // through onClaimButton.
    claimBtn_->addEventListener(Event::kTouch, EventListener(this, &KuaFuRanksView::onClaimTouch));
    UiFactory::creatButton(this, 316, 460, UiFactory::texture(kRulesButton[band_]),
                           Callback<const Value&>::bind(this,
                                                        [this](const Value&) {
                                                            if (gm.viewManager)
                                                                gm.viewManager->openView(UIType::KUAFU_RULE_VIEW,
                                                                                         false);
                                                        }))
        ->setName("ladder_rules");

    // A window that cuts the stage's sides brings the chat button in over the last row's right end: the rows
    // are drawn a little narrower about their left ends, so that the last ends before the button.
    constexpr double kRowX = 400, kRowStep = 12;
    // The lowest row starts furthest right, at 400 + 4 * 12 = 448, so room for that one is room
    // for the others. The scale found from it is shared by all rows and does not go below 0.8.
    const double lastX = kRowX + (ROWS - 1) * kRowStep;
    const double rowScale = std::clamp((Game::leftOfSpeaker(0) - lastX) / KFRankItem::WIDTH, 0.8, 1.0);
    for (int i = 0; i < ROWS; ++i) {
        auto row = std::make_shared<KFRankItem>();
        row->setName("ladder_row" + std::to_string(i));
        // Stepped down the screen, each a little further right.
        row->setPosition(kRowX + i * kRowStep, 146 + i * 80);
        row->setScale(rowScale);
        addChild(row);
        // fillRows dereferences each entry without a test, so the whole array has to be filled
        // before it is called further down.
        rows_[static_cast<std::size_t>(i)] = row;
    }

    const struct {
        const char* texture;
        int view;
        double x;
        const char* name;
    } bottom[] = {{"kftbtn5", UIType::KUAFU_MARKET_VIEW, 560, "ladder_shop"},
                  {"kftbtn3", UIType::KUAFU_FIGHTINFO_VIEW, 740, "ladder_log"},
                  {"kftbtn2", UIType::CURRENTFU_RANKS_VIEW, 920, "ladder_ranks"}};
    // Each callback copies its view id, because the table is local and gone by the time a button
    // is tapped.
    for (const auto& b : bottom) {
        // Held to the right edge of what the window shows.
        UiFactory::creatButton(this, Core::rightEdge(b.x), 556, UiFactory::texture(b.texture),
                               Callback<const Value&>::bind(this,
                                                            [this, view = b.view](const Value&) {
                                                                if (gm.viewManager) gm.viewManager->openView(view);
                                                            }))
            ->setName(b.name);
    }
    KuaFuFrame::addBack(*this, Callback<const Value&>::bind(this, [this](const Value&) {
        if (gm.viewManager) gm.viewManager->openView(UIType::MAIN_FACE);
    }));
    addChild(TeamInfoFace::getInstance());

    auto* l = ladder();
    // A beforeRank above 0 means an award waits to be claimed. The button has to exist by now,
    // since setClaim writes its label.
    setClaim(l && l->myData.team && l->myData.team->beforeRank > 0);
    fillRows();
    showTimes();
    // Only the starting value is set here; the countdown text is first written by onSecond.
    timeNum = untilSettlement(Core::getServerTime());
    EventDrive::registerEvent(TimerManager::SECOND, EventHandler(this, &KuaFuRanksView::onSecond));
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAMSTAT, EventHandler(this, &KuaFuRanksView::showTimes));
}

// Reuses the five rows made in initView: with three clubs in the list, rows 3 and 4 are hidden,
// and clubs past the fifth are not shown. Without ladder data all rows are hidden.
void KuaFuRanksView::fillRows() {
    auto* l = ladder();
    for (int i = 0; i < ROWS; ++i) {
        auto& row = *rows_[static_cast<std::size_t>(i)];
        const bool has = l && i < static_cast<int>(l->myData.teamList.size());
        row.setVisible(has);
        if (has) row.update(band_, l->myData.teamList[static_cast<std::size_t>(i)]);
    }
}

void KuaFuRanksView::showTimes(const EventPayload&) {
    const int have = gm.playerManager ? gm.playerManager->teamStat->battleNetChallengeCount : 0;
    times_->setText(LanguageBag::getWords(kTimesLeft) + std::to_string(have) + "/" + std::to_string(maxTimes()));
}

// Takes one second off per tick without asking the clock. Once the count falls below 0, say from
// 400 to -600, the distance to the next settlement is worked out afresh from the server time.
void KuaFuRanksView::onSecond(const EventPayload&) {
    timeNum -= 1000;
    if (timeNum < 0) timeNum = untilSettlement(Core::getServerTime());
    countdown_->setText(LanguageBag::getWords(kCountdown) + StringUtil::getTimeHMS(timeNum));
}

// Flag and label change together here, so that what the button says matches the branch
// onClaimButton takes.
void KuaFuRanksView::setClaim(bool claim) {
    claim_ = claim;
    claimBtn_->setText(claim ? "领奖" : LanguageBag::getWords(kRefresh));
}

void KuaFuRanksView::onRefill(int) {
    const int have = gm.playerManager ? gm.playerManager->teamStat->battleNetChallengeCount : 0;
    if (have >= maxTimes()) {
        UpClew::addClew(FULL_ALREADY);
        return;
    }
    refillPrompt();
}

void KuaFuRanksView::onClaimButton(int) {
    auto service = NetManager::pkService;
    if (!service) return;
    if (!claim_) {
        // The settlement window blocks only the refresh; a claim does not pass through this test.
        if (inSettlement(Core::getServerTime())) {
            UpClew::addClew(LanguageBag::getWords(kSettling, {Value(rewardHour())}));
            return;
        }
        service->refreshBattleNetMatch(PKService::Reply::bind(this, [this](const Value& message) {
            // The whole page is replaced, the player's own team included, while band_ and claim_
            // stay as they were.
            if (auto* l = ladder()) l->myData = BattleNetIndex::getData(message["rsp"]["result"]);
            fillRows();
        }));
        return;
    }
    service->getBattleNetAward(PKService::Reply::bind(this, [this](const Value& message) {
        // From here on the same button refreshes.
        setClaim(false);
        const Value& r = message["rsp"]["result"];
        std::string text;
        // A ranking that brought no points adds no line, and the home-server line also needs a
        // place to name.
        if (r["battleNetAllServerRankPoint"].asInt() > 0)
            text += "\n全服排行获得积分:+" + std::to_string(r["battleNetAllServerRankPoint"].asInt());
        if (r["battleNetServerRankPoint"].asInt() > 0 && !r["beforeRankInServer"].isNull())
            text += "\n本服第" + r["beforeRankInServer"].asString() + "名，获得积分：+" +
                    std::to_string(r["battleNetServerRankPoint"].asInt());
        if (auto* l = ladder(); l && l->myData.team) {
            BattleNetTeam::resetData(*l->myData.team, r);
            // Cleared after resetData, so that it ends at 0 whatever that call writes. Otherwise
            // initView would offer the claim again the next time it reads this team.
            l->myData.team->beforeRank = 0;
        }
        Alert::show(text, {}, "ok", "");
    }));
}

void KuaFuRanksView::onClaimTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    // While the button is held the rows take no touch.
    if (te->getTouch(*claimBtn_, TouchPhase::Began)) setRowsTouchable(false);
    if (te->getTouch(*claimBtn_, TouchPhase::Ended)) setRowsTouchable(true);
}

// Switching back on revives only the rows that take taps by themselves; the others stay off.
void KuaFuRanksView::setRowsTouchable(bool on) {
    for (auto& row : rows_)
        if (row) row->setTouchable(on && row->takesTaps());
}

void KuaFuRanksView::close() {
    // A handler is named by object and method, so these pairs must match the ones registered in
    // initView.
    EventDrive::removeEvent(TimerManager::SECOND, EventHandler(this, &KuaFuRanksView::onSecond));
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAMSTAT, EventHandler(this, &KuaFuRanksView::showTimes));
    for (auto& row : rows_)
        if (row) row->removeFromParent(true);
    BaseView::close();
}

}  // namespace dugout
