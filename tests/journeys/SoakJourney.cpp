// A random player, seeded: taps, drags, back keys, minimisings, disconnects and replies that come late or are
// refused, first on a new club and then on the veteran, opening every registered screen on the way. Whatever
// it does, the client neither crashes nor strands the player: once the network is quiet no wait overlay or
// touch lock remains and some control leads on.
//
// A plain run plays a short soak of 300 actions (about a minute under the sanitizers) in one shard;
// DUGOUT_SOAK=full plays 100,000 (./check soak) in kShards shards, runs of their own with seeds that follow
// one another, which ctest plays side by side; DUGOUT_SOAK_ACTIONS=n plays n (split among the shards of a
// full run). DUGOUT_SEED=n picks the seed. A shard prints its seed and length before its first action, so
// that a crash shows them too, and a plain run with both repeats it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "RandomPlayer.h"

namespace dugout {
namespace {

constexpr int kShards = 12;

// How many actions this shard plays: in a plain run shard 0 plays them all and the others none.
int soakActions(int shard) {
    const char* mode = std::getenv("DUGOUT_SOAK");
    const bool full = mode && std::string_view(mode) == "full";
    int total = full ? 100000 : 300;
    if (const char* n = std::getenv("DUGOUT_SOAK_ACTIONS"); n && *n) total = std::max(2, std::atoi(n));
    if (!full) return shard == 0 ? total : 0;
    // The first shard takes what does not divide evenly.
    return std::max(2, total / kShards + (shard == 0 ? total % kShards : 0));
}

class SoakJourney : public RandomPlayer, public ::testing::WithParamInterface<int> {};

TEST_P(SoakJourney, ARandomPlayerOnANewClubAndTheVeteranNeverCrashesOrGetsStuck) {
    total = soakActions(GetParam());
    if (total == 0) GTEST_SKIP() << "only a full soak plays this shard";
    seed += static_cast<std::uint64_t>(GetParam());
    Chance::main().seed(seed);
    std::printf("soak: seed %llu, %d actions (DUGOUT_SEED=%llu DUGOUT_SOAK_ACTIONS=%d repeats it)\n",
                static_cast<unsigned long long>(seed), total, static_cast<unsigned long long>(seed), total);
    std::fflush(stdout);
    SCOPED_TRACE("seed " + std::to_string(seed));
    // A small window: its frames cost little to draw, so that many actions fit in the run. The client's
    // clock may run three times the wall clock's pace while it waits for the sandbox: its shortest network
    // wait, the five seconds of a connection attempt, still lasts more than a second and a half, some ten
    // times what a loaded machine takes to answer.
    pace = 3;
    restartAt(284, 160);
    Chance chance(seed);
    // Enough jumps that every registered screen is opened in each half, and few in a long run.
    const auto registered = static_cast<double>(gm().viewManager ? gm().viewManager->registeredIds().size() : 80);
    const double jumpShare = std::clamp(3 * registered / total, 0.02, 0.4);

    account = "soak-" + std::to_string(seed);
    enterGame(account, "随机球队");
    play(chance, total / 2, jumpShare);
    const std::set<int> newClub = reached;

    reopen();
    account = "veteran";
    tried = 0;
    enterGame(account, "随机球队");
    play(chance, total - total / 2, jumpShare);
    if (total < 1000) finishWalk();

    std::string unreached, throughOthers;
    if (gm().viewManager) {
        for (int id : gm().viewManager->registeredIds()) {
            if (reached.count(id)) continue;
            if (waiting.count(id)) {
                throughOthers += " " + std::to_string(id);
            } else {
                unreached += " " + std::to_string(id);
            }
        }
    }
    EXPECT_EQ(unreached, "") << "registered screens the player never reached";
    std::printf("soak: %zu screens reached (%zu on the new club); not yet reached through what leads to them:%s\n",
                reached.size(), newClub.size(), throughOthers.empty() ? " none" : throughOthers.c_str());
    std::printf("soak: %d actions, %d failures\n", done, failures);
    std::fflush(stdout);
    EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, SoakJourney, ::testing::Range(0, kShards));

}  // namespace
}  // namespace dugout
