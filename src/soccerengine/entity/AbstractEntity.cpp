/*
 * Drives an entity's state machine, passing its own stateContext to each state call. Null states
 * are skipped, so changing to null leaves the entity idle.
 */
#include "soccerengine/entity/AbstractEntity.h"

#include "soccerengine/state/AbstractState.h"

namespace soccerengine {

void AbstractEntity::enter() {
    if (currentState != nullptr) currentState->enter(stateContext);
}

void AbstractEntity::changeState(AbstractState* nextState) {
    previousState = currentState;
    if (previousState != nullptr) previousState->exit(stateContext);
    // Set before enter runs, so a nested change exits this state.
    currentState = nextState;
    if (nextState != nullptr) nextState->enter(stateContext);
}

void AbstractEntity::update() {
    if (currentState != nullptr) currentState->execute(stateContext);
}

}  // namespace soccerengine
