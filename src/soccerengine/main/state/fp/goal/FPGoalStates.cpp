// After a goal every starter of both sides, keepers too, walks back to his kick-off position.
#include "soccerengine/main/state/StateInstall.h"
#include "soccerengine/main/state/StateSupport.h"

namespace soccerengine::states {
namespace {

// The walking code keeps the referee from calling the kick-off ready until the pause is over.
class BackToKickOff : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        behave(sctx.entity<SoccerPlayer>(), Steer::BEHAVIOR_BACK_TO_KICKOFF_POS);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        if (!within(p, p.getInitPos())) behave(p, Steer::BEHAVIOR_BACK_TO_KICKOFF_POS);
    }
};

class GoalAttack final : public BackToKickOff {};
class GoalDefend final : public BackToKickOff {};

}  // namespace

void install(SoccerPitch& pitch, FPGoalStates& r) {
    r.goalAttack = make<GoalAttack>(pitch);
    r.goalDefend = make<GoalDefend>(pitch);
}

}  // namespace soccerengine::states
