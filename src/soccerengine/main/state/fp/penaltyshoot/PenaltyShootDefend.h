// The keeper's walk to the centre of the left goal before a shoot-out kick. Both the field-player and the
// keeper registries hold one; the shoot-out sends the defending keeper to the field-player one.
#pragma once

#include "soccerengine/state/AbstractState.h"

namespace soccerengine::states {

class PenaltyShootDefend final : public AbstractState {
public:
    void enter(StateContext& sctx) override;
    void execute(StateContext& sctx) override;
};

}  // namespace soccerengine::states
