// Fills a new pitch's registries with its own instance of every state, each owned by the pitch
// (SoccerPitch::adoptState). The pitch calls it from its constructor.
#pragma once

namespace soccerengine {

class SoccerPitch;

void installMatchStates(SoccerPitch& pitch);

}  // namespace soccerengine
