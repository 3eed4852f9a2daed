/*
 * Runs the world cup screen: it asks the server where the player stands and shows either the team
 * choice or the calendar of the running cup. The open reply leads to showTeamItem() or
 * pkSchedule(), and starting a run leads to pkSchedule() as well. Main panels live in content_,
 * prompts and detail panels one at a time in overlay_ through alterPanel() and closeAlter().
 * Panels do not call the screen directly for their actions but raise events that onPanelEvent()
 * hands to a method. The data of the run is shared through challengeId, winNum and the manager's
 * curData.
 */
#include "game/modules/view/worldCup/WorldCupView.h"

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/WCTeamCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/WorldCupManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/modules/view/worldCup/WCAward.h"
#include "game/modules/view/worldCup/WCCalendarPanel.h"
#include "game/modules/view/worldCup/WCCommon.h"
#include "game/modules/view/worldCup/WCInfoPanel.h"
#include "game/modules/view/worldCup/WCPlayAnimation.h"
#include "game/modules/view/worldCup/WCPromptInfoPanel.h"
#include "game/modules/view/worldCup/WCSroceboardPanel.h"
#include "game/modules/view/worldCup/WCStartPK.h"
#include "game/modules/view/worldCup/WCTeamPanel.h"
#include "game/modules/view/worldCup/WCTreePanel.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/utils/LocalStorage.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Touch.h"
#include "services/WorldCupService.h"

namespace dugout {

namespace {
constexpr TextId kHeading{50000253}, kHiddenTeam{50000087}, kNoAttempt{60000002}, kOr{50000254}, kBuyEntry{50000340};
// How an entry is paid for: sent to the server by add(), and kBought is compared with the type of
// the run that comes back.
constexpr int kBought = 1, kFree = 2;
constexpr double kStripH = 85;
// The events the panels raise, in the order of their handlers.
constexpr const char* kEvents[] = {WCTeamItem::START_PK,
                                   WCTeamItem::SHOW_INFO,
                                   WCCalendarPanel::ENCOURAGE,
                                   WCCalendarPanel::SEE_SCOREBOARD,
                                   WCCalendarPanel::SEE_KONCKOUTMATH,
                                   WCCalendarPanel::MATCH_TIMEOUT,
                                   WCCalendarItem::ENTER_PK,
                                   WCStartPK::PK};

// May be null, so callers check it before each request; without a service the request is simply
// not made.
WorldCupService* service() {
    return NetManager::worldCupService.get();
}

// Tells whether the player comes back from one of the match screens, in which case onPkInfo()
// opens the standings at once.
bool fromMatch(int view) {
    return view == UIType::PK || view == UIType::PK_INFO || view == UIType::PK_RESULT || view == UIType::PK_FANPAI;
}
}  // namespace

WorldCupView::WorldCupView() : BaseView(UIType::ACTIVITY_WORLDCUP) {
    setName("worldCup");
    for (const char* atlas : {"worldCup", "dareResource", "worldCup_bg", "wc_knockout_bg", "newCard"}) addAtlas(atlas);
    isDestroyAts = true;
    WorldCupManager::init();
}

// Builds the fixed frame, then the empty content_ and overlay_, and asks the server last, when
// everything that onOpen() needs exists. overlay_ is not added to the screen here; alterPanel()
// does that when a panel is to be shown.
void WorldCupView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("worldCup_bg"), false, 1136, 640);
    addChild(TeamInfoFace::getInstance());
    UiFactory::creatImage(this, 92, 72, UiFactory::texture("wc_calendar_icon"), false, 36, 36);
    UiFactory::creatTextField(this, 130, 70, 130, 40, LanguageBag::getWords(kHeading), 23, 0xFFE27A, true)
        ->setName("wc_heading");
    UiFactory::creatQuad(this, 0, 640 - kStripH, 1136, kStripH, 0.4, 0x000000);
    UiFactory::creatButton(this, Core::leftEdge(20), 640 - kStripH + 1, UiFactory::texture("funBtn_back"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    if (gm.viewManager)
                                                        gm.viewManager->openView(UIType::ACTIVITY_CENTER);
                                                }))
        ->setName("wc_back");
    content_ = std::make_shared<Sprite>();
    addChild(content_);
    overlay_ = std::make_shared<Sprite>();
    // The dimming quad must be the overlay's first child: overlayPanel() takes the panel from
    // index 1, and closeAlter() removes everything from index 1 on.
    dim_ = UiFactory::creatQuad(overlay_.get(), 0, 0, 1136, 640, 0.6, 0x000000, true);
    overlay_->setName("wc_overlay");
    listenPanels();
    if (auto* s = service()) s->open(ServiceManager::Reply::bind(this, [this](const Value& m) { onOpen(m["rsp"]); }));
}

void WorldCupView::listenPanels() {
    for (const char* name : kEvents) addEventListener(name, EventListener(this, &WorldCupView::onPanelEvent));
}

// The value carried by the event is a team id for START_PK and SHOW_INFO; the other handlers take
// no argument and ignore it.
void WorldCupView::onPanelEvent(Event& event) {
    const std::string& type = event.type();
    const int value = worldcup::valueOf(event.data());
    if (type == WCTeamItem::START_PK) return addPk(value);
    if (type == WCTeamItem::SHOW_INFO) return alertTeamInof(value);
    if (type == WCCalendarPanel::ENCOURAGE) return encourage();
    if (type == WCCalendarPanel::SEE_SCOREBOARD) return seeScore();
    if (type == WCCalendarPanel::SEE_KONCKOUTMATH) return konckoutMatch();
    if (type == WCCalendarPanel::MATCH_TIMEOUT) return matchTimeout();
    if (type == WCCalendarItem::ENTER_PK) return enterPk();
    if (type == WCStartPK::PK) return pk();
}

// Entry point for the state of the whole cup, used on opening and again after a gift was
// collected. A type of 0 leads to the team choice, any other to the run in progress.
void WorldCupView::onOpen(const Value& rsp) {
    const Value& result = rsp["result"];
    totalWin = result["totalWinNum"].asInt();
    teamWinNum.clear();
    // The team ids arrive as member names, that is as text, and are turned into numbers to serve
    // as keys.
    for (const auto& [id, count] : result["winNum"].members()) teamWinNum[Value(id).asInt()] = count.asInt();
    WorldCupManager::setTeamWinNum(teamWinNum);
    if (result["type"].asInt() == 0)
        showTeamItem();
    else
        pkSchedule();
}

void WorldCupView::showContent(const std::shared_ptr<DisplayObject>& panel) {
    // The panels are taken off, not destroyed: each is made once per opening and shown again.
    content_->removeChildren(0, -1, false);
    closeAlter();
    content_->addChild(panel);
}

void WorldCupView::showTeamItem() {
    // A second reply while the team choice is already up changes nothing, so the row is not
    // rebuilt under the player's finger.
    if (teamPanel_ && teamPanel_->parent() == content_) return;
    if (!teamPanel_) teamPanel_ = std::make_shared<WCTeamPanel>();
    showContent(teamPanel_);
    std::vector<std::shared_ptr<WCTeamInfo>> list;
    for (const auto& team : WCTeamCofObj::datas) {
        // Teams of type 1 are always offered, the one with chinaId just after the first title.
        // Until then WCTeamPanel::show() puts the hidden card in its place, going by the same
        // totalWin.
        if (team->type == 1 || (team->teamId == WCTeamCofObj::chinaId && totalWin > 0)) list.push_back(team);
    }
    teamPanel_->show(list, teamWinNum, totalWin);
    showLevelChangePanel();
}

// Compares the title counts with those stored on the device to find a team that has just reached
// its first or second title. If several have, the last one in the loop is announced. A third title
// is stored without a prompt.
void WorldCupView::showLevelChangePanel() {
    int team = 0, count = 0;
    for (const auto& [id, titles] : teamWinNum) {
        if ((titles == 1 || titles == 2) && titles > LocalStorage::getWorldCupNameInfo(id)) {
            team = id;
            count = titles;
        }
    }
    // Stored for all teams before the prompt appears, so the same rise is not announced again at
    // the next opening.
    for (const auto& [id, titles] : teamWinNum) LocalStorage::setWorldCupNameInfo(id, titles);
    LocalStorage::flushAll();
    if (!team) return;
    Juggler::main().delayCall(Callback<>::bind(this,
                                               [this, team, count] {
                                                   auto prompt = freshPrompt();
                                                   // The two names are those of the level left and the
                                                   // level reached: with one title, level names 0 and
                                                   // 1.
                                                   prompt->openDifficult(
                                                       team, WorldCupManager::getLevelName(count - 1),
                                                       WorldCupManager::getLevelName(count),
                                                       Callback<int>::bind(this, [this](int) { closeAlter(); }));
                                                   alterPanel(prompt);
                                               }),
                              0.1);
}

// Prompts are not reused like the other panels. The old one is taken out and disposed, and the
// caller fills the new one with its own texts and callbacks before handing it to alterPanel().
std::shared_ptr<WCPromptInfoPanel> WorldCupView::freshPrompt() {
    if (prompt_) {
        prompt_->removeFromParent();
        prompt_->dispose();
    }
    prompt_ = std::make_shared<WCPromptInfoPanel>();
    prompt_->setName("wc_prompt");
    return prompt_;
}

void WorldCupView::pkSchedule() {
    if (auto* s = service())
        s->pkInfo(ServiceManager::Reply::bind(this, [this](const Value& m) { onPkInfo(m["rsp"]); }));
}

// Puts up the calendar first and fills it after a second request, which brings the player's titles
// with the chosen team. The run is captured by value, because the reply arrives after this method
// has returned.
void WorldCupView::onPkInfo(const Value& rsp) {
    if (!calendarPanel_) calendarPanel_ = std::make_shared<WCCalendarPanel>();
    showContent(calendarPanel_);
    Value run = rsp;
    // The server counts the time that has passed; from here on it is the time left of the window.
    run.set("time", Value(WorldCupManager::timeLeft(rsp["time"].asNumber())));
    // The id of the run is the id of the chosen national team; it is used as such for team
    // details, the bracket and the award.
    challengeId = run["id"].asInt();
    if (auto* s = service())
        s->xiangxi(Value(challengeId), ServiceManager::Reply::bind(this, [this, run](const Value& m) {
                       // The titles already won with this team. The cup being played is therefore
                       // prize step winNum + 1 in showAward() and konckoutMatch().
                       winNum = m["rsp"]["max"].asInt();
                       // Kept in the manager since enterPk(), encourage() and matchTimeout() work
                       // from this run later on.
                       if (gm.worldCupManager) gm.worldCupManager->curData = run;
                       const bool bought = run["type"].asInt() == kBought;
                       calendarPanel_->show(run, teamWinNum, challengeId, bought);
                       const Value& info = run["info"];
                       // With less than 5000 left in the window the award is shown at once for the
                       // standing reached; a bought entry is left out.
                       if (run["time"].asNumber() < 5000 && !bought) showAward(run["id"].asInt(), run["cj"].asInt());
                       // A single entry means that the cup has just begun: the draw is played, and
                       // the checks for a finished cup or a return from a match are skipped.
                       if (info.size() == 1) {
                           playAnimation();
                           return;
                       }
                       const int cj = run["cj"].asInt();
                       if (info.size() >= 3) {
                           const int last = info[info.size() - 1]["state"].asInt();
                           if (WorldCupManager::isChampion(cj))
                               showAward(run["id"].asInt());
                           else if ((last == 4 || last == 2 || last == 0) && cj != WorldCupManager::CJ_THIRD_PLACE)
                               showAward(run["id"].asInt(), cj);
                       }
                       // Raising the event on the screen itself takes the same path as a tap in
                       // the calendar. More than four entries lead to the bracket, fewer to the
                       // score table; the value 1 is not used by either handler.
                       if (gm.viewManager && fromMatch(gm.viewManager->lastOpenViewId))
                           worldcup::raise(
                               *this,
                               info.size() > 4 ? WCCalendarPanel::SEE_KONCKOUTMATH : WCCalendarPanel::SEE_SCOREBOARD,
                               1);
                   }));
}

// Remembers the lock in drawing_ so that close() can release it if the draw has not ended by then.
void WorldCupView::lockStage(bool locked) {
    drawing_ = locked;
    if (gm.worldCupManager) gm.worldCupManager->lockStage(locked);
}

void WorldCupView::playAnimation() {
    int madeWin = 0;
    // The order of the tests counts: madeWith() gives back the team and fills madeWin, which the
    // last comparison then reads. The animation is made anew when the team or the number of titles
    // differs from what it was built with.
    if (!anim_ || anim_->madeWith(madeWin) != challengeId || madeWin != totalWin) {
        if (anim_) anim_->dispose();
        anim_ = std::make_shared<WCPlayAnimation>(totalWin, challengeId);
        anim_->setName("wc_draw");
    }
    // Another reply during the draw must neither restart it nor lock the stage a second time.
    if (anim_->playing()) return;
    content_->addChild(anim_);
    // Locked before play() begins; the callback given to play() unlocks the stage when the draw is
    // over.
    lockStage(true);
    anim_->play(Callback<>::bind(this, [this] { lockStage(false); }), calendarPanel_,
                static_cast<int>(WCCalendarPanel::iconxx), static_cast<int>(WCCalendarPanel::iconyy));
}

// Checks in turn for the hidden team, for attempts left, for a free one among them and for the
// required players. With 0 free and 2 bought attempts left, the player gets the prompt that leads
// to money(); with a free one and nothing missing, add() starts the run directly.
void WorldCupView::addPk(int tid) {
    if (tid < 1) {
        UpClew::addClew(LanguageBag::getWords(kHiddenTeam));
        return;
    }
    auto& pm = gm.playerManager;
    // Without a player manager or statistics both counts are 0 and the method ends at the notice
    // below. Past that point pm cannot be null, which the later calls on it rely on.
    const auto* stat = pm ? pm->teamStat.get() : nullptr;
    const int free = stat ? stat->leftWorldPkNum() : 0, bought = stat ? stat->leftWorldCupPkFkNum() : 0;
    if (free <= 0 && bought <= 0) {
        UpClew::addClew(LanguageBag::getWords(kNoAttempt));
        return;
    }
    auto team = WCTeamCofObj::getTeamByTeamId(tid);
    if (free <= 0) {
        auto prompt = freshPrompt();
        prompt->playerDetectionTpsPkNumOver(Callback<int>::bind(this, [this](int) { closeAlter(); }),
                                            Callback<int>::bind(this, [this, tid](int) { money(tid); }));
        alterPanel(prompt);
        return;
    }
    // The same limit as on the team card: a team that names fewer than two players requires none.
    if (team && team->needPIds.size() >= 2) {
        if (WorldCupManager::myTeamPlayerOnPitch(pm->getPitchPlayers(), team->needPIds)) return add(kFree, tid);
        const auto names = WorldCupManager::getPlayerName(pm->playerBaseData, team->needPIds);
        auto prompt = freshPrompt();
        // The three callbacks lead to the transfer screen, to the line-up, or to a paid entry.
        // money() and add() do not look at the players again, so paying goes around the
        // requirement.
        prompt->playerDetectionTps(names[0] + LanguageBag::getWords(kOr) + names[1],
                                   Callback<int>::bind(this, [this](int id) { goTakeOut(id); }),
                                   Callback<int>::bind(this, [this](int id) { goFormation(id); }),
                                   Callback<int>::bind(this, [this, tid](int) {
                                       closeAlter();
                                       money(tid);
                                   }));
        alterPanel(prompt);
        return;
    }
    add(kFree, tid);
}

// Asks for confirmation at the team's price. The balance is compared after the player has agreed,
// with the manager fetched afresh, as both may have changed while the question was open. Having
// exactly the price is enough.
void WorldCupView::money(int tid) {
    auto team = WCTeamCofObj::getTeamByTeamId(tid);
    if (!team) return;
    const int price = team->buyMoney;
    Alert::show(LanguageBag::getWords(kBuyEntry, {Value(price)}), Callback<>::bind(this, [this, tid, price] {
                    auto& pm = gm.playerManager;
                    if (!pm) return;
                    if (pm->team->fk < price) {
                        // Short of coupons: the prompt goes and the recharge is offered.
                        closeAlter();
                        pm->judgeFK(price);
                        return;
                    }
                    add(kBought, tid);
                }));
}

// A prompt that is still open stays until the calendar comes up, because showContent() closes the
// overlay on the way.
void WorldCupView::add(int type, int tid) {
    // Whatever the reply holds, the run is asked for next.
    if (auto* s = service())
        s->add(Value(type), Value(tid), ServiceManager::Reply::bind(this, [this](const Value&) { pkSchedule(); }));
}

// The number handed over by the prompt is not needed. The overlay is closed before the other
// screen opens, which also gives content_ its touches back.
void WorldCupView::goFormation(int) {
    closeAlter();
    if (gm.viewManager) gm.viewManager->openView(UIType::LINEUP);
}

void WorldCupView::goTakeOut(int) {
    closeAlter();
    if (gm.viewManager) gm.viewManager->openView(UIType::TRANSFER_VIEW);
}

// Offers the cheer for a price. After the player agrees, the prompt closes first, then the balance
// is checked; if it falls short, judgeFK() takes over and nothing is sent.
void WorldCupView::encourage() {
    auto prompt = freshPrompt();
    prompt->worldCupInspiredTips(std::to_string(WorldCupManager::inspireadd), WorldCupManager::inspireMoney,
                                 Callback<int>::bind(this, [this](int) { closeAlter(); }),
                                 Callback<int>::bind(this, [this](int) {
                                     closeAlter();
                                     auto& pm = gm.playerManager;
                                     if (!pm) return;
                                     if (pm->team->fk < WorldCupManager::inspireMoney) {
                                         pm->judgeFK(WorldCupManager::inspireMoney);
                                         return;
                                     }
                                     // The button goes before the request is sent, so it cannot be
                                     // tapped again while the reply is on its way.
                                     if (calendarPanel_ && calendarPanel_->parent() && calendarPanel_->gwBtn) {
                                         calendarPanel_->gwBtn->removeFromParent();
                                     }
                                     if (auto* s = service())
                                         s->guwu(ServiceManager::Reply::bind(this, [this](const Value& m) {
                                             // A v of 0 marks the kept run, the one enterPk()
                                             // hands to cheerBonus(); any other value leaves it as
                                             // it was.
                                             if (m["rsp"]["v"].asInt() == 0 && gm.worldCupManager)
                                                 gm.worldCupManager->curData.set("gw", Value(1));
                                         }));
                                 }));
    alterPanel(prompt);
}

void WorldCupView::enterPk() {
    if (auto* s = service())
        s->zhunPk(ServiceManager::Reply::bind(this, [this](const Value& m) {
            if (!startPk_) {
                startPk_ = std::make_shared<WCStartPK>();
                startPk_->setName("wc_start");
            }
            // Two quick taps send two requests; the second reply finds the panel already up and is
            // dropped. The same check stands in the other methods that show a panel from a reply.
            if (startPk_->parent()) return;
            // The conditional yields a copy, since one of its arms is a temporary, and the
            // reference keeps that copy alive until the callback ends. Without a manager the run
            // is an empty value.
            const Value& run = gm.worldCupManager ? gm.worldCupManager->curData : Value();
            startPk_->initData(m["rsp"], challengeId, run["cj"].asInt(), run["zl"].asInt(),
                               WorldCupManager::cheerBonus(run), winNum);
            // This panel goes into content_ and not into the overlay, so closeAlter() does not
            // remove it; showContent() does.
            content_->addChild(startPk_);
        }));
}

void WorldCupView::pk() {
    closeAlter();
    if (gm.pkManager) gm.pkManager->startMyWorldCup();
}

void WorldCupView::alertTeamInof(int tid) {
    if (tid < 1) {
        UpClew::addClew(LanguageBag::getWords(kHiddenTeam));
        return;
    }
    if (auto* s = service())
        s->xiangxi(Value(tid), ServiceManager::Reply::bind(this, [this, tid](const Value& m) {
                       if (!info_) {
                           info_ = std::make_shared<WCInfoPanel>();
                           info_->setName("wc_info");
                       }
                       if (info_->parent()) return;
                       auto team = WCTeamCofObj::getTeamByTeamId(tid);
                       if (!team) return;
                       // The max in the reply is the number of titles with this team, the same
                       // figure that onPkInfo() keeps in winNum.
                       info_->show(*team, m["rsp"]["max"].asInt());
                       alterPanel(info_);
                   }));
}

// The score table is asked for at each call, so it shows current results although the panel object
// is reused.
void WorldCupView::seeScore() {
    if (auto* s = service())
        s->scoreGroup(ServiceManager::Reply::bind(this, [this](const Value& m) {
            if (!scoreboard_) {
                scoreboard_ = std::make_shared<WCSroceboardPanel>();
                scoreboard_->setName("wc_scoreboard_panel");
            }
            if (scoreboard_->parent()) return;
            content_->addChild(scoreboard_);
            scoreboard_->show(m["rsp"], challengeId);
        }));
}

// Fetches the bracket and changes a copy of the reply before drawing. For a run with team 7, an
// entry whose pkTeamId and teamId are both 1234 gets a pkTeamId of 7, and WCTreePanel then finds
// the flag by that number.
void WorldCupView::konckoutMatch() {
    if (auto* s = service())
        s->treeMap(ServiceManager::Reply::bind(this, [this](const Value& m) {
            if (!tree_) {
                tree_ = std::make_shared<WCTreePanel>();
                tree_->setName("wc_tree_panel");
            }
            if (tree_->parent()) return;
            alterPanel(tree_);
            // The player's own entries show the chosen national team.
            Value reply = m["rsp"];
            Value info = Value::array();
            for (const auto& e : reply["info"].elements()) {
                Value entry = e;
                if (entry["pkTeamId"].asInt() == entry["teamId"].asInt()) entry.set("pkTeamId", Value(challengeId));
                info.push(std::move(entry));
            }
            reply.set("info", info);
            // A player with three titles passes 4 here, from which WCTreePanel::show() offers
            // fragments in place of a champion's award.
            tree_->show(reply, winNum + 1, challengeId);
        }));
}

// Shows prize step winNum + 1 when cj is -1, and the prize for the given standing otherwise. An
// unknown team id shows nothing.
void WorldCupView::showAward(int id, int cj) {
    auto team = WCTeamCofObj::getTeamByTeamId(id);
    if (!team) return;
    if (!award_) {
        // The screen owns award_, so a shared pointer inside the panel's callback would make the
        // two keep each other alive. The weak one also lets a late call find the screen gone.
        award_ = std::make_shared<WCAwardPanel>(
            [weak = std::weak_ptr<WorldCupView>(std::static_pointer_cast<WorldCupView>(shared_from_this()))] {
                if (auto view = weak.lock()) view->closeAlter();
            });
        award_->setName("wc_award");
    }
    if (cj == -1) {
        award_->show(*team, winNum + 1);
        // On these two platforms and in debug mode a tap on the overlay does not close the award;
        // the panel's own callback has to do it.
        const bool buttons = Config::PLATFORM_ID == Config::PLATFORM_HV_AND ||
                             Config::PLATFORM_ID == Config::PLATFORM_HV_IOS || Config::debug == 1;
        alterPanel(award_, !buttons);
    } else {
        award_->show2(*team, cj);
        alterPanel(award_);
    }
}

void WorldCupView::matchTimeout() {
    if (!gm.worldCupManager) return;
    const Value& run = gm.worldCupManager->curData;
    showAward(run["id"].asInt(), run["cj"].asInt());
}

// Collects the prize and then asks for the cup's state anew. The gift's reply is not read: it just
// marks the moment from which the open request can show the result.
void WorldCupView::getData() {
    if (auto* s = service())
        s->getGift(ServiceManager::Reply::bind(this, [this](const Value&) {
            if (auto* s2 = service())
                s2->open(ServiceManager::Reply::bind(this, [this](const Value& m) { onOpen(m["rsp"]); }));
        }));
}

// The overlay exists from initView() on, so being a child of this screen, and not the pointer,
// tells whether it is up.
bool WorldCupView::overlayShown() const {
    return overlay_ && overlay_->parent().get() == this;
}

DisplayObject* WorldCupView::overlayPanel() const {
    return overlay_ && overlay_->numChildren() > 1 ? overlay_->childAt(1).get() : nullptr;
}

// Shows one panel at a time: while the overlay is up, a further call is ignored and the panel is
// not added. content_ stops taking touches, so nothing behind the dimming reacts until
// closeAlter().
void WorldCupView::alterPanel(const std::shared_ptr<DisplayObject>& panel, bool addTouch) {
    if (!overlay_ || overlayShown()) return;
    content_->setTouchable(false);
    overlay_->addChild(panel);
    tapToClose_ = addTouch;
    if (addTouch) overlay_->addEventListener(Event::kTouch, EventListener(this, &WorldCupView::onOverlayTouch));
    addChild(overlay_);
}

// A touch that ends anywhere on the overlay closes it, on the panel as well as beside it.
void WorldCupView::onOverlayTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (te && te->getTouch(*overlay_, TouchPhase::Ended)) closeAlter();
}

// Can be called with nothing open, as showContent() and pk() do; it then just leaves content_
// touchable and the overlay empty.
void WorldCupView::closeAlter() {
    if (!overlay_) return;
    if (content_) content_->setTouchable(true);
    overlay_->removeEventListener(Event::kTouch, EventListener(this, &WorldCupView::onOverlayTouch));
    // Has to be read while the overlay is still on the screen: once it is removed, the award has
    // no stage and the prize would not be collected. Closing the award in whatever way thus
    // triggers getData().
    const bool collecting = award_ && award_->stage();
    if (collecting) getData();
    overlay_->removeFromParent();
    // Panels off the overlay stay the screen's, for their next showing.
    overlay_->removeChildren(1, -1, false);
}

void WorldCupView::close() {
    // The listeners go first, so an event raised by a panel during its disposal no longer reaches
    // this screen.
    for (const char* name : kEvents) removeEventListener(name, EventListener(this, &WorldCupView::onPanelEvent));
    if (overlay_) overlay_->removeEventListener(Event::kTouch, EventListener(this, &WorldCupView::onOverlayTouch));
    // A draw cut short gives the stage its touches back.
    if (drawing_) lockStage(false);
    if (startPk_) startPk_->close();
    // At this moment most of these panels may hang nowhere in the display tree, since
    // showContent() and closeAlter() remove them without destroying them. They are therefore
    // disposed one by one from the members; those never made are null and skipped.
    for (std::shared_ptr<DisplayObject> panel : std::initializer_list<std::shared_ptr<DisplayObject>>{
             teamPanel_, calendarPanel_, scoreboard_, tree_, award_, info_, startPk_, anim_, prompt_}) {
        if (panel) {
            panel->removeFromParent();
            panel->dispose();
        }
    }
    // A hidden overlay is no child of the screen either, so it is disposed by hand, after the
    // panels and before the base class closes.
    if (overlay_) overlay_->dispose();
    BaseView::close();
}

}  // namespace dugout
