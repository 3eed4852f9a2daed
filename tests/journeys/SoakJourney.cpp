// A random player, seeded: taps, drags, back keys, minimisings, disconnects and replies that come late or are
// refused, first on a new club and then on the veteran, reaching every registered screen through what leads
// to it (see the end of the test): beside the random play, a full run walks the tour (Tour.h), the routes
// to the screens random play seldom reaches, each shard its twelfth of them, and plays on from each. Whatever it does,
// the client neither crashes nor strands the player: once the network is quiet no wait overlay or touch lock remains
// and some control leads on.
//
// A plain run plays a short soak of 300 actions (about a minute under the sanitizers) in one shard;
// DUGOUT_SOAK=full plays 100,000 (./check soak) in kShards shards, runs of their own with seeds that follow
// one another, which ctest plays side by side; DUGOUT_SOAK_ACTIONS=n plays n (split among the shards of a
// full run). DUGOUT_SEED=n picks the seed. A shard prints its seed and length before its first action, so
// that a crash shows them too, and a plain run with both repeats it; DUGOUT_SOAK_TOUR=1 has a plain run walk
// the tour as the full run's shard of that seed walks it, and a full run's lines name it too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Tour.h"
#include "game/core/UIType.h"

namespace dugout {
namespace {

constexpr int kShards = 12;
constexpr std::int64_t kDay = 24LL * 3600 * 1000;

// The screens the game registers and nothing in it opens: the development screens, and the text notice,
// whose dialog the notice manager only asks about (a pop-up notice waits while it is open) and which no
// notice, button or push brings. The player reaches them only by their id, as the soak's jumps do.
const std::set<int> kNoWayIn = {UIType::TEST_VIEW, UIType::ceshi, UIType::NOTICE_VIEW};

bool fullSoak() {
    const char* mode = std::getenv("DUGOUT_SOAK");
    return mode && std::string_view(mode) == "full";
}

// Whether the veteran's play takes the tour: in every full run, and in a plain one that repeats a shard.
bool walksTheTour() {
    const char* tour = std::getenv("DUGOUT_SOAK_TOUR");
    return fullSoak() || (tour && std::string_view(tour) == "1");
}

// How many actions this shard plays: in a plain run shard 0 plays them all and the others none.
int soakActions(int shard) {
    const bool full = fullSoak();
    int total = full ? 100000 : 300;
    if (const char* n = std::getenv("DUGOUT_SOAK_ACTIONS"); n && *n) total = std::max(2, std::atoi(n));
    if (!full) return shard == 0 ? total : 0;
    // The first shard takes what does not divide evenly.
    return std::max(2, total / kShards + (shard == 0 ? total % kShards : 0));
}

class SoakJourney : public TourPlayer, public ::testing::WithParamInterface<int> {
protected:
    std::string repeatHint() const override {
        return "DUGOUT_SEED=" + std::to_string(seed) + " DUGOUT_SOAK_ACTIONS=" + std::to_string(total) +
               (walksTheTour() ? " DUGOUT_SOAK_TOUR=1" : "") + " repeats it";
    }
};

TEST_P(SoakJourney, ARandomPlayerOnANewClubAndTheVeteranNeverCrashesOrGetsStuck) {
    total = soakActions(GetParam());
    if (total == 0) GTEST_SKIP() << "only a full soak plays this shard";
    seed += static_cast<std::uint64_t>(GetParam());
    Chance::main().seed(seed);
    std::printf("soak: seed %llu, %d actions (%s)\n", static_cast<unsigned long long>(seed), total,
                repeatHint().c_str());
    std::fflush(stdout);
    SCOPED_TRACE("seed " + std::to_string(seed));
    // A small window: its frames cost little to draw, so that many actions fit in the run. The client's
    // clock may run three times the wall clock's pace while it waits for the sandbox: its shortest network
    // wait, the five seconds of a connection attempt, still lasts more than a second and a half, some ten
    // times what a loaded machine takes to answer.
    pace = 3;
    // The shards share the work out: each begins its walk of the registry at its own share of it, so that
    // the first screens a shard jumps to, with the most actions left to explore them, differ from shard
    // to shard. Two shards in three play at noon UTC, the server's clock standing still there (eight
    // in the evening on the servers' own clock), when every activity of the day is open (the activity
    // centre's entries, the all-star circuits, the world boss); the third plays the hour the machine has,
    // whatever is open then. The share follows from the seed, which the shards take in turn, so that a
    // plain run with a shard's seed repeats that shard.
    const int share = static_cast<int>(seed % kShards);
    if (share % 3 != 2) sandbox().setClock(sandbox().clock() / kDay * kDay + 12 * 3600 * 1000);
    // A long run mostly presses what he has not pressed yet, and stays on a screen while it has such
    // buttons; a short one has its few hundred actions to walk the whole registry. The length, which a
    // repeat gives, decides.
    if (total >= 2000) {
        freshShare = 0.8;
        stayShare = 0.75;
    }
    restartAt(kSmallWidth, kSmallHeight);
    Chance chance(seed);
    // Enough jumps that every registered screen is jumped to in each half, and few in a long run.
    const auto registered = static_cast<double>(gm().viewManager ? gm().viewManager->registeredIds().size() : 80);
    const double jumpShare = std::clamp(3 * registered / total, 0.02, 0.4);

    // The new club: the player logs in himself, and may make his club on the creation screen with his taps
    // (see tryLogIn); should that not bring him into the game, it is made for him.
    account = "soak-" + std::to_string(seed);
    advanceUntil([&] { return atLogin(); }, 60);
    for (int i = 0; i < 200 && Core::status != GameStatus::NORMAL; ++i) {
        if (app().quitting()) reopen();
        act(chance, 0);
        noteReached();
    }
    sandbox().clearFaults();
    if (Core::status != GameStatus::NORMAL) {
        reopen();
        enterGame(account, "随机球队");
    }
    auto walkStart = [&] {
        const auto n = gm().viewManager ? gm().viewManager->registeredIds().size() : 0;
        walkFrom = n * static_cast<std::size_t>(share) / kShards;
        tried = 0;
    };
    walkStart();
    play(chance, total / 2, jumpShare);
    const std::set<int> newClub = reached;

    // The veteran has every feature open: the buttons pressed in vain on the new club are worth pressing
    // again, and the routes learnt there still hold.
    reopen();
    account = "veteran";
    pressed.clear();
    leftToPress.clear();
    walkStart();
    enterGame(account, "随机球队");
    const bool tour = walksTheTour();
    const int veteranActions = total - total / 2;
    if (!tour) {
        play(chance, veteranActions, jumpShare);
    } else {
        // The tour: this shard's twelfth of the table, walked in the second half of the veteran's play,
        // each route followed by random play from the screen it reached, whose untried buttons a long
        // run stays on. A route that goes astray is a failure like the others, and the client starts
        // again.
        const auto table = routes();
        std::vector<std::size_t> mine;
        for (std::size_t i = static_cast<std::size_t>(share); i < table.size(); i += kShards) mine.push_back(i);
        const int before = veteranActions / 2;
        play(chance, before, jumpShare);
        const int after = veteranActions - before;
        const int each = after / static_cast<int>(mine.size() + 1);
        int left = after;
        for (std::size_t i : mine) {
            const int failed = failureCount();
            walk(table[i]);
            if (failureCount() > failed) {
                ++failures;
                std::printf("soak: failure on the tour's route to %d of seed %llu (%s)\n", table[i].screen,
                            static_cast<unsigned long long>(seed), repeatHint().c_str());
                std::fflush(stdout);
                sandbox().clearFaults();
                backToOwnEdition();
                reopen();
                enterGame(account, "随机球队");
                continue;
            }
            play(chance, each, jumpShare);
            left -= each;
        }
        play(chance, left, jumpShare);
    }
    if (!tour) finishWalk();

    // What the game opened on the player's way, and what he only jumped to. A full run is one soak played
    // in shards: the screens are to be reached by the shards together, which ./check soak judges from these
    // lines; a route one shard misses another takes. A plain run is too short for the routes: it requires
    // that every screen, reached or jumped to, was built without stranding the player.
    const auto ids = gm().viewManager ? gm().viewManager->registeredIds() : std::vector<int>{};
    auto list = [](const auto& range) {
        std::string out;
        for (int id : range) out += " " + std::to_string(id);
        return out.empty() ? std::string(" none") : out;
    };
    std::vector<int> toReach, onlyJumped, unbuilt;
    for (int id : ids) {
        if (!kNoWayIn.count(id)) toReach.push_back(id);
        if (reached.count(id)) continue;
        if (jumped.count(id)) {
            onlyJumped.push_back(id);
        } else if (!waiting.count(id)) {
            unbuilt.push_back(id);
        }
    }
    std::printf("soak: screens to reach:%s\n", list(toReach).c_str());
    std::printf("soak: screens reached:%s\n", list(reached).c_str());
    std::printf("soak: %zu screens reached (%zu on the new club), %zu only jumped to:%s\n", reached.size(),
                newClub.size(), onlyJumped.size(), list(onlyJumped).c_str());
    if (!tour) {
        EXPECT_EQ(list(unbuilt), " none") << "registered screens the player never reached nor jumped to";
    }
    std::string routes;
    for (const auto& [to, from] : cameFrom) routes += " " + std::to_string(from) + ">" + std::to_string(to);
    std::printf("routes learnt:%s\n", routes.empty() ? " none" : routes.c_str());
    std::printf("soak: %d actions, %d failures\n", done, failures);
    std::fflush(stdout);
    EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, SoakJourney, ::testing::Range(0, kShards));

}  // namespace
}  // namespace dugout
