// The kick-off: every player is put on his kick-off position at once; the taker, order 10 on the centre
// spot, plays to his order-11 team-mate once the referee has seen everyone ready.
#include "soccerengine/main/SoccerLineUpInit.h"
#include "soccerengine/main/state/StateInstall.h"
#include "soccerengine/main/state/StateSupport.h"
#include "soccerengine/main/state/fp/Stand.h"

namespace soccerengine::states {
namespace {

// Puts the player on his kick-off position, from the kicking side's table or the other side's.
void placeForKickOff(SoccerPlayer& p, bool kickingSide) {
    SoccerTeam& team = *p.getTeam();
    int formation = team.getLineUp().getLineupModel();
    const Vector3D* pos = kickingSide ? SoccerLineUpInit::getKickPos(p.getOrder(), team.isDefendLeftArea(), formation)
                                      : SoccerLineUpInit::getInitPos(p.getOrder(), team.isDefendLeftArea(), formation);
    if (pos) {
        p.setInitPos(*pos);
        p.setPos(*pos);
    }
    aim(p, p.getInitPos());
    behave(p, Steer::BEHAVIOR_STOP);
}

class KickOffKick final : public AbstractState {
public:
    void enter(StateContext& sctx) override { placeForKickOff(sctx.entity<SoccerPlayer>(), true); }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        if (!arrived(p)) {
            behave(p, Steer::BEHAVIOR_BACK_TO_KICKOFF_POS);
            return;
        }
        behave(p, Steer::BEHAVIOR_STOP);
        if (ready(pitch)) {
            p.getTeam()->setControllingPlayer(&p);
            behave(p, Steer::BEHAVIOR_KICK_OFF);
            pitch.setPlaceKickState(SoccerPitch::PLACE_KICK_STATE_FINISHED);
            // Its empty enter leaves the kick-off code to be played this round.
            p.changeState(pitch.fpKickOffStates.kickOffWait);
        }
    }
};

// The taker's team-mates take their places from the kicking side's table, the other side from its own.
template <bool kKickingSide>
class KickOffPlace : public AbstractState {
public:
    void enter(StateContext& sctx) override { placeForKickOff(sctx.entity<SoccerPlayer>(), kKickingSide); }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        if (within(p, p.getInitPos())) {
            p.changeState(p.getPitch()->fpKickOffStates.kickOffWait);
        } else {
            behave(p, Steer::BEHAVIOR_BACK_TO_KICKOFF_POS);
        }
    }
};

class KickOffAttack final : public KickOffPlace<true> {};
class KickOffDefend final : public KickOffPlace<false> {};
class KickOffWait final : public Stand {};

}  // namespace

void install(SoccerPitch& pitch, FPKickOffStates& r) {
    r.kickOffKick = make<KickOffKick>(pitch);
    r.kickOffWait = make<KickOffWait>(pitch);
    r.kickOffDefend = make<KickOffDefend>(pitch);
    r.kickOffAttck = make<KickOffAttack>(pitch);
}

}  // namespace soccerengine::states
