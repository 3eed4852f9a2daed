/*
 * Turns the engine's state at one round into a drawable frame. createFrameData projects the ball
 * and both sides' players, then copies the event's raw orders; update later resolves those orders
 * into clubs and players. What a frame holds is its own, except that the throw-in arc is a
 * file-wide counter that each frame built with the arc running lowers by one step. Frames
 * therefore have to be built one after another, once per round, with resetArc before a new run.
 */
#include "game/modules/view/pk/PKSoccerVideoFrame.h"

#include <algorithm>
#include <cmath>

#include "game/modules/DataModules/pk/PKMain.h"
#include "game/modules/view/pk/fighting/char/CharType.h"
#include "platform/core/Num.h"
#include "soccerengine/main/SoccerBall.h"
#include "soccerengine/main/SoccerPitch.h"
#include "soccerengine/main/SoccerPlayer.h"
#include "soccerengine/main/SoccerTeam.h"
#include "soccerengine/main/SteeringBehaviors.h"

namespace dugout {

namespace {
constexpr int kThrowInBehavior = 14;
// The height a thrown-in ball starts from, dropping 7 a frame.
constexpr int kThrowInArc = 140;
int arc = 0;

double depthOf(double y) {
    return 1.22 * (std::trunc(y) - 100);
}
}  // namespace

// At depth k the pitch is 2760 + 2k wide and its left end lies k further left, so the k terms
// cancel at midfield: x = 380 gives 1380 + 515 = 1895 for any y.
int PKSoccerVideoFrame::projectX(double x, double y) {
    double dx = std::trunc(x) - 100;
    double k = depthOf(y);
    return toInt((2 * k + mapwidthC) / mapwidthServer * dx - k + mapOffx);
}

int PKSoccerVideoFrame::projectY(double y) {
    double dy = std::trunc(y) - 100;
    // Without the cast the integer division would make the scale 3 instead of about 3.61, and the
    // near touchline would land at 1240 rather than 1460.
    return toInt(mapOffy + static_cast<double>(mapHeightC) / mapHeightServer * dy);
}

void PKSoccerVideoFrame::resetArc() {
    arc = 0;
}

std::shared_ptr<PKSoccerVideoFrame> PKSoccerVideoFrame::createFrameData(const soccerengine::SoccerPitch* pitch,
                                                                        int homeClubId) {
    if (!pitch) return nullptr;
    auto f = std::make_shared<PKSoccerVideoFrame>();
    f->round = pitch->getRound();
    f->homeScore = pitch->getHomeTeam()->getScore().goal;
    f->awayScore = pitch->getAwayTeam()->getScore().goal;
    const auto& ball = pitch->getBall()->getPos();
    f->ballPosZ = toInt(ball.z * 3);
    // With nobody in control both orders stay 0; otherwise just the holder's side is filled in.
    if (const auto* holder = pitch->getControllingPlayer()) {
        if (holder->getTeam()->getTeamId() == homeClubId) {
            f->homeControlPlayerOrder = holder->getOrder();
        } else {
            f->awayControlPlayerOrder = holder->getOrder();
        }
    }
    f->ballPosX = projectX(ball.x, ball.y);
    f->ballPosY = projectY(ball.y);
    auto side = [&](const soccerengine::SoccerTeam* team, std::vector<PKPlayerPosition>& out, bool home) {
        for (const auto* p : team->getPlayers()) {
            PKPlayerPosition pos;
            pos.order = p->getOrder();
            pos.x = projectX(p->getPos().x, p->getPos().y);
            pos.y = projectY(p->getPos().y);
            pos.dir = CharType::getShowDir(p->getDirection());
            pos.action = p->getSteeringBehaviors().getCurrentBehavior();
            pos.status = p->getLeftAccelerateRound();
            if (home) f->bStatus = std::max(f->bStatus, pos.status);
            // Rewinds the arc in every frame in which someone still has this behaviour, so the
            // ball stays at 133 until the throw ends and then falls through 126 and 119 down to 0.
            if (pos.action == kThrowInBehavior) arc = kThrowInArc;
            out.push_back(pos);
        }
    };
    side(pitch->getHomeTeam(), f->homePlayerPositions, true);
    side(pitch->getAwayTeam(), f->awayPlayerPositions, false);
    // Has to follow both side calls, which may start the arc. While it runs, it replaces the
    // engine's ball height set above.
    if (arc > 0) {
        arc -= 7;
        f->ballPosZ = std::max(arc, 0);
    }
    const auto& event = pitch->getEvent();
    if (event.getEventId() != 0) {
        f->isEventFrame = true;
        f->eventId = event.getEventId();
        f->senderPlayerOrder = event.getSenderOrder();
        f->receivePlayerOrder = event.getReceiverOrder();
        f->senderPlayerIsHomeTeam = event.getSendTeamId() == homeClubId;
        f->receivePlayerIsHomeTeam = event.getReceiverTeamId() == homeClubId;
    }
    return f;
}

void PKSoccerVideoFrame::update(const PKMain* pkMain) {
    // Two zero orders mean there is nobody to name, so the defaults stay. One order is enough to
    // fill in both clubs.
    if (!pkMain || (senderPlayerOrder == 0 && receivePlayerOrder == 0)) return;
    const PKClub& sender = senderPlayerIsHomeTeam ? pkMain->homeClub : pkMain->awayClub;
    const PKClub& receiver = receivePlayerIsHomeTeam ? pkMain->homeClub : pkMain->awayClub;
    senderTeamId = sender.clubId;
    senderTeamLogo = sender.clubLogo;
    senderTeamName = sender.clubName;
    receiveTeamId = receiver.clubId;
    receiveTeamLogo = receiver.clubLogo;
    receiveTeamName = receiver.clubName;
    if (const PKPlayer* p = sender.playerByOrder(senderPlayerOrder)) {
        senderPlayerId = p->playerId;
        senderPlayerName = p->name();
        senderPlayerLogoId = p->logoId;
    }
    if (const PKPlayer* p = receiver.playerByOrder(receivePlayerOrder)) {
        receivePlayerId = p->playerId;
        receivePlayerName = p->name();
        receivePlayerLogoId = p->logoId;
    }
}

}  // namespace dugout
