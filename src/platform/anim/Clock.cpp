/*
 * Builds the loop's clock on the first call and returns it.
 */
#include "platform/anim/Clock.h"

namespace dugout {

Clock& Clock::main() {
    static Clock clock;
    return clock;
}

}  // namespace dugout
