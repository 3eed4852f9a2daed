// While a keeper holds the ball every outfielder of both sides runs to his formation position and waits.
#include "soccerengine/main/state/StateInstall.h"
#include "soccerengine/main/state/fp/RunToFormation.h"
#include "soccerengine/main/state/fp/Stand.h"

namespace soccerengine::states {

void install(SoccerPitch& pitch, FPGKControlStates& r) {
    r.gkControlWait = make<Stand>(pitch);
    r.gkControlDefend = make<RunToFormation>(pitch, &r.gkControlWait);
    r.gkControlAttack = make<RunToFormation>(pitch, &r.gkControlWait);
}

}  // namespace soccerengine::states
