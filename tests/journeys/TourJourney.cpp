// The tour's table proved: the veteran walks every route from his main face, a share of the table in each
// shard so that no shard runs long under the sanitizers, and each route must bring its screen on the
// player's way (see Tour.h). A route that does not fails on the step where it went astray, and the next
// route starts from a fresh client. DUGOUT_TOUR=id,id,... walks only the routes to those screens, all in
// the first shard, to try a route while it is written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>

#include "Tour.h"

namespace dugout {
namespace {

constexpr int kTourShards = 34;

class TourJourney : public TourPlayer, public ::testing::WithParamInterface<int> {};

TEST_P(TourJourney, EveryRouteOfTheTourLeadsToItsScreen) {
    pace = 3;
    noon();
    enterVeteran();
    auto table = routes();
    if (const char* only = std::getenv("DUGOUT_TOUR"); only && *only) {
        if (GetParam() != 0) GTEST_SKIP() << "DUGOUT_TOUR walks its routes in the first shard";
        std::set<int> ids;
        std::stringstream list(only);
        for (std::string id; std::getline(list, id, ',');) ids.insert(std::atoi(id.c_str()));
        std::erase_if(table, [&](const Route& r) { return !ids.count(r.screen); });
    }
    int walked = 0;
    const std::size_t step = std::getenv("DUGOUT_TOUR") && *std::getenv("DUGOUT_TOUR") ? 1 : kTourShards;
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < table.size(); i += step) {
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
