/*
 * Builds the union match screen, fills it from the server's page reply and runs the matchmaking.
 * Buttons carry a numeric id to one handler, which opens a panel, leaves the screen or starts a
 * search. A search locks the touches, counts seconds on a timer, sends its first request on a
 * randomly chosen second and repeats it after refusals. It ends with an opponent, with the timer
 * running out or with the screen closing. The page record, the timer and the pending retry are the
 * state these steps share.
 */
#include "game/modules/view/unionMatch/UnionMatchView.h"

#include <algorithm>
#include <random>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alert/ConsumeAlert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/union/UnionWidgets.h"
#include "game/modules/view/unionMatch/UnionMatchPanels.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Timer.h"
#include "platform/anim/Tween.h"
#include "services/BattleUnionService.h"
#include "services/PKService.h"

namespace dugout {

namespace {

constexpr int kBack = 1, kIntro = 2, kReport = 3, kRank = 4, kCheer = 5, kMatch = 6;
constexpr const char* kStateTwo = "奖励正在发放中,请稍后再试!";
constexpr const char* kTimeout = "匹配不到对手，请稍后重试";

// Seeded once, on the first call, and then reused. The result is at least 0 and below 1, which
// matchPlayer relies on for its range.
double defaultRandom() {
    static std::mt19937 rng{std::random_device{}()};
    return std::uniform_real_distribution<double>(0, 1)(rng);
}

}  // namespace

UnionMatchView::UnionMatchView() : BaseView(UIType::UNION_MATCH) {
    setName("unionMatch");
    addAtlas("unionMatch");
    addAtlas("dareResource");
    addAtlas("unionResource");  // the union badges of the rankings and the cheering
    isDestroyAts = true;
}

// Ranks up to and including 100 are printed as numbers; 101 and above read as unranked.
std::string UnionMatchView::placeText(int rank) {
    return rank > 100 ? "(未上榜)" : std::to_string(rank);
}

// Pads a single digit, so 7 becomes "07" while 12 stays "12".
std::string UnionMatchView::twoDigits(int n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

void UnionMatchView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("umBg"), false, 1136, 640);
    UiFactory::creatImage(this, 438, 90, UiFactory::texture("umTitle"));
    UiFactory::creatImage(this, 98, 170, UiFactory::texture("umPanel"), false, 620, 200);
    unionReputation_ = UiFactory::creatTextField(this, 120, 184, 280, 32, "公会荣誉值", 24, 0xFFE27A, true);
    unionRank_ = UiFactory::creatTextField(this, 420, 184, 280, 32, "公会排名", 24, 0xFFE27A, true);
    ownReputation_ = UiFactory::creatTextField(this, 120, 236, 280, 32, "我的荣誉值", 24, 0xFFFFFF);
    ownRank_ = UiFactory::creatTextField(this, 420, 236, 280, 32, "我的排名", 24, 0xFFFFFF);
    wins_ = UiFactory::creatTextField(this, 120, 284, 280, 32, "", 24, 0x5FE07F);
    losses_ = UiFactory::creatTextField(this, 420, 284, 280, 32, "", 24, 0xFF8A7A);

    // The own club.
    UiFactory::creatImage(this, 760, 170, UiFactory::texture("umPanel"), false, 280, 200);
    const auto& team = *gm.playerManager->team;
    unionui::logo(this, team.logoId, 850, 184, 0.8);
    UiFactory::creatTextField(this, 770, 290, 260, 32, team.teamName, 24, 0xFFFFFF, true, "center");
    cap_ = UiFactory::creatTextField(this, 770, 326, 260, 32, "", 24, 0xFFD34D, false, "center");

    // The type runs from 1 to 3 and is both the button's value and the texture suffix, while the
    // arrays start at 0, hence the type - 1. The buttons stand at x 98, 308 and 518.
    for (int type = 1; type <= 3; ++type) {
        auto b = UiFactory::creatButton(
            this, 98 + (type - 1) * 210, 392, UiFactory::texture("umFormation" + std::to_string(type)),
            ButtonL::Click(this, &UnionMatchView::onFormation), "", Value(type), 0xFFFFFF, 24);
        b->setName("formation" + std::to_string(type));
        const char* names[] = {"进攻", "组织", "防守"};
        UiFactory::creatTextField(b.get(), 14, 18, 90, 34, names[type - 1], 26, 0xFFFFFF, true);
        levels_[static_cast<std::size_t>(type - 1)] =
            UiFactory::creatTextField(b.get(), 100, 18, 76, 34, "", 26, 0xFFE27A, true, "right");
        formations_[static_cast<std::size_t>(type - 1)] = b;
    }
    // Runs after the loop because it writes to all three buttons and level texts.
    showFormations(team.currLineup);
    countdown_ = UiFactory::creatTextField(this, 770, 392, 260, 70, "", 56, 0x5FE07F, true, "center");
    countdown_->setName("countdown");

    auto button = [&](int id, const char* texture, const char* label, const char* name, double x, double y) {
        auto b =
            UiFactory::creatButton(this, x, y, UiFactory::texture(texture),
                                   ButtonL::Click(this, &UnionMatchView::onButton), label, Value(id), 0xFFFFFF, 26);
        b->setName(name);
        return b;
    };
    auto back = button(kBack, "funBtn_back", "", "back", Core::leftEdge(30), 556);
    button(kIntro, "umBtn", "赛事介绍", "intro", 160, 480);
    button(kReport, "umBtn", "战报", "report", 370, 480);
    button(kRank, "umBtn", "排行榜", "rank", 580, 480);
    // The back button keeps to the window's left edge; where a squarer window brings it in, the cheering button
    // beside it on the lowest line moves right to stand clear of it.
    button(kCheer, "umBtn", "助威", "cheer", std::max(160.0, back->x() + back->width() + 12), 560);
    match_ = button(kMatch, "umMatchBtn", "开始匹配", "match", 790, 480);
    addChild(TeamInfoFace::getInstance());

    // Registration comes after the texts exist, since the handler writes to the cap text. The
    // direct call below shows the current value without waiting for an update. The page request
    // goes out last, so its reply finds every text and the match button in place.
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &UnionMatchView::onTeam));
    onTeam();
    if (NetManager::battleUnionService)
        NetManager::battleUnionService->enterBattleUnion(ServiceManager::Reply(this, &UnionMatchView::onEnter));
}

void UnionMatchView::onTeam(const EventPayload&) {
    if (gm.playerManager) cap_->setText(std::to_string(gm.playerManager->team->cap));
}

// Keeps the page in page_, which also unlocks the introduction, cheering and match buttons in
// onButton. Until the reply comes, the texts show their labels without numbers.
void UnionMatchView::onEnter(const Value& reply) {
    page_.emplace();
    page_->init(reply["rsp"]["data"]);
    const auto& p = *page_;
    unionReputation_->setText("公会荣誉值 " + std::to_string(p.unionReputation));
    unionRank_->setText("公会排名 " + placeText(p.unionRank));
    const auto& u = p.userTeam;
    ownReputation_->setText("我的荣誉值 " + std::to_string(u.reputation));
    ownRank_->setText("我的排名 " + placeText(u.rank));
    // The total comes first, then its two parts: 5 and 3 wins read "8(5 + 3)".
    wins_->setText("胜场 " + std::to_string(u.winNumChallenge + u.winNumChallenged) + "(" +
                   std::to_string(u.winNumChallenge) + " + " + std::to_string(u.winNumChallenged) + ")");
    losses_->setText("负场 " + std::to_string(u.failNumChallenge + u.failNumChallenged) + "(" +
                     std::to_string(u.failNumChallenge) + " + " + std::to_string(u.failNumChallenged) + ")");
    // Tests for the presence of the list, not its length, so an empty list still opens the alert
    // with its heading alone.
    if (p.lastBattleRewards) {
        std::string text = "上赛季获得奖励\n";
        for (const auto& r : *p.lastBattleRewards) text += r.rewardName + "\n";
        Alert::show(text);
    }
    // The button is only dimmed and still takes clicks; onButton answers them with a notice in
    // this state.
    if (p.state == 2) match_->setAlpha(0.5);
}

// Redraws all three buttons, so the former choice loses its highlight in the same pass. Without a
// lineup manager the levels read "Lv0".
void UnionMatchView::showFormations(int selected) {
    for (int type = 1; type <= 3; ++type) {
        auto& b = formations_[static_cast<std::size_t>(type - 1)];
        b->changTexture(
            UiFactory::texture((type == selected ? "umFormationOn" : "umFormation") + std::to_string(type)));
        b->setAlpha(type == selected ? 1 : 0.6);
        const int level = gm.lineupManager ? gm.lineupManager->getLineGrade(type) : 0;
        // A formation button writes its level "Lv5", without the level text's dot, as elsewhere.
        levels_[static_cast<std::size_t>(type - 1)]->setText("Lv" + std::to_string(level));
    }
}

void UnionMatchView::onFormation(const Value& id) {
    const int type = id.asInt();
    // Choosing the current formation again sends no change to the manager. The highlight moves at
    // once in either case, without waiting for an answer.
    if (gm.lineupManager && gm.playerManager && type != gm.playerManager->team->currLineup)
        gm.lineupManager->changLineup(type);
    showFormations(type);
}

void UnionMatchView::onButton(const Value& id) {
    switch (id.asInt()) {
        case kBack:
            if (gm.viewManager) gm.viewManager->openView(UIType::UNION_INFO);
            return;
        case kReport: addChild(UnionMatchReport::create()); return;
        case kRank: addChild(UnionMatchRank::create()); return;
        default: break;
    }
    // The choices above need no page data and work before the reply; those below read page_ and do
    // nothing until it has arrived.
    if (!page_) return;
    if (id.asInt() == kIntro) {
        auto alert = std::make_shared<ConsumeAlert>();
        addChild(alert);
        alert->show(page_->descriptin, "赛事介绍");
    } else if (id.asInt() == kCheer) {
        addChild(UnionMatchCheer::create(*page_));
    } else if (id.asInt() == kMatch) {
        if (page_->state == 2) return (void)UpClew::addClew(kStateTwo);
        matchPlayer();
    }
}

// The top bar is a shared instance, so its touch state outlasts this screen. Every lock(true)
// therefore needs a matching lock(false), whichever way the search ends.
void UnionMatchView::lock(bool on) {
    setTouchable(!on);
    TeamInfoFace::getInstance()->setTouchable(!on);
}

void UnionMatchView::matchPlayer() {
    // A running search blocks a second one, which would replace the timer and its count.
    if (search_) return;
    countdown_->setText("00");
    lock(true);
    // Picks the second of the first request. With the default random source it is 1, 2 or 3: a
    // draw of 0.5 gives 1 + 1 = 2.
    firstAttempt_ = 1 + static_cast<int>(3 * (random ? random() : defaultRandom()));
    search_ = std::make_shared<Timer>(1000, kTicks);
    search_->tick.add(Callback<>(this, &UnionMatchView::onTick));
    search_->complete.add(Callback<>::bind(this, [this] {
        endSearch();
        UpClew::addClew(kTimeout);
    }));
    search_->start();
}

// Sends only the first request; later ones come from onRefused, so a slow answer does not lead to
// overlapping requests.
void UnionMatchView::onTick() {
    const int n = search_ ? search_->currentCount() : 0;
    countdown_->setText(twoDigits(n));
    if (n == firstAttempt_) attempt();
}

// Without the service nothing is sent, and the count simply runs on to the timeout notice.
void UnionMatchView::attempt() {
    if (!NetManager::pkService) return;
    NetManager::pkService->startBattleUnionMatch(ServiceManager::Reply(this, &UnionMatchView::onMatched),
                                                 ServiceManager::Reply(this, &UnionMatchView::onRefused));
}

void UnionMatchView::onMatched(const Value&) {
    // An answer to the last attempt counts even after the count ran out.
    if (search_) search_->stop();
    search_.reset();
    // A retry still waiting is cancelled too, so no further request follows once an opponent is
    // found. Touches are given back before the match data is asked for.
    if (retry_) retry_->dispose();
    retry_.reset();
    lock(false);
    if (gm.pkManager) gm.pkManager->getPkData();
}

// Decides by the count on screen whether another try is worthwhile. The empty check must come
// before stoi, which throws on an empty text, and endSearch leaves exactly that.
void UnionMatchView::onRefused(const Value&) {
    const std::string shown = countdown_->text();
    if (!search_ || shown.empty() || std::stoi(shown) >= kRetryUntil) return;
    retry_ = Juggler::main().delayCall(Callback<>::bind(this,
                                                        [this] {
                                                            // The handle is dropped first, so retry_ is set only
                                                            // while a retry is waiting. The search is tested
                                                            // again because it may have ended during the delay.
                                                            retry_.reset();
                                                            if (search_) attempt();
                                                        }),
                                       kRetryDelay);
}

// Works with either the timer or the retry already gone, so the timeout and close can both use it.
void UnionMatchView::endSearch() {
    if (search_) search_->stop();
    search_.reset();
    if (retry_) retry_->dispose();
    retry_.reset();
    countdown_->setText("");
    lock(false);
}

// The event is removed with the same handler that initView registered, so later team updates no
// longer reach this screen.
void UnionMatchView::close() {
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &UnionMatchView::onTeam));
    // Leaving in the middle of matchmaking stops it and gives the touches back, the top bar's too.
    if (search_ || retry_) endSearch();
    lock(false);
    BaseView::close();
}

}  // namespace dugout
