// During a goal kick every outfielder of both sides runs to his formation position and waits.
#include "soccerengine/main/state/StateInstall.h"
#include "soccerengine/main/state/fp/RunToFormation.h"
#include "soccerengine/main/state/fp/Stand.h"

namespace soccerengine::states {

void install(SoccerPitch& pitch, FPGoalKickStates& r) {
    r.goalKickWait = make<Stand>(pitch);
    r.goalKickDefend = make<RunToFormation>(pitch, &r.goalKickWait);
    r.goalKickAttack = make<RunToFormation>(pitch, &r.goalKickWait);
}

}  // namespace soccerengine::states
