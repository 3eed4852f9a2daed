/*
 * Takes a match from the start request through the live screen and the result to the screen the
 * player returns to. A start method asks the server for a match, getPkData() then loads its
 * description and opens the intro, and PKCenter plays it. showResult() obtains the result, flash()
 * celebrates or mourns it, and quitPK() routes the player away and clears up. Requests go through
 * send(), which ties each reply to the current session number; destroy() raises that number, so
 * late replies of an abandoned match are ignored. pkMain, curCircuit, pkResult and isbossFight
 * carry what route() needs to choose the next screen.
 */
#include "game/modules/view/pk/PKManager.h"

#include <vector>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/pk/PKCenter.h"
#include "game/modules/view/pk/fighting/PKView.h"
#include "game/modules/view/pk/jump/JumpAlertView.h"
#include "game/modules/view/pk/prologue/PKInfoView.h"
#include "game/modules/view/pkover/PKoverview.h"
#include "game/modules/view/pkover/WinEffect.h"
#include "game/modules/view/pkover/fanpai/FanpaiView.h"
#include "game/modules/view/pkwipeout/PKWipeOutView.h"
#include "game/modules/view/pkwipeout/PkFailHandlerView.h"
#include "platform/core/Num.h"
#include "soccerengine/main/SoccerPitch.h"

namespace dugout {

namespace {
// The round count from which a skipped match works out how many rounds were left.
constexpr int kMatchRounds = 2000;
// The view ids the routes lead to.
constexpr int kWorldCircuit = 702;
constexpr int kArena = UIType::ARENA;
constexpr int kFriendly = 610;
constexpr int kWorldCup = 1026;
constexpr int kAllStar = 1041;
constexpr int kWorldBoss = 3003;
constexpr int kUnionMatch = 6004;
constexpr int kNoScreen = 144;

// Closes the other views, which suits the end of a match. The result and add-friend screens are
// opened with false instead, so they stand over what is already there.
void open(int id) {
    PKLinks::get().openView(id, true);
}
}  // namespace

PKManager::PKManager() = default;
PKManager::~PKManager() = default;

void PKManager::init() {
    // Made once and kept: a second init() must not replace a driver that other parts may already
    // hold. It keeps a reference to this manager.
    if (!pkCenter) pkCenter = std::make_shared<PKCenter>(*this);
    // Registers factories, not views, so each call of a factory makes a fresh screen. Without a
    // view manager the match can still be driven, only without screens.
    if (gm.viewManager) {
        gm.viewManager->registerView(UIType::PK_INFO, [] { return std::make_shared<PKInfoView>(); });
        gm.viewManager->registerView(UIType::PK, [] { return std::make_shared<PKView>(); });
        gm.viewManager->registerView(UIType::JUMP_PK_VIEW, [] { return std::make_shared<JumpAlertView>(); });
        gm.viewManager->registerView(UIType::PK_RESULT, [] { return std::make_shared<PKoverview>(); });
        gm.viewManager->registerView(UIType::PK_WIPE_OUT, [] { return std::make_shared<PKWipeOutView>(); });
        gm.viewManager->registerView(UIType::PK_FANPAI, [] { return std::make_shared<FanpaiView>(); });
        gm.viewManager->registerView(UIType::PK_FAIL_HANDLER_VIEW,
                                     [] { return std::make_shared<PkFailHandlerView>(); });
    }
}

namespace {
// Plays a flash over the live match screen, or goes straight on when it is not there.
template <class Flash, class... Args>
void flashOverMatch(std::function<void()> over, Args... args) {
    // `over` has to run in both cases, because the step after the flash hangs on it; without the
    // match screen it runs before this call returns.
    auto view = PKLinks::get().viewContainer(UIType::PK);
    if (!view) {
        over();
        return;
    }
    auto flash = std::make_shared<Flash>(std::move(over), args...);
    view->addChild(flash);
    flash->play();
}
}  // namespace

// The handlers passed in can capture a bare `this`: the guard holds a strong reference to the
// manager while it calls them and drops the reply if the manager is gone.
void PKManager::send(const std::string& serviceId, const Value& params, std::function<void(const Value&)> ok,
                     std::function<void(const Value&)> error, bool wait) {
    // Copied now, so the reply is compared with the session that sent the request. Sent in session
    // 4, a reply that comes after destroy() has made it 5 is ignored.
    int session = session_;
    std::weak_ptr<PKManager> weak = sharedFrom(this);
    // A reply that arrives after the session has ended is dropped.
    auto guard = [weak, session](std::function<void(const Value&)> fn) -> PKLinks::Reply {
        // An absent handler is passed on as absent, which leaves the error to the global handler.
        if (!fn) return nullptr;
        return [weak, session, fn = std::move(fn)](const Value& reply) {
            auto self = weak.lock();
            if (self && self->session_ == session) fn(reply);
        };
    };
    PKLinks::get().invoke(serviceId, params, guard(std::move(ok)), guard(std::move(error)), wait);
}

void PKManager::startFirstPK(const Circuit& first) {
    pkCircuit(first);
}

void PKManager::pkCircuit(const Circuit& circuit) {
    static const char* const kStart[] = {"PKService.startCircuit", "PKService.startCircuitFB",
                                         "PKService.startAllStarFB", "PKService.startEuropeMatch"};
    // Must come first: it clears curCircuit, which is set next, and raises the session number,
    // which send() copies below. Called later, it would discard the new circuit and the reply to
    // this very request.
    destroy();
    curCircuit = circuit;
    // The mode is the index into kStart, so it is checked before use: mode 1 sends
    // "PKService.startCircuitFB". A mode outside 0 to 3 sends nothing, though the earlier match
    // has already been ended and the circuit noted.
    if (circuit.circuitMode < 0 || circuit.circuitMode > 3) return;
    std::function<void(const Value&)> refused;
    if (circuit.circuitMode == Circuit::GAME_CIRCUIT_EUROPEAN_CLUB) {
        // A refused floor ends the tower's automatic play: left on, the next matches would run sped up and
        // a later win would climb on by itself.
        refused = [this](const Value& reply) {
            if (routes.cancelEuropeAuto) routes.cancelEuropeAuto();
            if (routes.showRefusal) routes.showRefusal(reply);
        };
    }
    send(
        kStart[circuit.circuitMode], pkParams("circuitId", circuit.circuitId), [this](const Value&) { getPkData(); },
        std::move(refused));
}

// This and the start methods below ignore the content of a successful reply. It only means that
// the server has set up the match, which getPkData() then fetches.
void PKManager::startAthletics(int teamId) {
    send("PKService.startAthletics", pkParams("teamId", teamId), [this](const Value&) { getPkData(); });
}

void PKManager::startFriendPK(int friendId) {
    send("PKService.startFriendPK", pkParams("friendId", friendId), [this](const Value&) { getPkData(); });
}

void PKManager::startBattleNetMatch(int index, int ignore, int teamId, const std::string& serverId) {
    send("PKService.startBattleNetMatch",
         pkParams("index", index, "ignore", ignore, "teamId", teamId, "serverId", serverId),
         [this](const Value&) { getPkData(); });
}

void PKManager::startBattleUnionMatch(std::function<void()> onError) {
    send(
        "PKService.startBattleUnionMatch", pkParams(), [this](const Value&) { getPkData(); },
        onError ? [onError](const Value&) { onError(); } : std::function<void(const Value&)>{});
}

void PKManager::startMyWorldCup() {
    send("PKService.startMyWorldCup", pkParams(), [this](const Value&) { getPkData(); });
}

void PKManager::startBattleBossMatch(int oppTeamId) {
    send("PKService.startBattleBossMatch", pkParams("oppTeamId", oppTeamId), [this](const Value&) { getPkData(); });
}

// Sends the same request as startBattleBossMatch(), but takes the result straight from the reply:
// no match description is loaded and no match is played.
void PKManager::bosswipeout() {
    send(
        "PKService.startBattleBossMatch", pkParams("oppTeamId", bossTeamId),
        [this](const Value& reply) {
            // Remembered for route(), which has no match description to tell it where a sweep came
            // from.
            isbossFight = true;
            pkResult = PKResult::getData(reply["rsp"]["result"]);
            fanpaiNum = 0;
            // The result opens over the sweep, which takes every touch. One still open from an earlier
            // match would stay beneath it, showing that match's score, and leave the player nothing to
            // press: it gives way to this one.
            auto& links = PKLinks::get();
            if (links.isOpenView && links.isOpenView(UIType::PK_RESULT) && links.closeView)
                links.closeView(UIType::PK_RESULT);
            links.openView(UIType::PK_RESULT, false);
        },
        [](const Value&) { open(UIType::MAIN_FACE); });
}

void PKManager::getPkData() {
    // An old result has to go before the new match: showResult() takes any stored result as the
    // answer and would show the previous score without asking the server.
    pkResult.reset();
    send("PKService.pkMain", pkParams(), [this](const Value& reply) {
        const Value& rsp = reply["rsp"];
        Core::status = GameStatus::GAME;
        pkMain = PKMain::getData(rsp["pkMain"]);
        // Sets the 10 ms step before the match opens, so automatic tower play runs fast from its
        // first round.
        if (routes.europeAuto && routes.europeAuto()) pkCenter->changSpeed(10);
        // Without a "round" in the reply, jumpRound keeps its earlier value.
        if (rsp.has("round")) jumpRound = rsp["round"].asInt();
        open(UIType::PK_INFO);
    });
}

// Usually runs twice for a match. The first pass finds no result and asks the server;
// updatePKResult() stores the answer and calls this again, and the second pass goes on to flash().
void PKManager::showResult(bool quickFinished) {
    // Gained props and equipment wait while the result shows.
    PKLinks::get().setFlyType(1);
    if (pkResult) {
        flash();
        return;
    }
    if (quickFinished) {
        // With no pitch the round counts as 0, so the whole 2000 rounds are reported as left.
        int round = pkCenter && pkCenter->soccePitch ? pkCenter->soccePitch->getRound() : 0;
        int left = kMatchRounds - round;
        send(
            "PKService.quickFinished", pkParams("lastRound", left < 0 ? -left : left),
            [this](const Value& reply) { updatePKResult(reply); },
            [this](const Value&) {
                // A refused skip must not leave the driver behind the main face.
                open(UIType::MAIN_FACE);
                destroy();
            });
        return;
    }
    send(
        "PKService.finishPK", pkParams(),
        [this](const Value& reply) {
            // A refused or empty result leaves the player nowhere to go: say so and go back.
            if (!reply["rsp"].has("result")) {
                PKLinks::get().toast(LanguageBag::getWords(100322, {Value("")}));
                quitPK();
                return;
            }
            updatePKResult(reply);
        },
        [this](const Value& reply) {
            // Prefers the server's described reason for the code; without one, the general message
            // shows the code itself. Either way the player is led out of the match.
            const Value& rsp = reply["rsp"];
            std::string why;
            if (auto desc = LanguageBag::getExceptionDesc(rsp["code"].asInt64())) why = *desc;
            PKLinks::get().toast(why.empty() ? LanguageBag::getWords(100323, {rsp["code"]}) : why);
            quitPK();
        });
}

void PKManager::updatePKResult(const Value& reply) {
    const Value& rsp = reply["rsp"];
    // A reply without a result changes nothing. The finishPK handler has already ruled this out,
    // so the check matters for a skipped match.
    if (!rsp.has("result")) return;
    pkResult = PKResult::getData(rsp["result"]);
    fanpaiNum = 0;
    // The line-ups and strengths come from the match description, which destroy() clears; copied
    // into the result, they stay available to it afterwards.
    if (pkMain) {
        pkResult->homeTeam.teamLineUp = pkMain->homeClub.lineupModel;
        pkResult->awayTeam.teamLineUp = pkMain->awayClub.lineupModel;
        pkResult->homeTeam.teamCap = pkMain->homeClub.actualStrength;
        pkResult->awayTeam.teamCap = pkMain->awayClub.actualStrength;
    }
    // Goes on only when the driver has stopped and the match screen is open. While the match still
    // runs the result just waits in pkResult, and the next showResult() finds it there.
    if (!pkCenter->startPK && PKLinks::get().isOpenView(UIType::PK)) showResult();
}

// Needs pkResult to be set. The flash comes first, then the driver's closing effect, then
// addFriend(); each later step checks the session again, since the player may have left during the
// one before.
void PKManager::flash() {
    auto& links = PKLinks::get();
    std::weak_ptr<PKManager> weak = sharedFrom(this);
    int session = session_;
    auto afterFlash = [weak, session] {
        auto self = weak.lock();
        if (!self || self->session_ != session) return;
        self->pkCenter->pkOverEffect(
            [weak, session] {
                auto me = weak.lock();
                if (me && me->session_ == session) me->addFriend();
            },
            false);
    };
    const int outcome = pkResult->outcome();
    if (outcome == PKResult::RESULT_WIN) {
        links.playSound("pkwin");
        // A flash supplied by the client replaces the built-in one and has to call afterFlash
        // itself, or the result never opens.
        if (routes.winFlash) {
            routes.winFlash(afterFlash);
        } else {
            flashOverMatch<WinEffect>(afterFlash);
        }
    } else {
        links.playSound("pklose" + std::to_string(toInt(links.random() * 2)));
        if (routes.loseFlash) {
            routes.loseFlash(afterFlash);
        } else {
            // A draw shares the losing sound and flash; the flag tells the effect which of the two
            // it is.
            flashOverMatch<LostEffect>(afterFlash, outcome == PKResult::RESULT_DRAW);
        }
    }
}

bool PKManager::hasFanPai() const {
    // Needs both a list and at least one entry: an empty list counts as no card flip, and
    // pkOverFanPai() then leaves the match at once.
    return pkResult && pkResult->homeTeam.halfPass && !pkResult->homeTeam.halfPass->empty();
}

void PKManager::pkOverFanPai() {
    if (hasFanPai()) {
        FanpaiView::showFanPai(&*pkResult->homeTeam.halfPass, 0);
    } else {
        quitPK();
    }
}

void PKManager::addFriend() {
    // The add-friend screen opens in place of the result, not along with it.
    if (routes.hasNewAssistFriend && routes.hasNewAssistFriend()) {
        PKLinks::get().openView(UIType::ASSIST_ADDFRIEND_VIEW, false);
    } else {
        PKLinks::get().openView(UIType::PK_RESULT, false);
    }
}

std::string PKManager::friendWinText() const {
    // Without a result this is an empty optional, so the line below tests one case for both a
    // missing result and a missing reward. A reward of 30 fp names the 30 in the text; 0 fp gives
    // the plain text.
    const auto& reward = pkResult ? pkResult->homeTeam.reward : std::nullopt;
    if (reward && reward->fp > 0) return LanguageBag::getWords(104500, {Value(reward->fp)});
    return LanguageBag::getWords(104501);
}

// The first matching reason wins: a level gained, then the type of the loaded match, then the
// circuit, then a boss sweep, and last the main face.
void PKManager::route() {
    if (routes.teamLevelledUp && routes.teamLevelledUp()) {
        open(UIType::MAIN_FACE);
        if (routes.playLevelUpEffect) routes.playLevelUpEffect();
        return;
    }
    // Both helpers read curCircuit without a check, so they may be called only where it is known
    // to be set.
    auto inCircuit = [this] {
        if (routes.inCircuitByType) routes.inCircuitByType(curCircuit->circuitType, curCircuit->circuitId);
    };
    auto inEctype = [this] {
        // Integer division drops the last three digits: circuit 12034 leads to 12.
        if (routes.inEctype) routes.inEctype(curCircuit->circuitId / 1000);
    };
    if (pkMain) {
        switch (pkMain->gameType) {
            case PKMain::GAME_TYPE_CIRCUIT:
                if (!curCircuit) return open(UIType::MAIN_FACE);
                if (routes.isOpenNewCircuit && routes.isOpenNewCircuit() != 0) return open(kWorldCircuit);
                return inCircuit();
            case PKMain::GAME_TYPE_XHFB:
                if (!curCircuit) return open(UIType::MAIN_FACE);
                return inEctype();
            case PKMain::GAME_TYPE_JJS: return open(kArena);
            case PKMain::GAME_TYPE_HYTZS: {
                // Only a win gets the message. A draw, or a missing result, goes straight back to
                // the friendly screen.
                if (!pkResult || pkResult->homeTeam.score <= pkResult->awayTeam.score) return open(kFriendly);
                std::string text = friendWinText();
                int opponent = pkResult->awayTeam.teamId;
                if (routes.isBrioFriend && routes.isBrioFriend(opponent) && routes.shareAlert) {
                    // The message box outlives the session, so its buttons hold nothing of it.
                    routes.shareAlert(
                        text,
                        [this, opponent] {
                            if (routes.shareBrio) routes.shareBrio(opponent, [] { open(kFriendly); });
                        },
                        [] { open(kFriendly); });
                } else if (routes.alert) {
                    routes.alert(
                        text, LanguageBag::getWords(50000195), LanguageBag::getWords(50000196), [] { open(kFriendly); },
                        [] { open(kFriendly); });
                } else {
                    open(kFriendly);
                }
                return;
            }
            // Opens nothing and leaves the current screens as they are.
            case PKMain::GAME_TYPE_XLS: return;
            case PKMain::GAME_TYPE_QHDZ: return open(kNoScreen);
            case PKMain::GAME_TYPE_WORLD_CUP: return open(kWorldCup);
            case PKMain::GAME_TYPE_ALL_STAR: return open(kAllStar);
            case PKMain::GAME_TYPE_KUAFU_RANK:
                if (routes.inKuafuRanks) routes.inKuafuRanks();
                return;
            case PKMain::GAME_TYPE_WORLD_BOSS: return open(kWorldBoss);
            case PKMain::GAME_TYPE_UNION_MATCH: return open(kUnionMatch);
            case PKMain::GAME_TYPE_EUROPEAN_CHANGLLEN:
                if (routes.openEuropeanClub) routes.openEuropeanClub();
                return;
            default: return open(UIType::MAIN_FACE);
        }
    }
    // Reached only without a match description, for example when the start request was accepted
    // but its description never arrived.
    if (curCircuit) {
        switch (curCircuit->circuitMode) {
            case Circuit::GAME_CIRCUIT_MODE_NORMAL: return inCircuit();
            case Circuit::GAME_CIRCUIT_GAMESTAR: return open(kAllStar);
            default: return inEctype();
        }
    }
    if (isbossFight) {
        // Cleared as it is used, so that a later exit without a match does not lead to the boss
        // screen again.
        isbossFight = false;
        return open(kWorldBoss);
    }
    open(UIType::MAIN_FACE);
}

void PKManager::quitPK() {
    // The order matters: route() reads pkMain and curCircuit, and destroy() clears both.
    route();
    destroy();
}

// Picks at random one of the ids whose conditions the player meets. At grade 6 with 1500 coupons
// the list is 1, 2 and 3.
int PKManager::getUpCapBest() {
    // An unset number link counts as 0 and an unset yes-or-no link as false. A missing grade
    // therefore rules out every id, while a missing line-up grade passes the test for being under
    // 20.
    auto get = [](const std::function<int()>& f) { return f ? f() : 0; };
    auto has = [](const std::function<bool()>& f) { return f && f(); };
    int grade = get(routes.grade);
    std::vector<int> ids;
    if (get(routes.coupons) > 1000 && grade > 3) ids.push_back(1);
    if (grade > 3) ids.push_back(2);
    if (get(routes.lineupGrade) < 20 && grade > 17) ids.push_back(7);
    if (grade > 5) ids.push_back(3);
    if (has(routes.ownsEquipment) && grade > 26) ids.push_back(4);
    if (grade > 13) ids.push_back(5);
    if (grade > 15 && has(routes.canBreakSomeCard)) ids.push_back(6);
    if (grade > 22 && has(routes.hasCoach)) ids.push_back(8);
    // Happens at grade 3 or below, as every condition asks for more.
    if (ids.empty()) return 1;
    auto i = static_cast<std::size_t>(toInt(PKLinks::get().random() * static_cast<double>(ids.size())));
    // Capped at the last entry, so the index cannot run past the list.
    return ids[std::min(i, ids.size() - 1)];
}

void PKManager::destroy() {
    // Raised before anything is torn down, so replies and effect callbacks still under way no
    // longer match and cannot act on the cleared state.
    ++session_;
    if (routes.clearAssistFriend) routes.clearAssistFriend();
    // Leaving a match returns the game to normal play; a session torn down stays logged out.
    if (Core::status == GameStatus::GAME) Core::status = GameStatus::NORMAL;
    // pkResult is not cleared along with this; it lasts until the next getPkData() resets it or a
    // new result replaces it.
    pkMain.reset();
    fanpaiNum = 0;
    curCircuit.reset();
    if (pkCenter) pkCenter->destroy();
    // The result held back the fly-ins of props and equipment while it showed. The card flip lets them go
    // when it closes, but a result that offers no flip (a tower floor, the arena, a friendly, a union match)
    // would leave them held for the rest of the session: a prop bought or claimed later would arrive
    // without a word. Leaving the match lets them go.
    PKLinks::get().setFlyType(0);
}

}  // namespace dugout
