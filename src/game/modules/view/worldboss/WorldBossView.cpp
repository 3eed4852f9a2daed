/*
 * Runs the three screens of the boss event: the standings with the boss's health, the pre-match
 * comparison, and the quick match. The event screen keeps the server's last state in curObject;
 * pushes, second ticks and purchase replies write into that copy, and a full redraw reads from it.
 * Its two countdowns share one listener on the second timer. A challenge must clear the cooldown
 * and have a chance left before the pre-match screen opens, which then gives the boss's team id to
 * the match manager and opens the quick match. That last screen plays a clip and asks the manager
 * for the result.
 */
#include "game/modules/view/worldboss/WorldBossView.h"

#include <cmath>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/TimerManager.h"
#include "game/modules/DataModules/Lineup.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/utils/StringUtil.h"
#include "platform/display/MovieClip.h"
#include "services/PKService.h"
#include "services/TeamService.h"

namespace dugout {

namespace {
// The bar's picture, its cover and the health text are all laid out from this one rectangle, and
// showAll moves the cover within it.
constexpr double kBarX = 566, kBarY = 196, kBarW = 456, kBarH = 30;
// Shared by the stripes drawn once in initView and the texts redrawn in showAll; the two stay
// aligned because both use these values.
constexpr double kRowY = 172, kRowH = 30;
constexpr int kDareTitle = 102222;
constexpr double kMarkW = 96;

// Health and second counts are handled in 64 bits. A fraction is cut toward zero, so 9.8 becomes
// 9.
long long asLong(const Value& v) {
    return static_cast<long long>(v.asNumber());
}
}  // namespace

// One log line: the time of the goal, the club and its goals, such as "12:00:05  A  打进2球" for a
// club A with two goals.
WorldFightInfo::WorldFightInfo(const Value& entry) {
    const std::string time =
        StringUtil::dateFormat("HH:mm:ss", static_cast<std::int64_t>(entry["goalTime"].asNumber()));
    text_ = UiFactory::creatTextField(this, 0, 0, 440, WorldFightInfo::PITCH, "", 20, 0xDFE8F5);
    text_->setText(time + "  " + entry["teamName"].asString() + "  打进" + std::to_string(entry["goals"].asInt()) +
                   "球");
    text_->setAutoScale(true);
}

WorldBossView::WorldBossView() : BaseView(UIType::WORLD_BOSS_VIEW) {
    setName("worldBoss");
    addAtlas("worldbossres");
    isDestroyAts = true;
}

// The rank may come as a string or as a number. 100 is still written out, while 101 and beyond
// become "100+".
std::string WorldBossView::rankText(const Value& rank) {
    const int r = rank.isString() ? std::atoi(rank.asString().c_str()) : rank.asInt();
    return r > 100 ? "100+" : std::to_string(r);
}

// The width of the dark cover, which stands for the health lost, not the health left. With 300 of
// 400 left on a bar 456 wide, a quarter is lost and the cover is 114 wide.
double WorldBossView::coverWidth(double current, double full, double barWidth) {
    // Without a full health there is no fraction to show.
    if (!(full > 0)) return 0;
    // The clamp keeps the cover within the bar: health below zero covers all of it, and health
    // above the full value covers none.
    const double left = std::clamp(current / full, 0.0, 1.0);
    return (1 - left) * barWidth;
}

std::string WorldBossView::minutesSeconds(long long seconds) {
    return StringUtil::getTimeHMS((seconds % 3600) * 1000, false);
}

// Gives an empty value before the first state and after close, so callers can look up keys without
// testing curObject. The reference points into curObject, so it must not be kept across updateShow
// or close.
const Value& WorldBossView::data() const {
    static const Value none;
    return curObject ? (*curObject)["data"] : none;
}

void WorldBossView::initView() {
    backView_ = gm.viewManager ? gm.viewManager->lastOpenViewId : UIType::MAIN_FACE;
    // After a quick match the last screen is the quick match itself. Going back to it would play
    // the clip and ask for a result again, so the main screen takes its place.
    if (backView_ == UIType::PK_BOSS_WIPE_OUT) backView_ = UIType::MAIN_FACE;
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("worldboss_bg"), false, 1136, 640);
    UiFactory::creatTextField(this, 300, 76, 536, 56, TITLE, 44, 0xFFE27A, true, "center");

    // The ranking on the left.
    UiFactory::creatImage(this, 88, 134, UiFactory::texture("worldboss_panel"));
    UiFactory::creatTextField(this, 100, 140, 440, 30, "  名次     球队名     进球数", 22, 0xCFE0FF, true);
    // The stripes and medals are drawn once and stay. Row i lies at 172 + 30 * i, so the tenth
    // starts at 442 and ends at 472, just above the club's own strip at 480.
    for (int i = 0; i < 10; ++i) {
        UiFactory::creatImage(this, 100, kRowY + i * kRowH,
                              UiFactory::texture(i % 2 ? "worldboss_row2" : "worldboss_row1"));
        if (i < 3)
            UiFactory::creatImage(this, 104, kRowY + i * kRowH + 1,
                                  UiFactory::texture("worldboss_medal" + std::to_string(i + 1)));
    }
    // A layer of its own for the ranking texts, so that showAll can empty it without touching the
    // stripes. It is added after them and so lies on top.
    ranks_ = std::make_shared<Sprite>();
    addChild(ranks_);
    UiFactory::creatImage(this, 100, kRowY + 10 * kRowH + 8, UiFactory::texture("worldboss_own"));
    ownRank_ = UiFactory::creatTextField(this, 108, kRowY + 10 * kRowH + 12, 80, 30, "", 22, 0xFFE27A, true, "center");
    ownRank_->setName("worldBoss_ownRank");
    ownName_ = UiFactory::creatTextField(this, 196, kRowY + 10 * kRowH + 12, 220, 30, "", 22, 0xFFFFFF, true);
    ownGoals_ =
        UiFactory::creatTextField(this, 420, kRowY + 10 * kRowH + 12, 100, 30, "", 22, 0xFFE27A, true, "center");

    // The event on the right.
    UiFactory::creatImage(this, 548, 134, UiFactory::texture("worldboss_panel"));
    status_ = UiFactory::creatTextField(this, 566, 146, 456, 34, "", 24, 0xFFFFFF, true, "center");
    status_->setName("worldBoss_status");
    UiFactory::creatImage(this, kBarX, kBarY, UiFactory::texture("worldboss_blood"));
    // Added after the bar's picture and before the health text, so it darkens the bar but leaves
    // the numbers readable.
    cover_ = UiFactory::creatQuad(this, kBarX, kBarY, kBarW, kBarH, 0.75, 0x0B1730);
    bloodText_ = UiFactory::creatTextField(this, kBarX, kBarY, kBarW, kBarH, "", 20, 0xFFFFFF, true, "center");
    bloodText_->setName("worldBoss_blood");
    goals_ = UiFactory::creatTextField(this, 566, 236, 456, 32, "我的进球:", 24, 0xFFE27A, true);
    goals_->setName("worldBoss_goals");
    log_ = ScrollSprint::create(456, 180, false, 0, 0, -1, -1, false);
    log_->setPosition(566, 274);
    log_->setName("worldBoss_log");
    addChild(log_);

    button_ =
        UiFactory::creatScale3Button(this, 566, 470, "buttonImg2", Callback<int>(this, &WorldBossView::onChallenge),
                                     240, CHALLENGE, -1, 0xFFFFFF, -10, 28);
    button_->setName("worldBoss_challenge");
    // Until the first state arrives there is nothing to challenge.
    button_->setEnabled(false);
    UiFactory::creatScale3Button(this, 832, 470, "buttonImg3", Callback<int>(this, &WorldBossView::onIntroduction), 190,
                                 "赛事介绍", -1, 0xFFFFFF, -10, 28)
        ->setName("worldBoss_intro");
    UiFactory::creatButton(this, Core::leftEdge(20), 548, UiFactory::texture("funBtn_back"),
                           Callback<const Value&>::bind(this,
                                                        [this](const Value&) {
                                                            if (gm.viewManager) gm.viewManager->openView(backView_);
                                                        }))
        ->setName("worldBoss_back");
    addChild(TeamInfoFace::getInstance());

    // Listening starts before the first state is asked for. A push that comes ahead of the reply
    // is dropped by onPush, as there is no state yet to change. close must remove this listener
    // again.
    EventDrive::registerEvent(PKService::EVENT_PUSH_WORLD_BOSS, EventHandler(this, &WorldBossView::onPush));
    if (auto service = NetManager::pkService)
        service->enterBattleBoss(
            PKService::Reply::bind(this, [this](const Value& message) { updateShow(message["rsp"]); }));
}

// Takes a whole new state. The counts are stopped first because showAll turns them on for positive
// seconds but does not turn them off for zero ones; a count from the old state would otherwise run
// on.
void WorldBossView::updateShow(const Value& obj) {
    curObject = obj;
    stopCounts();
    showAll();
}

// Changes one field of the kept state and draws nothing; the caller refreshes what shows it.
// Without a state it does nothing, so a reply that comes after close cannot bring one back.
void WorldBossView::setData(const std::string& key, const Value& value) {
    if (curObject) curObject->member("data").set(key, value);
}

// Either sign is enough: the event's own end flag or the boss being dead.
bool WorldBossView::ended() const {
    return data()["battleEnd"].asBool() || data()["battleBossState"]["bossIsDie"].asBool();
}

// Redraws the ranking, health, status, log and button from data(). The order matters for the
// button: the start countdown, the cooldown and the end each write to it, and the later one wins.
// d points into curObject, so nothing in here may replace the state.
void WorldBossView::showAll() {
    const Value& d = data();
    // The line for an empty ranking lives in this layer too, so it goes with the old rows.
    ranks_->removeChildren(0, -1, true);
    int i = 0;
    for (const auto& r : d["rankTeams"].elements()) {
        if (i >= 10) break;
        // The stripe follows the order of the list, while the number written on it comes from the
        // data. Two clubs with the same rank therefore still get a stripe each.
        const double y = kRowY + i * kRowH + 2;
        UiFactory::creatTextField(ranks_.get(), 108, y, 80, 28, std::to_string(r["rank"].asInt()), 20, 0xFFFFFF, true,
                                  "center");
        UiFactory::creatTextField(ranks_.get(), 196, y, 220, 28, r["teamName"].asString(), 20, 0xFFFFFF);
        UiFactory::creatTextField(ranks_.get(), 420, y, 100, 28, std::to_string(r["goals"].asInt()), 20, 0xFFE27A, true,
                                  "center");
        ++i;
    }
    // The stripes stay ten, their medals on the first three; the first stripe with no club says why.
    if (i < 10)
        UiFactory::creatEmptyLine(ranks_.get(), 140, kRowY + i * kRowH, 380, kRowH,
                                  i == 0 ? "还没有球队攻入一球" : "暂无更多球队上榜", 20);
    const Value& own = d["userTeam"];
    ownRank_->setText(rankText(own["rank"]));
    ownName_->setText(own["teamName"].asString());
    ownGoals_->setText(std::to_string(own["goals"].asInt()));
    goals_->setText("我的进球:" + std::to_string(own["goals"].asInt()));

    const Value& boss = d["battleBossState"];
    const long long blood = asLong(boss["bossCurrBlood"]), full = asLong(boss["bossMaxBlood"]);
    bloodText_->setText(std::to_string(blood) + "/" + std::to_string(full));
    const double w = coverWidth(static_cast<double>(blood), static_cast<double>(full), kBarW);
    // The cover lies over the bar from its right end.
    cover_->setScaleX(w / kBarW);
    // Moves the cover's left edge so that its right edge stays on the bar's end. For a cover 114
    // wide, x is 566 + 456 - 114 = 908 and the scale is 0.25.
    cover_->setX(kBarX + kBarW - w);
    cover_->setVisible(w > 0);

    const long long countDown = asLong(d["countDownSeconds"]);
    // Seconds left before the event opens; until then the button is off, whatever the cooldown
    // says.
    if (countDown > 0) {
        status_->setText("比赛开始时间  " + minutesSeconds(countDown));
        button_->setEnabled(false);
        startCount_ = true;
    } else {
        status_->setText(STARTED);
        button_->setEnabled(true);
    }

    // The scroller and logRows_ both hold the rows, so they are emptied together and filled
    // together below.
    log_->clear(true, true);
    logRows_.clear();
    int at = 0;
    for (const auto& entry : d["realTimeLogs"].elements()) {
        auto row = std::make_shared<WorldFightInfo>(entry);
        row->setY(at++ * WorldFightInfo::PITCH);
        log_->addItem(row);
        logRows_.push_back(row);
    }
    log_->setScrollSize(at);

    const long long cd = asLong(d["userCDSeconds"]);
    // The cooldown changes the button's label but does not disable it: a tap during the cooldown
    // is how the player reaches the paid reset in onChallenge.
    if (cd > 0) {
        button_->setText("重置(" + minutesSeconds(cd) + ")");
        coolCount_ = true;
    } else {
        button_->setText(CHALLENGE);
    }
    // Comes after the branches above because they may have just enabled the button and given it
    // another label.
    if (ended()) {
        status_->setText(ENDED);
        button_->setText("比赛结束");
        button_->setEnabled(false);
        // Over is over: neither count may relabel the button or enable it again.
        stopCounts();
    }
    // Called once the flags are settled, so the timer listener is added or dropped by their final
    // values.
    listenSecond();
}

// Brings the timer listener in line with the two flags. listening_ remembers whether it is
// registered, so repeated calls neither add it twice nor remove it twice. Call this after changing
// startCount_ or coolCount_.
void WorldBossView::listenSecond() {
    const bool want = startCount_ || coolCount_;
    if (want && !listening_)
        EventDrive::registerEvent(TimerManager::SECOND, EventHandler(this, &WorldBossView::onSecond));
    if (!want && listening_)
        EventDrive::removeEvent(TimerManager::SECOND, EventHandler(this, &WorldBossView::onSecond));
    listening_ = want;
}

void WorldBossView::stopCounts() {
    startCount_ = coolCount_ = false;
    listenSecond();
}

// One tick for both counts, which run independently and may end on different seconds.
void WorldBossView::onSecond(const EventPayload&) {
    if (!curObject) return;
    if (startCount_) {
        const long long left = asLong(data()["countDownSeconds"]) - 1;
        // The remaining time is written back into the state, so that a redraw caused by a push
        // goes on from the current second instead of the one the server first sent.
        setData("countDownSeconds", Value(left));
        // This count is shown down to zero and ends on the tick after: from 1 the first tick shows
        // zero time, and the second reaches -1 and opens the challenge.
        if (left >= 0) {
            status_->setText("比赛开始时间  " + minutesSeconds(left));
        } else {
            startCount_ = false;
            status_->setText(STARTED);
            button_->setEnabled(true);
        }
    }
    if (coolCount_) {
        const long long left = asLong(data()["userCDSeconds"]) - 1;
        setData("userCDSeconds", Value(left));
        // The cooldown ends on reaching zero: from 1, a single tick restores the challenge label.
        if (left > 0) {
            button_->setText("重置(" + minutesSeconds(left) + ")");
        } else {
            coolCount_ = false;
            button_->setText(CHALLENGE);
        }
    }
    // Drops the listener once both counts have run out.
    listenSecond();
}

// Merges a pushed change into the kept state and redraws. The pointer form of any_cast gives null
// for a payload of another type, which is then ignored instead of throwing.
void WorldBossView::onPush(const EventPayload& payload) {
    if (!curObject) return;  // nothing to move before the first state
    const auto* message = std::any_cast<Value>(&payload);
    if (!message) return;
    const Value& p = (*message)["payload"];
    // The push uses its own key names, so its ranks and boss state are stored under the names that
    // showAll reads.
    setData("rankTeams", p["ranks"]);
    setData("battleBossState", p["bossMsg"]);
    if (p.has("log") && !p["log"].isNull()) {
        // Builds a new list with the pushed entry in front, so the latest goal stands at the top:
        // C pushed onto B, A gives C, B, A.
        Value logs = Value::array();
        logs.push(p["log"]);
        for (const auto& e : data()["realTimeLogs"].elements()) logs.push(e);
        setData("realTimeLogs", logs);
    }
    // The counts go on as they were; only what the push carries is shown anew.
    const bool start = startCount_, cool = coolCount_;
    showAll();
    // showAll switches a count on wherever the stored seconds are positive; joining with the
    // earlier flags lets only a count that was already running continue. When the event has ended,
    // showAll has already stopped both and there is nothing to restore.
    if (!ended()) {
        startCount_ = startCount_ && start;
        coolCount_ = coolCount_ && cool;
        listenSecond();
    }
}

// The gate before a match. The cooldown is dealt with first, then the chances, and each obstacle
// opens its own offer and returns. The match goes ahead through challengeAgain when neither stands
// in the way.
void WorldBossView::onChallenge(int) {
    if (!curObject || ended()) return;
    const Value& d = data();
    const Value& cfg = d["battleBossConfig"];
    if (asLong(d["userCDSeconds"]) > 0) {
        const int price = cfg["fk4ResetCDTime"].asInt();
        Alert::show("花费:" + std::to_string(price) + "点券重置cd", Callback<>::bind(this, [this, price] {
                        auto& p = gm.playerManager;
                        // The cooldown is looked at again on confirmation, because it may have run
                        // out while the question was open; then no reset is requested.
                        if (!p || !p->judgeFK(price) || asLong(data()["userCDSeconds"]) <= 0) return;
                        if (auto service = NetManager::teamService)
                            service->resetBattleBossCDSeconds(ServiceManager::Reply::bind(this, [this](const Value&) {
                                // The local cooldown is cleared when the reply comes, not when the
                                // request is sent, and the button is relabelled without a full
                                // redraw.
                                setData("userCDSeconds", Value(0));
                                coolCount_ = false;
                                listenSecond();
                                button_->setText(CHALLENGE);
                            }));
                    }));
        return;
    }
    // Reached when no cooldown is left. Confirming buys one chance, and the reply carries straight
    // on to the match without another tap.
    if (asLong(d["userBattleChanceNum"]) <= 0) {
        const int price = cfg["fk4OneBattleChance"].asInt();
        Alert::show("挑战次数不足，是否花费" + std::to_string(price) + "点券购买一次挑战次数",
                    Callback<>::bind(this, [this, price] {
                        auto& p = gm.playerManager;
                        if (!p || !p->judgeFK(price)) return;
                        if (auto service = NetManager::teamService)
                            service->exchangeBattleBossChanceNum(
                                Value(1), ServiceManager::Reply::bind(this, [this](const Value&) {
                                    // The kept count is raised here so that challengeAgain finds a
                                    // chance; left at zero, it would send the player back to the
                                    // same offer.
                                    setData("userBattleChanceNum", Value(asLong(data()["userBattleChanceNum"]) + 1));
                                    challengeAgain();
                                }));
                    }));
        return;
    }
    challengeAgain();
}

// Checks both conditions again, as the cooldown may have changed while a purchase was under way,
// and returns to onChallenge if one fails. The two methods cannot call each other endlessly:
// onChallenge comes back here directly only when both conditions hold.
void WorldBossView::challengeAgain() {
    const Value& d = data();
    if (asLong(d["userBattleChanceNum"]) <= 0 || asLong(d["userCDSeconds"]) > 0) return onChallenge();
    // The cast gives null both for no view and for a view of another type, and either way the
    // match starts at once. d points into curObject and is read after openView returns, so the
    // state must still be in place then.
    auto dare = gm.viewManager ? gm.viewManager->openView(UIType::BOSS_DAREVIEW, false) : nullptr;
    if (auto* pre = dynamic_cast<WorldBossDareView*>(dare.get())) {
        pre->updateShow(d["bossTeam"], d["bossLineupGrade"].asInt());
        return;
    }
    // The lock refused the pre-match screen: the match is played on screen at once.
    if (gm.pkManager) gm.pkManager->startBattleBossMatch(d["battleBossState"]["bossTeamId"].asInt());
}

void WorldBossView::onIntroduction(int) {
    if (!curObject) return;
    Alert::show(data()["battleBossConfig"]["battleBossDesc"].asString(), {}, "ok", "");
}

// Both listeners are removed whatever the flags say, and the flags are then reset to match.
// Dropping curObject makes a late push or tick return at once. log_ is tested because the screen
// may be closed before it was built.
void WorldBossView::close() {
    EventDrive::removeEvent(PKService::EVENT_PUSH_WORLD_BOSS, EventHandler(this, &WorldBossView::onPush));
    EventDrive::removeEvent(TimerManager::SECOND, EventHandler(this, &WorldBossView::onSecond));
    listening_ = startCount_ = coolCount_ = false;
    if (log_) log_->clear(true, true);
    logRows_.clear();
    curObject.reset();
    BaseView::close();
}

// The pre-match screen.
WorldBossDareView::WorldBossDareView() : BaseView(UIType::BOSS_DAREVIEW) {
    setName("bossDare");
    addAtlas("dareResource");
    isDestroyAts = true;
}

// Shows the strength and, after it, the loss caused by the opposing lineup, rounded up and not
// subtracted. A strength of 1001 with a restraint of 0.25 loses 250.25 and reads "1001 -251"; with
// no restraint it reads "1001".
std::string WorldBossDareView::strengthLine(int cap, double restrain) {
    if (restrain > 0)
        return std::to_string(cap) + " -" + std::to_string(static_cast<long long>(std::ceil(cap * restrain)));
    return std::to_string(cap);
}

// May come before or after the screen is built. The boss is stored either way: if the fields exist
// they are filled now, otherwise initView calls show at its end.
void WorldBossDareView::updateShow(const Value& data, int bosslineLV) {
    boss_ = data;
    bossGrade_ = bosslineLV;
    if (isInit || ownLine_) show();
}

void WorldBossDareView::initView() {
    // ownLine_ doubles as the sign that the screen is built. A second build would append three
    // more marks to each list, while markLineups addresses just the first three.
    if (ownLine_) return;
    CareerFrame::addShade(*this);
    auto panel = UiFactory::creatNewViewBg1(*this, 900, 520);
    dialog::title(*panel, 900, LanguageBag::getWords(kDareTitle));
    UiFactory::creatButton(panel.get(), 840, 10, UiFactory::texture("containerclosebtn"),
                           Callback<const Value&>::bind(this,
                                                        [this](const Value&) {
                                                            if (gm.viewManager) gm.viewManager->closeView(viewId);
                                                        }))
        ->setName("bossDare_close");
    // Ordered by lineup type, so type 1 has "draeImg4" and type 3 "draeImg3". markLineups holds
    // the same list, and the two must agree or a mark changes its picture when it is refreshed.
    const char* images[] = {"draeImg4", "draeImg5", "draeImg3"};
    ownLogo_ = ImageL::getInstance();
    ownLogo_->setPosition(90, 90);
    panel->addChild(ownLogo_);
    ownName_ = UiFactory::creatTextField(panel.get(), 40, 200, 300, 36, "", 26, 0x1B2F52, true, "center");
    ownLine_ = UiFactory::creatTextField(panel.get(), 40, 240, 300, 34, "", 24, 0xC07A00, true, "center");
    ownLine_->setName("bossDare_ownLine");
    bossLogo_ = ImageL::getInstance();
    bossLogo_->setPosition(660, 90);
    panel->addChild(bossLogo_);
    bossName_ = UiFactory::creatTextField(panel.get(), 560, 200, 300, 36, "", 26, 0x1B2F52, true, "center");
    bossLine_ = UiFactory::creatTextField(panel.get(), 560, 240, 300, 34, "", 24, 0xC07A00, true, "center");
    bossLine_->setName("bossDare_bossLine");
    UiFactory::creatTextField(panel.get(), 390, 150, 120, 60, "VS", 48, 0xE0413A, true, "center");
    for (int i = 0; i < 3; ++i) {
        const int type = i + 1;
        auto mark = UiFactory::creatImage(panel.get(), 30 + i * 104, 290,
                                          UiFactory::texture(std::string(images[i]) + "_0"), true);
        // The lineup buttons' art is 150 wide: three a side fit the panel at 96, each labelled on its face.
        if (mark->width() > 0) mark->setScale(kMarkW / mark->width());
        mark->setName("bossDare_lineup" + std::to_string(type));
        mark->addEventListener(
            Event::kTouch, EventListener::bind(this, [this, type](Event& e) {
                auto* te = e.as<TouchEvent>();
                if (te && te->getTouch(*static_cast<DisplayObject*>(e.currentTarget()), TouchPhase::Ended))
                    chooseLineup(type);
            }));
        ownMarks_.push_back(mark);
        ownLevels_.push_back(UiFactory::creatTextField(panel.get(), 30 + i * 104, 290, kMarkW, mark->height(), "", 22,
                                                       0xFFFFFF, true, "center"));
        // The label lies over its mark and would otherwise take the tap meant for the mark
        // beneath.
        ownLevels_.back()->setTouchable(false);
        auto bossMark =
            UiFactory::creatImage(panel.get(), 560 + i * 104, 290, UiFactory::texture(std::string(images[i]) + "_0"));
        // Guards the division for a picture without a width. The last mark starts at 560 + 2 * 104
        // = 768 and ends at 864, inside the 900 wide panel.
        if (bossMark->width() > 0) bossMark->setScale(kMarkW / bossMark->width());
        bossMarks_.push_back(bossMark);
        bossLevels_.push_back(UiFactory::creatTextField(panel.get(), 560 + i * 104, 290, kMarkW, bossMark->height(), "",
                                                        22, 0xFFFFFF, true, "center"));
    }
    UiFactory::creatScale3Button(panel.get(), 340, dialog::buttonY(520), "buttonImg2",
                                 Callback<int>::bind(this,
                                                     [this](int) {
                                                         // The team id is stored before the quick match
                                                         // opens, because that screen later calls bosswipeout
                                                         // without naming a boss.
                                                         if (!boss_) return;
                                                         if (gm.pkManager)
                                                             gm.pkManager->bossTeamId = (*boss_)["teamId"].asInt();
                                                         if (gm.viewManager)
                                                             gm.viewManager->openView(UIType::PK_BOSS_WIPE_OUT);
                                                     }),
                                 220, LanguageBag::getWords(kDareTitle), -1, 0xFFFFFF, -10, 28)
        ->setName("bossDare_go");
    // Keeps the strength lines current while the screen is open; removed in close.
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &WorldBossDareView::onTeam));
    if (boss_) show();
}

// Refreshes the pictures and levels on both sides. Without a player record the current type is 0,
// which matches none of the types 1 to 3, so no mark of the club's is lit.
void WorldBossDareView::markLineups() {
    const char* images[] = {"draeImg4", "draeImg5", "draeImg3"};
    auto& players = gm.playerManager;
    const int current = players ? players->team->currLineup : 0;
    const int bossType = boss_ ? (*boss_)["currLineup"].asInt() : 0;
    for (int i = 0; i < 3; ++i) {
        const int type = i + 1;
        ownMarks_[static_cast<std::size_t>(i)]->setTexture(
            UiFactory::texture(std::string(images[i]) + (type == current ? "_1" : "_0")));
        // Stays 0, shown as "Lv0", when there is no lineup manager or the list has no entry for
        // this type.
        int grade = 0;
        if (gm.lineupManager)
            if (auto it = gm.lineupManager->lineupList.find(type);
                it != gm.lineupManager->lineupList.end() && it->second)
                grade = it->second->grade;
        ownLevels_[static_cast<std::size_t>(i)]->setText("Lv" + std::to_string(grade));
        // Only the boss's current lineup has a known level, so its other two marks are dimmed and
        // carry no text.
        const bool bossOn = type == bossType;
        auto& bm = *bossMarks_[static_cast<std::size_t>(i)];
        bm.setTexture(UiFactory::texture(std::string(images[i]) + (bossOn ? "_1" : "_0")));
        bm.setAlpha(bossOn ? 1 : 0.5);
        // The boss's button is written as the club's are, "Lv": the two sides of one screen in two casings
        // ("Lv0" beside "lv5") read as a slip.
        bossLevels_[static_cast<std::size_t>(i)]->setText(bossOn ? "Lv" + std::to_string(bossGrade_) : "");
    }
}

// Needs both the boss's data and the built fields, and does nothing until it has them. initView
// and updateShow can therefore both call it, whichever comes first.
void WorldBossDareView::show() {
    if (!boss_ || !ownLine_) return;
    auto& players = gm.playerManager;
    if (players) {
        ownLogo_->updateTextureByUrl(CareerFrame::crestUrl(players->team->logoId));
        ownName_->setText(players->team->teamName);
    }
    bossLogo_->updateTextureByUrl(CareerFrame::crestUrl((*boss_)["logoId"].asInt()));
    bossName_->setText((*boss_)["teamName"].asString());
    markLineups();
    onTeam();
}

// Runs from show and on each club update. It rewrites the two strength lines and leaves crests,
// names and marks alone.
void WorldBossDareView::onTeam(const EventPayload&) {
    if (!boss_ || !ownLine_) return;
    auto& players = gm.playerManager;
    const int ownType = players ? players->team->currLineup : 0, ownCap = players ? players->team->cap : 0;
    int ownGrade = 0;
    if (gm.lineupManager)
        if (auto it = gm.lineupManager->lineupList.find(ownType);
            it != gm.lineupManager->lineupList.end() && it->second)
            ownGrade = it->second->grade;
    const int bossType = (*boss_)["currLineup"].asInt(), bossCap = (*boss_)["cap"].asInt();
    // The opposing lineup goes first and the side whose loss is shown goes second, which is why
    // the arguments change places for the boss's line below.
    ownLine_->setText(strengthLine(ownCap, Lineup::getRestrainValue(bossType, bossGrade_, ownType, ownGrade)));
    bossLine_->setText(strengthLine(bossCap, Lineup::getRestrainValue(ownType, ownGrade, bossType, bossGrade_)));
}

// A tap on the lineup already in use does nothing, so no needless change is sent to the lineup
// manager.
void WorldBossDareView::chooseLineup(int type) {
    auto& players = gm.playerManager;
    if (!players || players->team->currLineup == type) return;
    if (gm.lineupManager) gm.lineupManager->changLineup(type);
    // Marked at once; the strength lines follow the club record's update.
    players->team->currLineup = type;
    markLineups();
}

// Clears the marks and labels and resets ownLine_, so that a later initView builds everything
// afresh. From then on show and onTeam return early.
void WorldBossDareView::close() {
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &WorldBossDareView::onTeam));
    if (ownLogo_) ownLogo_->clear();
    if (bossLogo_) bossLogo_->clear();
    ownMarks_.clear();
    bossMarks_.clear();
    ownLevels_.clear();
    bossLevels_.clear();
    ownLine_.reset();
    BaseView::close();
}

// The quick match.
WorldBossPKWipeOutView::WorldBossPKWipeOutView() : BaseView(UIType::PK_BOSS_WIPE_OUT) {
    setName("bossSweep");
    addAtlas("pkWipeOut1");
    addAtlas("pkWipeOut2");
    addAtlas("viewBg11Resource");
    isDestroyAts = true;
}

void WorldBossPKWipeOutView::initView() {
    auto bg = pkdraw::image(this, "viewBg11");
    bg->setTouchable(true);
    auto clip = pkdraw::clip(this, "saodang_", 12);
    // With no clip there is no completion to wait for, so the result is asked for at once;
    // otherwise the screen would stay on its background.
    if (!clip) {
        onClipEnd();
        return;
    }
    clip->setScaleX(2.22);
    clip->setScaleY(2);
    // The clip must reach an end, as its completion is what leads on to the result.
    clip->setLoop(false);
    // The handler is stored in the clip, so holding the clip strongly would make it keep itself
    // alive. The weak pointer avoids that cycle, and the locked copy keeps the clip alive while it
    // is removed from its parent.
    clip->onComplete.add(Callback<>::bind(this, [this, weak = std::weak_ptr<MovieClip>(clip)] {
        if (auto c = weak.lock()) c->removeFromParent(true);
        onClipEnd();
    }));
    // Started last, with the completion handler already attached.
    clip->play();
}

// The shared end of both paths, with the clip or without it.
void WorldBossPKWipeOutView::onClipEnd() {
    // The result opens over this screen, which stays beneath it until the next change of screen.
    if (gm.pkManager) gm.pkManager->bosswipeout();
}

}  // namespace dugout
