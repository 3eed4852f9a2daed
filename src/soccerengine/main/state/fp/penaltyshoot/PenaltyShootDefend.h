// The keeper's walk to the centre of the left goal before a shoot-out kick. Both the field-player and the
// keeper registries hold one; the shoot-out sends the defending keeper to the field-player one.
#pragma once

#include "soccerengine/state/AbstractState.h"

namespace soccerengine::states {

class PenaltyShootDefend : public AbstractState {
public:
    void enter(StateContext& sctx) override;
    void execute(StateContext& sctx) override;
};

// The keeper registry's twin, which behaves the same; the shoot-out never enters it.
class GKPenaltyShootDefend final : public PenaltyShootDefend {};

}  // namespace soccerengine::states
