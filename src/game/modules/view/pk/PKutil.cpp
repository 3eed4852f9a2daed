#include "game/modules/view/pk/PKutil.h"

#include <fmt/format.h>

namespace dugout {

namespace {
// The end of the second extra-time half: nothing is counted beyond it.
constexpr int kLastCountedRound = 3250;

int secondsOf(int round) {
    return PKutil::getRealRound(round) * 27 / 10;
}
}  // namespace

int PKutil::getRealRound(int round) {
    return round <= 0 || round >= kLastCountedRound ? 0 : round;
}

std::string PKutil::getTimeTxtByRound(int round) {
    int s = secondsOf(round);
    return fmt::format("{:02d}:{:02d}", s / 60, s % 60);
}

int PKutil::getTimeByRound(int round) {
    return secondsOf(round) / 60;
}

}  // namespace dugout
