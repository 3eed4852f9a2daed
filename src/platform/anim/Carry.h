// The rest of a frame that a finished tween hands on (used by the tween and the juggler only).
#pragma once

#include "platform/core/Callback.h"

namespace dugout {

class Juggler;

// Runs `call` (the completion of a tween that finished `seconds` before the end of the frame being advanced)
// and advances what it adds to `juggler` by those `seconds` at once, so that a chain of tweens, each started
// when the one before completes, keeps its time at any frame rate.
void carryRest(Juggler& juggler, double seconds, const Callback<>& call);

}  // namespace dugout
