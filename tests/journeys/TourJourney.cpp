// The tour's table proved: the veteran walks every route from his main face, a share of the table in each
// shard so that no shard runs long under the sanitizers, and each route must bring its screen on the
// player's way (see Tour.h). A route that does not fails on the step where it went astray, and the next
// route starts from a fresh client.
#include <gtest/gtest.h>

#include "Tour.h"

namespace dugout {
namespace {

constexpr int kTourShards = 20;

class TourJourney : public TourPlayer, public ::testing::WithParamInterface<int> {};

TEST_P(TourJourney, EveryRouteOfTheTourLeadsToItsScreen) {
    pace = 3;
    noon();
    enterVeteran();
    const auto table = routes();
    int walked = 0;
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < table.size(); i += kTourShards) {
        ++walked;
        if (!walk(table[i])) {
            backToOwnEdition();
            reopen();
            enterVeteran();
        }
    }
    std::printf("tour: %d routes walked in shard %d of %d\n", walked, GetParam(), kTourShards);
}

INSTANTIATE_TEST_SUITE_P(Shards, TourJourney, ::testing::Range(0, kTourShards));

}  // namespace
}  // namespace dugout
