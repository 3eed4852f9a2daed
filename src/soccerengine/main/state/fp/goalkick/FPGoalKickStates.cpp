// During a goal kick every outfielder of both sides runs to his formation position and waits.
#include "soccerengine/main/state/StateInstall.h"
#include "soccerengine/main/state/fp/RunToFormation.h"
#include "soccerengine/main/state/fp/Stand.h"

namespace soccerengine::states {
namespace {

class GoalKickAttack final : public RunToFormation {
public:
    using RunToFormation::RunToFormation;
};
class GoalKickDefend final : public RunToFormation {
public:
    using RunToFormation::RunToFormation;
};
class GoalKickWait final : public Stand {};

}  // namespace

void install(SoccerPitch& pitch, FPGoalKickStates& r) {
    r.goalKickWait = make<GoalKickWait>(pitch);
    r.goalKickDefend = make<GoalKickDefend>(pitch, &r.goalKickWait);
    r.goalKickAttack = make<GoalKickAttack>(pitch, &r.goalKickWait);
}

}  // namespace soccerengine::states
