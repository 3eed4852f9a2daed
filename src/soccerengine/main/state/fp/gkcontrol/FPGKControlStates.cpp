// While a keeper holds the ball every outfielder of both sides runs to his formation position and waits.
#include "soccerengine/main/state/StateInstall.h"
#include "soccerengine/main/state/fp/RunToFormation.h"
#include "soccerengine/main/state/fp/Stand.h"

namespace soccerengine::states {
namespace {

class GKControlAttack final : public RunToFormation {
public:
    using RunToFormation::RunToFormation;
};
class GKControlDefend final : public RunToFormation {
public:
    using RunToFormation::RunToFormation;
};
class GKControlWait final : public Stand {};

}  // namespace

void install(SoccerPitch& pitch, FPGKControlStates& r) {
    r.gkControlWait = make<GKControlWait>(pitch);
    r.gkControlDefend = make<GKControlDefend>(pitch, &r.gkControlWait);
    r.gkControlAttack = make<GKControlAttack>(pitch, &r.gkControlWait);
}

}  // namespace soccerengine::states
