/*
 * Plays one match on the pitch screen. loadPkData() checks the two line-ups, builds the engine and
 * the figures and starts a timer; on each tick step() advances the engine one round, turns the
 * pitch into a frame, moves the figures and reacts to the frame's event. Effects hold play through
 * isStop and give it back through delayed calls, which later() drops once startPK is false or
 * serial_ has moved on. Player input reaches the engine through operate(). overPk() ends the match
 * and asks the manager for the result, while destroy() tears everything down without one.
 */
#include "game/modules/view/pk/PKCenter.h"

#include <algorithm>
#include <cmath>

#include "game/core/Core.h"
#include "game/core/UIType.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/pk/SoundConfig.h"
#include "game/modules/view/pk/fighting/char/Char.h"
#include "game/modules/view/pk/fighting/char/CharType.h"
#include "game/modules/view/pk/fighting/eventClew/CountDown.h"
#include "game/modules/view/pk/fighting/eventClew/EventClewTxt.h"
#include "game/modules/view/pk/fighting/eventClew/InGoalEffect.h"
#include "game/modules/view/pk/fighting/eventClew/PKOverClew.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/utils/MathUtil.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Timer.h"
#include "platform/anim/Tween.h"
#include "platform/core/Log.h"
#include "platform/core/Num.h"
#include "soccerengine/main/SoccerGame.h"
#include "soccerengine/main/SoccerPitch.h"
#include "soccerengine/main/SoccerTeam.h"

namespace dugout {

namespace {
// Compared with the action of each home figure in moveChars(); a match starts the tackle or shot
// effect.
constexpr int kBehaviorShoot = 9;
constexpr int kBehaviorTackle = 23;
// A half ends at round 1000 and at round 2000; a higher round means a shoot-out.
constexpr int kHalfRounds = 1000;
constexpr int kMatchRounds = 2000;
// The press hint and the add-speed hint belong to the tutorial's first grades.
constexpr int kTutorialGrade = 3;
constexpr int kAddSpeedStep = 2004;

// Builds the keys of charHash, such as "home10" or "away1". operate() looks up the goalkeeper by
// the literal "away1", so a change of format has to reach that line too.
std::string key(bool home, int order) {
    return (home ? "home" : "away") + std::to_string(order);
}

// A footballer's strength comes as his card holds it; like every card, the match shows it divided by 100.
int shownStrength(int cap) {
    // Adding 0.5 before floor rounds to the nearest whole number: 7250 gives 72.5 + 0.5 = 73,
    // while 7249 gives 72.99 and so 72.
    return static_cast<int>(std::floor(cap / 100.0 + 0.5));
}

// Can be null, so code that adds a child to the view tests it first.
std::shared_ptr<DisplayObjectContainer> matchView() {
    return PKLinks::get().viewContainer(UIType::PK);
}
}  // namespace

PKCenter::PKCenter(PKManager& manager) : manager_(manager) {}

// Stops the ticks only; figures, banners and pending effects are released by destroy().
PKCenter::~PKCenter() {
    if (stepTimer_) stepTimer_->dispose();
}

// Runs fn after ms milliseconds, provided the same match is still being played by then. The object
// is locked while fn runs, which is why callers may capture a plain this. A paused match does not
// hold the call back: isStop is not looked at, and the effects rely on that to resume play.
std::shared_ptr<DelayedCall> PKCenter::later(double ms, std::function<void()> fn) {
    // Taken when the call is scheduled, so a call left over from one match finds a different
    // serial_ in the next and does nothing.
    int serial = serial_;
    std::weak_ptr<PKCenter> weak = sharedFrom(this);
    return Juggler::main().delayCall(Callback<>::bind(sharedFrom(this),
                                                      [weak, serial, fn = std::move(fn)] {
                                                          auto self = weak.lock();
                                                          if (self && self->startPK && self->serial_ == serial) fn();
                                                      }),
                                     ms / 1000.0);
}

// Needs the GAME status and a match description in the manager; otherwise it returns with nothing
// changed. Figures left from an earlier load are reused, not doubled.
void PKCenter::loadPkData() {
    if (Core::status != GameStatus::GAME || !manager_.pkMain) return;
    const PKMain& m = *manager_.pkMain;
    // Voids the delayed calls of the match before this one.
    ++serial_;
    // The caption object asks for startPK through a weak pointer and reads isPlayLiyi by address,
    // so that member must stay in place for as long as the captions exist.
    eventClewTxt = std::make_shared<EventClewTxt>(
        [weak = std::weak_ptr<PKCenter>(sharedFrom(this))] {
            auto self = weak.lock();
            return self && self->startPK;
        },
        &isPlayLiyi);
    soccerengine::domain::PKGameInitInfo info;
    info.homeTeamInfo.team = {m.homeClub.clubId, m.homeClub.clubName, m.homeClub.actualStrength,
                              m.homeClub.lineupModel};
    info.homeTeamInfo.playerList = m.homeClub.teamplayerList;
    info.awayTeamInfo.team = {m.awayClub.clubId, m.awayClub.clubName, m.awayClub.actualStrength,
                              m.awayClub.lineupModel};
    info.awayTeamInfo.playerList = m.awayClub.teamplayerList;
    // An empty answer means the input is accepted. The check has to come before info is moved into
    // the game below.
    std::string why = soccerengine::SoccerGame::checkInput(info);
    if (!why.empty()) {
        // The prologue refuses such a match; this keeps a description that slipped past it off the pitch.
        log::warn("PKCenter", "match cannot be played: {}", why);
        return;
    }
    // matchSeed, when set, decides the seed. Otherwise a random number is scaled by 9.0e15, which
    // is just under 2^53, so a value between 0 and 1 gives a whole number that a double can still
    // hold exactly.
    std::uint64_t seed = matchSeed ? matchSeed() : static_cast<std::uint64_t>(PKLinks::get().random() * 9.0e15);
    const int type = m.knockout ? soccerengine::SoccerPitch::TYPE_KNOCKOUT : soccerengine::SoccerPitch::TYPE_LEAGUE;
    soccerGame = std::make_unique<soccerengine::SoccerGame>(std::move(info), soccerengine::Random(seed),
                                                            soccerengine::MatchTexts{}, type);
    shootOut_ = {};
    // A plain pointer obtained from soccerGame, not owned here; destroy() clears it before it
    // releases the game.
    soccePitch = soccerGame->getPitch();
    // No tick of an earlier timer may come while the figures are being set up again.
    if (stepTimer_) stepTimer_->stop();
    auto addSide = [&](const PKClub& club, bool home) {
        for (const PKPlayer& p : club.playerList) {
            // The lookup inserts an empty entry for a new key. Only then is a figure made and put
            // in charList, so the list holds each figure once even after a second load.
            auto& sprite = charHash[key(home, p.order)];
            if (!sprite) {
                sprite = std::make_shared<Char>();
                charList.push_back(sprite);
            }
            // Order 1 is the goalkeeper and has the same role on both sides; the others take their
            // role from the side they play for.
            int role = p.order == 1 ? CharType::ROLE_TYPE_M : (home ? CharType::ROLE_TYPE_Z : CharType::ROLE_TYPE_K);
            sprite->initChar(p, role);
            sprite->teamId = club.clubId;
            EventDrive::doEvent(ADD_CHAR, std::static_pointer_cast<DisplayObject>(sprite));
        }
    };
    addSide(m.homeClub, true);
    addSide(m.awayClub, false);
    if (!footBall) footBall = std::make_shared<FootBall>();
    // The ball shares charList with the players so that it is sorted by depth among them. After a
    // second load it may already be there.
    if (std::find(charList.begin(), charList.end(), footBall) == charList.end()) charList.push_back(footBall);
    footBall->initChar();
    EventDrive::doEvent(ADD_CHAR, std::static_pointer_cast<DisplayObject>(footBall));
    // Set before the timer starts, because step() ignores ticks, and later() drops its calls,
    // while this is false.
    startPK = true;
    startTimer();
    PKLinks::get().setFrameRate(40);
}

// Disposes of any earlier timer first, so two timers never drive step() at once. One tick is one
// engine round, pk_step_time milliseconds apart.
void PKCenter::startTimer() {
    if (stepTimer_) stepTimer_->dispose();
    stepTimer_ = std::make_shared<Timer>(pk_step_time);
    stepTimer_->tick.add(Callback<>(this, &PKCenter::step));
    stepTimer_->start();
}

// Plays one round. While isStop is set the engine is not updated at all, so a pause loses no
// rounds. Moving the figures may itself start a pause, yet the rest of the step still runs, and
// the event of that same round is not missed.
void PKCenter::step() {
    if (!startPK || isStop || !soccerGame) return;
    soccerengine::SoccerPitch* pitch = soccerGame->update();
    if (!pitch) return;
    soccePitch = pitch;
    pkSoccerData = PKSoccerVideoFrame::createFrameData(pitch, manager_.pkMain->homeClub.clubId);
    // A copy of the shared pointer keeps this round's frame alive even if a listener leads to
    // destroy(), which resets the member.
    auto frame = pkSoccerData;
    // Only a shoot-out plays past full time; its first round sets up the first kick, before any of its goals.
    if (!shootOut_.started && frame->round > kMatchRounds) shootOut_ = {true, frame->homeScore, frame->awayScore};
    // pressEffect() records the status it ran for, so further rounds with that status do not
    // repeat it. operate() with type 1 puts the record back to 0, after which the next defending
    // round plays the effect again.
    if (frame->bStatus == PKSoccerVideoFrame::defendTime && frame->bStatus != lastDefendStatus) pressEffect();
    tutorialChecks();
    // The shot phase sends its own energy state of 2, which this must not overwrite. Outside it,
    // the first number is 1 while an away player other than the goalkeeper holds the ball, and 0
    // otherwise.
    if (isShootIng == 0) {
        EventDrive::doEvent(UPDATE_ENERGY, std::array<int, 2>{frame->awayControlPlayerOrder > 1 ? 1 : 0, 0});
    }
    moveChars();
    halfCountDownStep();
    if (frame->isEventFrame) {
        frame->update(&*manager_.pkMain);
        scoreReport();
        int id = frame->eventId;
        // 19 is half-time, 22 and 36 are kick-offs, and 30 brings back the ball that a goal has
        // hidden. Ids without a case can still have a celebration or a sound below.
        switch (id) {
            case 37:
            case 38:
            case 11: showCaption(id); break;
            case 30:
                if (footBall) footBall->setVisible(true);
                break;
            case 19: halfTime(); break;
            case 22:
            case 36: kickOff(id); break;
            default: break;
        }
        // These four ids are goals; the sender of the event is taken as the scorer.
        if (id == 10 || id == 25 || id == 26 || id == 31) inGoalEffect(frame->senderTeamId, frame->senderPlayerOrder);
        // Events of no team and of the user's own team are heard; the opponent's stay silent.
        if (frame->senderTeamId == 0 || frame->senderTeamId == PKLinks::get().userTeamId()) {
            if (auto sound = SoundConfig::getSoundName(id)) PKLinks::get().playSound(*sound);
        }
        // The match is over: overPk() asks for the result, and the return keeps the ordinary
        // UPDATE_STEP below from following it.
        if (id == 20) {
            // The kick that decides a shoot-out ends the match in its own round: the bar still shows its goal.
            if (shootOut_.started) EventDrive::doEvent(UPDATE_STEP, frame);
            overPk();
            return;
        }
    }
    EventDrive::doEvent(UPDATE_STEP, frame);
}

// Runs in every played round for users up to grade 3. addSpeedGuideStep counts down one per round:
// from 1 it drops to 0 and the hint pauses the match. The early return keeps both hints from
// opening in the same round.
void PKCenter::tutorialChecks() {
    auto& links = PKLinks::get();
    if (links.userGrade() > kTutorialGrade) return;
    if (!links.guideComplete(kAddSpeedStep)) {
        if (--addSpeedGuideStep < 1) {
            stopOrPlay(true, true);
            links.startAddspeedGuide();
            return;
        }
    }
    // The order of the tests matters: startDefendGuide() is called only when an away player other
    // than the goalkeeper has the ball, and the match pauses only if it reports true.
    if (pkSoccerData->awayControlPlayerOrder > 1 && links.startDefendGuide()) stopOrPlay(true, true);
}

// Null when there is no frame yet, when no home player has the ball (order 0), or when that order
// has no figure.
std::shared_ptr<Char> PKCenter::homeHolder() const {
    if (!pkSoccerData || pkSoccerData->homeControlPlayerOrder == 0) return nullptr;
    auto it = charHash.find(key(true, pkSoccerData->homeControlPlayerOrder));
    return it == charHash.end() ? nullptr : it->second;
}

// Applies the frame to the figures and the ball, sorts them by depth, then tells listeners where
// the home ball holder is. Positions without a figure are skipped; find() is used because
// operator[] would leave an empty entry in charHash that other loops would dereference.
void PKCenter::moveChars() {
    const auto& f = *pkSoccerData;
    std::optional<Point> holder;
    for (const auto& pos : f.homePlayerPositions) {
        auto it = charHash.find(key(true, pos.order));
        if (it == charHash.end()) continue;
        auto sprite = it->second;
        bool holds = pos.order == f.homeControlPlayerOrder;
        sprite->initXY(pos.x, pos.y, pos.dir, holds, pos.action);
        sprite->updateStatus(pos.status);
        if (holds) holder = Point{static_cast<double>(pos.x), static_cast<double>(pos.y)};
        // Only home figures start these effects, and both of them pause the match.
        if (pos.action == kBehaviorTackle) {
            tackleEffect(sprite);
        } else if (pos.action == kBehaviorShoot) {
            startShootEffect(sprite);
        }
    }
    for (const auto& pos : f.awayPlayerPositions) {
        auto it = charHash.find(key(false, pos.order));
        if (it == charHash.end()) continue;
        it->second->initXY(pos.x, pos.y, pos.dir, pos.order == f.awayControlPlayerOrder, pos.action);
        it->second->updateStatus(pos.status);
        // Comes after initXY(), which has just been given the frame's action, so that in the first
        // round the away figures stand.
        if (f.round == 1) it->second->setCurAction(CharType::ACTION_STAND);
    }
    if (footBall) {
        footBall->initXY(f.ballPosX, f.ballPosY, f.ballPosZ);
        if (f.round == 1) footBall->stop();
    }
    // The figure lower on the screen stands in front. The targets are sorted, not the tweened
    // positions, so that a step's order does not depend on how far each tween has run.
    std::map<const DisplayObject*, int> targetY;
    for (const auto& pos : f.homePlayerPositions) {
        if (auto it = charHash.find(key(true, pos.order)); it != charHash.end()) targetY[it->second.get()] = pos.y;
    }
    for (const auto& pos : f.awayPlayerPositions) {
        if (auto it = charHash.find(key(false, pos.order)); it != charHash.end()) targetY[it->second.get()] = pos.y;
    }
    if (footBall) targetY[footBall.get()] = f.ballPosY;
    // The stable sort leaves figures with equal y in their previous order, so two players on one
    // line do not swap places from round to round. A figure without a position in this frame is
    // sorted by where it is drawn now.
    std::stable_sort(charList.begin(), charList.end(), [&](const auto& a, const auto& b) {
        auto ya = targetY.count(a.get()) ? targetY[a.get()] : a->y();
        auto yb = targetY.count(b.get()) ? targetY[b.get()] : b->y();
        return ya < yb;
    });
    for (std::size_t i = 0; i < charList.size(); ++i) {
        if (auto parent = charList[i]->parent()) parent->setChildIndex(charList[i].get(), static_cast<int>(i));
    }
    // The event without a point tells listeners that no home player has the ball.
    if (holder) {
        EventDrive::doEvent(UPDATE_CONTROL_CHAR, *holder);
    } else {
        EventDrive::doEvent(UPDATE_CONTROL_CHAR);
    }
}

// Shows the last five seconds of each half. With a 40 ms step a second is 25 rounds: round 875
// leaves 125 and shows 5, round 900 leaves 100 and shows 4, round 1000 leaves 0 and removes the
// digits. Rounds between whole seconds change nothing, and in a shoot-out left is negative, so
// nothing is shown.
void PKCenter::halfCountDownStep() {
    int round = pkSoccerData->round;
    int left = round > kHalfRounds ? kMatchRounds - round : kHalfRounds - round;
    if (left > startCountRound || left < 0 || left % secondRound != 0) return;
    int n = left / secondRound;
    if (n == 0) {
        removeCount();
        return;
    }
    // Made at the first digit due, with one of three sounds, numbered 0 to 2. A pause removes the
    // countdown, so the next whole second after it makes a new one.
    if (!count) {
        auto& links = PKLinks::get();
        links.playSound("game_end_time" + std::to_string(toInt(links.random() * 3)));
        count = std::make_shared<PkOverCountDown>("countdown_");
        count->setPosition(570, 320);
        if (auto view = matchView()) view->addChild(count);
    }
    count->play(n);
}

void PKCenter::removeCount() {
    if (count) count->dispose();
    count.reset();
}

// Sends the score to the server when it differs from the last one sent. The scorer's id goes with
// his own side and the other side gets 0.
void PKCenter::scoreReport() {
    const auto& f = *pkSoccerData;
    if (f.homeScore == homeGoal && f.awayScore == awayGoal) return;
    const PKMain& m = *manager_.pkMain;
    int homePlayer = f.senderTeamId == m.homeClub.clubId ? f.senderPlayerId : 0;
    int awayPlayer = f.senderTeamId == m.awayClub.clubId ? f.senderPlayerId : 0;
    // Stored before the call goes out, so later events with an unchanged score send nothing.
    homeGoal = f.homeScore;
    awayGoal = f.awayScore;
    // With 1:1 after full time, a first home kick that scores makes the engine's total 2:1. The
    // server then gets 1:1 as the score and 2 - 1 = 1 to 0 as penalties. UPDATE_INGOAL is not sent
    // here.
    if (shootOut_.started) {
        // The engine adds a shoot-out goal to the side's total; the server keeps it apart from the score of play.
        shootOut_.home = homeGoal - shootOut_.levelHome;
        shootOut_.away = awayGoal - shootOut_.levelAway;
        Value params =
            pkParams("homeScore", shootOut_.levelHome, "awayScore", shootOut_.levelAway, "homePlayerId", homePlayer,
                     "awayPlayerId", awayPlayer, "homePenalty", shootOut_.home, "awayPenalty", shootOut_.away);
        PKLinks::get().invoke("PKService.goal", params, nullptr, nullptr, false);
        return;
    }
    Value params = pkParams("homeScore", f.homeScore, "awayScore", f.awayScore, "homePlayerId", homePlayer,
                            "awayPlayerId", awayPlayer);
    PKLinks::get().invoke("PKService.goal", params, nullptr, nullptr, false);
    EventDrive::doEvent(UPDATE_INGOAL, std::array<int, 2>{homeGoal, awayGoal});
}

void PKCenter::showCaption(int eventId) {
    if (eventClewTxt) eventClewTxt->show(eventId, matchView().get());
}

// Holds play, shows the half-time banner, then the kick-off caption, and resumes 1.5 s later or
// more. isStop is set directly, so the figures' animation is not paused as stopOrPlay() would do.
// pkOverEffect() drops the callback if frame, match or pitch is missing; step() has set them
// before it gets here.
void PKCenter::halfTime() {
    isStop = true;
    setCharAction();
    std::weak_ptr<PKCenter> weak = sharedFrom(this);
    int serial = serial_;
    pkOverEffect(
        [weak, serial] {
            // This callback belongs to the banner and not to later(), so it makes the same checks
            // itself.
            auto self = weak.lock();
            if (!self || !self->startPK || self->serial_ != serial) return;
            self->showCaption(36);
            EventDrive::doEvent(UPDATE_PKVIEW_STATUS, PKVIEW_STATUS_KICKOFF);
            self->later(1500, [self = self.get()] { self->resumeAfterKickOffBanner(); });
        },
        true);
    EventDrive::doEvent(UPDATE_PKVIEW_STATUS, PKVIEW_STATUS_HALFOVER);
}

bool PKCenter::restartIsPlayed(int eventId, int round) {
    // The engine holds the clock on a half's last round until its restart has been taken, and ends the half
    // at once after it: a goal in the last seconds is followed by no play. Its "开球" then stood alone a
    // moment before the whistle; the players walk back to their places with no band and no pause.
    if (eventId != 22) return true;
    // Round 998 gives 998 < 999 and the restart is played; rounds 999 and 1000 are not. From round
    // 1001 the limit is 2000, so round 1998 is the last one that passes.
    const int end = round > kHalfRounds ? kMatchRounds : kHalfRounds;
    return round < end - 1;
}

// The ball is shown again before the early return, since a goal has hidden it and the walk back
// needs it even without a banner. A restart that is played takes at least 3 s: 1.5 s until the
// caption and 1.5 s after it.
void PKCenter::kickOff(int eventId) {
    if (footBall) footBall->setVisible(true);
    if (pkSoccerData && !restartIsPlayed(eventId, pkSoccerData->round)) return;
    isStop = true;
    setCharAction();
    later(1500, [this, eventId] {
        showCaption(eventId);
        EventDrive::doEvent(UPDATE_PKVIEW_STATUS, PKVIEW_STATUS_KICKOFF);
        later(1500, [this] { resumeAfterKickOffBanner(); });
    });
    EventDrive::doEvent(UPDATE_PKVIEW_STATUS, PKVIEW_STATUS_KICKOFF);
}

void PKCenter::resumeAfterKickOffBanner() {
    // Play goes on 1.5 s after the kick-off's caption, the time its sweep takes. The match's first
    // kick-off opens on "比赛开始" before the sweep, and resumed on time its clock ran for a second under
    // "开球" (some minutes of it at the fast step): play waits until the banner has gone. The second half's
    // crests come after its banner, and play waits for them too, rather than running under them.
    if ((eventClewTxt && eventClewTxt->showing()) || crestsHold_) {
        // Looks again every 100 ms. Going through later() ends the polling when the match does.
        later(100, [this] { resumeAfterKickOffBanner(); });
        return;
    }
    // Set directly to match halfTime() and kickOff(), which never paused the figures' animation.
    isStop = false;
}

// Opens the shot phase: play pauses at once, after 1 s the countdown from 3 and the shot's energy
// state appear, and 3.5 s later play resumes if the user has not shot. A shot arrives through
// operate(), which cancels whichever of the two timers is pending.
void PKCenter::startShootEffect(const std::shared_ptr<Char>& shooter) {
    EventDrive::doEvent(SET_SCENE_SCALE, 1.0);
    // Weak, so that the waiting call does not keep a figure alive after destroy() has dropped it.
    std::weak_ptr<Char> weakShooter = shooter;
    shootTimer_ = later(1000, [this, weakShooter] {
        if (auto s = weakShooter.lock()) {
            if (shootCountDown) shootCountDown->dispose();
            shootCountDown = std::make_shared<CountDown>("countdown_", 3, -35, -215);
            shootCountDown->setScale(0.5);
            s->addChild(shootCountDown);
            shootCountDown->start();
        }
        auto& links = PKLinks::get();
        links.startShootGuide();
        EventDrive::doEvent(UPDATE_ENERGY, std::array<int, 2>{2, 0});
        // This call has fired, so its handle is cleared before another may be stored. During the
        // tutorial hint it stays empty and there is nothing for overShootEffect() to remove.
        shootTimer_.reset();
        isShootIng = ++nextTimerHandle_;
        // While the tutorial shows the shot hint, the phase waits for the player however long it takes.
        if (!links.isPkGuideing(2)) shootTimer_ = later(3500, [this] { overShootEffect(true); });
    });
    isShootIng = ++nextTimerHandle_;
    stopOrPlay(true, true);
    PKLinks::get().playSound("floorSkill_sound");
    shooter->playEffect("pk_effect_", -120, -300);
}

// Holds play for one second at normal scale, then resumes it and returns to the match's scale.
void PKCenter::tackleEffect(const std::shared_ptr<Char>& tackler) {
    EventDrive::doEvent(SET_SCENE_SCALE, 1.0);
    PKLinks::get().playSound("floorSkill_sound");
    stopOrPlay(true, true);
    tackler->playEffect("pk_effect3_", -140, -180);
    later(1000, [this] {
        stopOrPlay(false, true);
        EventDrive::doEvent(SET_SCENE_SCALE, sceneScale);
    });
}

void PKCenter::pressEffect() {
    EventDrive::doEvent(SET_SCENE_SCALE, 1.0);
    // Without this record step() would start the effect again in the next defending round.
    lastDefendStatus = pkSoccerData->bStatus;
    PKLinks::get().playSound("floorSkill_sound");
    stopOrPlay(true, true);
    later(1000, [this] {
        stopOrPlay(false, true);
        EventDrive::doEvent(SET_SCENE_SCALE, sceneScale);
    });
}

// Takes the user's command: type 2 shoots, type 1 presses. A shot counts only if the home club is
// the user's and a home player has the ball; a press needs an away player on the ball. Anything
// else is ignored.
void PKCenter::operate(int type, int probability, bool isPlayShoot) {
    if (!soccerGame) return;
    auto& links = PKLinks::get();
    int user = links.userTeamId();
    if (type == 2) {
        if (!pkSoccerData || pkSoccerData->homeControlPlayerOrder == 0 || !manager_.pkMain ||
            manager_.pkMain->homeClub.clubId != user) {
            return;
        }
        int level = probability;
        // In circuit 1 each shot is played at level 3, whatever level was passed in.
        if (manager_.curCircuit && manager_.curCircuit->circuitId == 1) level = 3;
        // Called without timeOver, it closes the countdown and its timer but leaves the match
        // paused.
        overShootEffect();
        // The match stays paused while the shot is taken: the level reaches the engine 2300 ms after the
        // tap, and a shot of level 2 or 3 then plays the duel of shooter and goalkeeper before play goes on.
        later(2300, [this, level, isPlayShoot, user] {
            if (soccePitch) soccePitch->operate(user, 1, level);
            auto shooter = homeHolder();
            auto keeper = charHash.count("away1") ? charHash.at("away1") : nullptr;
            // Other levels, or a missing figure or view, have no duel to show, so play resumes at
            // once. Every way out of this call must end in overShootEffect(true), or the match
            // would stay paused.
            if ((level != 2 && level != 3) || !shooter || !keeper || !matchView()) return overShootEffect(true);
            auto& links = PKLinks::get();
            links.playSound("shootSkill_sound");
            if (isPlayShoot || !shooter->player || !keeper->player) return overShootEffect(true);
            const PKPlayer& s = *shooter->player;
            const PKPlayer& k = *keeper->player;
            auto quality = [](const PKPlayer& p) {
                return PKLinks::EffectText{LanguageBag::getQualityStr(p.quality) + " " + p.name(),
                                           ColorUtile::getQuality(p.quality)};
            };
            // Six texts for the shooter, then six for the goalkeeper, in the same order as the two
            // portraits passed below.
            std::vector<PKLinks::EffectText> texts = {
                quality(s),
                {LanguageBag::getWords(100606)},
                {std::to_string(s.shoot)},
                {LanguageBag::getWords(104202)},
                {std::to_string(s.breakThrough)},
                {std::to_string(shownStrength(s.cap))},
                quality(k),
                {LanguageBag::getWords(100627)},
                {std::to_string(k.save)},
                {LanguageBag::getWords(100628)},
                {std::to_string(k.hitOut)},
                {std::to_string(shownStrength(k.cap))},
            };
            std::weak_ptr<PKCenter> weak = sharedFrom(this);
            int serial = serial_;
            // Play resumes from the effect's end callback, which checks the match itself because
            // it does not go through later().
            links.playEffect("startshoot", 2.3, {PictureName::portrait(s.logoId), PictureName::portrait(k.logoId)},
                             texts, [weak, serial] {
                                 auto self = weak.lock();
                                 if (!self || !self->startPK || self->serial_ != serial) return;
                                 self->overShootEffect(true);
                             });
        });
    } else if (type == 1) {
        if (!pkSoccerData || pkSoccerData->awayControlPlayerOrder == 0) return;
        // Play goes on first, and the record is cleared so that a later defending round can show
        // the press effect again.
        stopOrPlay(false, true);
        lastDefendStatus = 0;
        if (soccePitch) soccePitch->operate(user, 2, 0);
    }
}

// Ends the shot phase and may be called when none is open. With timeOver it also restores the
// scale and resumes play; without it the caller has to resume later.
void PKCenter::overShootEffect(bool timeOver) {
    if (shootCountDown) shootCountDown->dispose();
    shootCountDown.reset();
    // A timer left running would resume play under the shot: with a tap 3 s into the 3.5 s wait it
    // would fire half a second later, well before the level reaches the engine at 2.3 s.
    if (shootTimer_) Juggler::main().remove(shootTimer_.get());
    shootTimer_.reset();
    isShootIng = 0;
    EventDrive::doEvent(UPDATE_ENERGY, std::array<int, 2>{0, 0});
    if (timeOver) {
        EventDrive::doEvent(SET_SCENE_SCALE, sceneScale);
        stopOrPlay(false, true);
    }
}

// Pauses do not nest: a second pause changes nothing and the first resume ends them all. stopChar
// must be the same for a pause and its resume, or the figures stay frozen while play goes on.
// Pausing also removes the countdown.
void PKCenter::stopOrPlay(bool stop, bool stopChar) {
    if (isStop == stop) return;
    isStop = stop;
    if (stop) removeCount();
    if (!stopChar) return;
    for (auto& [name, sprite] : charHash) {
        if (stop) {
            sprite->pauseAvatar();
        } else {
            sprite->restartAvatar();
        }
    }
    // The ball is stopped on a resume as well; the next round gives it a new position.
    if (footBall) footBall->stop();
}

// Resumes the match that tutorialChecks() paused for a hint.
void PKCenter::cancelAddspeedAndJumpGuide() {
    stopOrPlay(false, true);
}

void PKCenter::setCharAction(const std::string& value) {
    for (auto& [name, sprite] : charHash) sprite->setCurAction(value);
    if (value == CharType::ACTION_STAND && footBall) footBall->stopSpin();
}

// Null if the order has no figure or the figure no player. The pointer leads into the figure's own
// data, so it must not be kept past destroy().
const PKPlayer* PKCenter::getPkCharDataByOrder(int order, bool isHome) const {
    auto it = charHash.find(key(isHome, order));
    if (it == charHash.end() || !it->second->player) return nullptr;
    return &*it->second->player;
}

// Works once per match: the startPK test turns a second call away. Clearing startPK also stops the
// rounds and voids what later() still has waiting, so no effect can resume play behind the result.
void PKCenter::overPk(bool quickFinished) {
    if (!startPK) return;
    isPlayLiyi = false;
    startPK = false;
    isStop = false;
    isPlayGoalEff = false;
    removeCount();
    // The skip offer asks about the rest of the match, and at the final whistle there is none: left open,
    // it stood over the flash and the full-time banner and showed through the result, still offering to
    // skip for its coupons. It goes with the match it was opened over.
    auto& links = PKLinks::get();
    // Both functions are tested first because calling an empty std::function throws.
    if (!quickFinished && links.isOpenView && links.closeView && links.isOpenView(UIType::JUMP_PK_VIEW))
        links.closeView(UIType::JUMP_PK_VIEW);
    EventDrive::doEvent(UPDATE_PKVIEW_STATUS, PKVIEW_STATUS_OVER);
    manager_.showResult(quickFinished);
}

// Shows the half-time or full-time banner and runs callBack from it. Without a frame, a match or a
// pitch it returns and callBack is never run.
void PKCenter::pkOverEffect(std::function<void()> callBack, bool half) {
    if (!pkSoccerData || !manager_.pkMain || !soccePitch) return;
    const PKMain& m = *manager_.pkMain;
    int homeG = pkSoccerData->homeScore;
    int awayG = pkSoccerData->awayScore;
    // At full time the score in the manager's result, if there is one, replaces the last frame's.
    if (!half && manager_.pkResult) {
        homeG = manager_.pkResult->homeTeam.score;
        awayG = manager_.pkResult->awayTeam.score;
    }
    auto fillNames = [](const PKClub& club) {
        std::vector<std::string> names;
        for (int order : {10, 11}) {
            if (const PKPlayer* p = club.playerByOrder(order)) names.push_back(p->name());
        }
        return names;
    };
    auto random = PKLinks::get().random;
    if (pkOverClew) {
        // Cleared before the old banner is disposed of, so that its end action cannot run
        // alongside the new one's.
        pkOverClew->callBack.reset();
        pkOverClew->dispose();
    }
    pkOverClew = std::make_shared<PKOverClew>(homeG, awayG, m.homeClub.clubName, m.awayClub.clubName,
                                              m.homeClub.clubLogo, m.awayClub.clubLogo, half);
    pkOverClew->setScorers(
        PKOverClew::scorerLines(homeG, soccePitch->getHomeTeam()->goalInfoList, fillNames(m.homeClub), random),
        PKOverClew::scorerLines(awayG, soccePitch->getAwayTeam()->goalInfoList, fillNames(m.awayClub), random));
    pkOverClew->callBack = Callback<>::bind(sharedFrom(this), std::move(callBack));
    if (auto view = matchView()) view->addChild(pkOverClew);
    pkOverClew->play();
}

// Hides the ball, holds play and leads on to the scorer's card. The card comes after 1 s for the
// opponent's goal, after 3 s for the user's first goal with its banner, and after 2 s for his
// later ones.
void PKCenter::inGoalEffect(int senderTeamId, int order) {
    auto& links = PKLinks::get();
    bool homeScorer = manager_.pkMain && senderTeamId == manager_.pkMain->homeClub.clubId;
    bool secondHalf = pkSoccerData && pkSoccerData->round > kHalfRounds;
    // The sides change ends at half-time: a home goal in round 400 gives false and in round 1400
    // true; for an away goal it is the other way round.
    bool left = homeScorer ? secondHalf : !secondHalf;
    EventDrive::doEvent(FOOTBALL_INDOOR, left);
    if (footBall) footBall->setVisible(false);
    links.playSound(SoundConfig::SCORED_AUDIENCE_CHEER);
    // A low-end device gets the cheer and no celebration, so play is not paused.
    if (links.isLowEnd()) return;
    // Only the engine is held; the figures keep their animation, and the resume passes false for
    // the same reason.
    stopOrPlay(true, false);
    EventDrive::doEvent(UPDATE_PKVIEW_STATUS, PKVIEW_STATUS_INGOAL);
    // A new number for each celebration lets the card's callback tell whether its own is still
    // running; 0 means none.
    celebration_ = ++celebrations_;
    if (senderTeamId == links.userTeamId()) {
        goalTimer_ = later(1000, [this, senderTeamId, order] {
            if (inGoalEff) inGoalEff->dispose();
            inGoalEff.reset();
            if (!PKLinks::get().isOpenView(UIType::PK)) return endCelebration();
            double wait = 1000;
            // The banner is shown for the user's first goal of a match; overPk() and destroy()
            // clear the flag.
            if (!isPlayGoalEff) {
                isPlayGoalEff = true;
                inGoalEff = std::make_shared<InGoalEffect>();
                // On the match screen itself, not the layer above every screen: a dialog opened over the
                // match (the skip offer) stands over the celebration as it stands over the pitch.
                if (auto view = matchView()) view->addChild(inGoalEff);
                inGoalEff->play();
                wait = 2000;
            }
            goalTimer_ = later(wait, [this, senderTeamId, order] { scorerCard(senderTeamId, order); });
        });
    } else {
        goalTimer_ = later(1000, [this, senderTeamId, order] { scorerCard(senderTeamId, order); });
    }
}

// Last stage of a celebration: plays the card effect, whose callback resumes play. If the match
// screen is no longer open, the celebration ends here instead of waiting for an effect.
void PKCenter::scorerCard(int senderTeamId, int order) {
    goalTimer_.reset();
    if (!PKLinks::get().isOpenView(UIType::PK)) return endCelebration();
    bool home = manager_.pkMain && senderTeamId == manager_.pkMain->homeClub.clubId;
    const PKPlayer* scorer = getPkCharDataByOrder(order, home);
    // A low-end device's match screen leaves the card art out, and its goal shows the lettering alone.
    std::shared_ptr<DataModules::TeamPlayer> card;
    if (scorer && !PKLinks::get().isLowEnd()) {
        // A separate card filled from the scorer's data, so the effect does not depend on the
        // figure, which destroy() may drop while it plays.
        card = std::make_shared<DataModules::TeamPlayer>();
        card->storedName = scorer->storedName();
        card->replaceStatus = scorer->replaceStatus;
        card->logoId = scorer->logoId;
        card->id = scorer->id;
        card->position = scorer->position;
        card->cap = scorer->cap;
        card->grade = scorer->grade;
        card->salary = scorer->salary;
        card->playerId = scorer->playerId;
        card->breakCount = scorer->breakCount;
    }
    std::weak_ptr<PKCenter> weak = sharedFrom(this);
    int serial = serial_;
    int celebration = celebration_;
    PKLinks::get().playCardEffect("scoreeff", 2, std::move(card), [weak, serial, celebration] {
        auto self = weak.lock();
        // A celebration already ended with its screen has resumed play.
        if (!self || !self->startPK || self->serial_ != serial || self->celebration_ != celebration) return;
        self->celebration_ = 0;
        EventDrive::doEvent(UPDATE_PKVIEW_STATUS, PKVIEW_STATUS_NO);
        self->stopOrPlay(false, false);
    });
}

// Cuts a celebration short at any stage and resumes play. With celebration_ at 0, a card callback
// that arrives later no longer matches its number and does nothing.
void PKCenter::endCelebration() {
    celebration_ = 0;
    if (goalTimer_) Juggler::main().remove(goalTimer_.get());
    goalTimer_.reset();
    if (inGoalEff) inGoalEff->dispose();
    inGoalEff.reset();
    EventDrive::doEvent(UPDATE_PKVIEW_STATUS, PKVIEW_STATUS_NO);
    stopOrPlay(false, false);
}

// A celebration waiting on the closed screen would leave the match paused, so it is ended here.
void PKCenter::screenClosed() {
    if (startPK && celebration_ != 0) return endCelebration();
    // The banner of a celebration that has ended goes with its screen.
    if (inGoalEff) inGoalEff->dispose();
    inGoalEff.reset();
}

// Sets the milliseconds per round, or with 0 switches between 10 and 40, and returns true for the
// fast step. A speed must lie between 1 and 1000, because halfCountDownStep() divides by
// secondRound.
bool PKCenter::changSpeed(int speed) {
    if (stepTimer_) stepTimer_->stop();
    pk_step_time = speed != 0 ? speed : (pk_step_time == 10 ? 40 : 10);
    // Keeps the countdown in real seconds: 40 ms gives 25 rounds a second and a start at 125
    // rounds left, 10 ms gives 100 and 500.
    secondRound = 1000 / pk_step_time;
    startCountRound = 5 * secondRound;
    if (stepTimer_) {
        stepTimer_->setDelay(pk_step_time);
        stepTimer_->start();
    }
    return pk_step_time == 10;
}

// Can be called at any stage, since each object is tested before use. serial_ moves on first, so
// callbacks still waiting find another match and do nothing. The score and flags return to their
// starting values for the next loadPkData().
void PKCenter::destroy() {
    ++serial_;
    if (eventClewTxt) eventClewTxt->dispose();
    eventClewTxt.reset();
    removeCount();
    if (pkOverClew) {
        // A teardown must not lead on to the result: the banner goes without its end action.
        pkOverClew->callBack.reset();
        pkOverClew->dispose();
    }
    pkOverClew.reset();
    if (goalTimer_) Juggler::main().remove(goalTimer_.get());
    goalTimer_.reset();
    celebration_ = 0;
    if (inGoalEff) inGoalEff->dispose();
    inGoalEff.reset();
    homeGoal = 0;
    awayGoal = 0;
    shootOut_ = {};
    startPK = false;
    isStop = false;
    isPlayGoalEff = false;
    // The ball is not in charHash and is disposed of separately below.
    for (auto& [name, sprite] : charHash) sprite->dispose();
    charHash.clear();
    charList.clear();
    // Only after the figures have been disposed of and dropped from both containers, as the
    // texture is shared between them.
    Char::destroyTexture();
    if (footBall) footBall->dispose();
    footBall.reset();
    if (stepTimer_) stepTimer_->dispose();
    stepTimer_.reset();
    PKLinks::get().setFrameRate(30);
    if (shootTimer_) Juggler::main().remove(shootTimer_.get());
    shootTimer_.reset();
    isShootIng = 0;
    if (shootCountDown) shootCountDown->dispose();
    shootCountDown.reset();
    // Cleared before the game it came from is released, so it never points at a destroyed pitch.
    soccePitch = nullptr;
    soccerGame.reset();
    pkSoccerData.reset();
}

}  // namespace dugout
