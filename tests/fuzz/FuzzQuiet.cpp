// Run before the first input, by either driver: the decoders report what they refuse, and a million
// refusals would only slow the run.
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dugout::log::setLevel(dugout::log::Level::Off);
    return 0;
}
