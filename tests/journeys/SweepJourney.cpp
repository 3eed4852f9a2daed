// The reply sweep: the random player of the soak, while the sandbox spoils the replies and pushes it sends,
// each service id in a different way each time it comes round (garbled, refused with an unknown code, never
// answered, cut off with the connection, or one member at a time removed, null, of the wrong type, negative,
// huge, an unknown id, an empty or very long list or text). After every action that met a spoiled message,
// once the network is quiet: no wait overlay or touch lock remains, some control leads on, and what the client
// keeps on the device still reads. The sanitizers watch the rest.
//
// A plain run plays a short sweep of 150 actions in one shard; DUGOUT_SOAK=full (./check soak) plays 36,000
// in kShards shards, each taking its own share of the ways; DUGOUT_SWEEP_ACTIONS=n plays n. DUGOUT_SEED=n
// picks the seed, and DUGOUT_SWEEP_SHARD=k has a plain run take the ways of shard k of a full one, so that
// its seed, its length and its shard repeat that shard. It ends with "sweep: N replies, N faults, N
// failures". A failure found after an action that met a spoil names the action, its spoils and the seed; one
// that only the check every 40 actions found names that check, its action and every spoil met since the last
// check that found nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "RandomPlayer.h"
#include "net/JSONUtil.h"
#include "platform/anim/Juggler.h"

namespace dugout {
namespace {

constexpr int kShards = 12;

// A failure's line: what found it, at which action, and the spoils that may be to blame. The check after an
// action that met a spoil blames that action's spoils; the check every 40 actions knows only the spoils met
// since the last time it found nothing, however many actions ago.
std::string failureLine(bool byCheck, int action, const std::vector<std::string>& spoils, int cleanAt,
                        std::uint64_t seed, const std::string& hint) {
    std::string met;
    for (const auto& a : spoils) met += (met.empty() ? "" : "; ") + a;
    if (met.empty()) met = "none";
    const std::string tail = ", seed " + std::to_string(seed) + " (" + hint + ")";
    if (!byCheck) return "sweep: failure at action " + std::to_string(action) + " after " + met + tail;
    return "sweep: failure found by the check every 40 actions, at action " + std::to_string(action) +
           "; spoils met since the last clean check (after action " + std::to_string(cleanAt) + "): " + met + tail;
}

std::string sweepRepeatHint(std::uint64_t seed, int total, int shard) {
    return "DUGOUT_SEED=" + std::to_string(seed) + " DUGOUT_SWEEP_ACTIONS=" + std::to_string(total) +
           " DUGOUT_SWEEP_SHARD=" + std::to_string(shard) + " repeats it";
}

TEST(SweepLine, AFailureSaysWhatFoundItAndHowToRepeatIt) {
    const std::string hint = sweepRepeatHint(20261237, 3000, 9);
    EXPECT_EQ(hint, "DUGOUT_SEED=20261237 DUGOUT_SWEEP_ACTIONS=3000 DUGOUT_SWEEP_SHARD=9 repeats it");
    EXPECT_EQ(failureLine(false, 563, {"A.b: long /list"}, 560, 20261237, hint),
              "sweep: failure at action 563 after A.b: long /list, seed 20261237 (" + hint + ")");
    EXPECT_EQ(failureLine(true, 1307, {"A.b: garble", "C.d: null /x"}, 1279, 20261237, hint),
              "sweep: failure found by the check every 40 actions, at action 1307; spoils met since the last clean "
              "check (after action 1279): A.b: garble; C.d: null /x, seed 20261237 (" +
                  hint + ")");
    EXPECT_NE(failureLine(true, 80, {}, 40, 1, hint).find("clean check (after action 40): none,"), std::string::npos);
}

// A client past its memory's ceiling ends the run at once with a line that names what it was doing.
TEST(SweepMemory, AClientPastItsCeilingEndsTheRunAndSaysWhatItWasDoing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("DUGOUT_MEMORY_CEILING_MB", "1", 1);
            MemoryCeiling ceiling("sweep", [] { return std::string("at action 7; spoils met in it: A.b: huge /n"); });
            std::this_thread::sleep_for(std::chrono::seconds(5));
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(3),
        "sweep: failure: the client's memory grew to [0-9]+ MiB, past its ceiling of 1 MiB; at action 7; spoils");
    // Under the ceiling the watch only watches.
    {
        MemoryCeiling ceiling("sweep", [] { return std::string(); });
    }
}

int sweepActions(int shard) {
    const char* mode = std::getenv("DUGOUT_SOAK");
    const bool full = mode && std::string_view(mode) == "full";
    int total = full ? 36000 : 150;
    if (const char* n = std::getenv("DUGOUT_SWEEP_ACTIONS"); n && *n) total = std::max(2, std::atoi(n));
    if (!full) return shard == 0 ? total : 0;
    return std::max(2, total / kShards);
}

class SweepJourney : public RandomPlayer, public ::testing::WithParamInterface<int> {
protected:
    // What the client keeps on the device that no longer reads: its settings and reminders are JSON.
    std::string unreadableStorage() {
        std::string why;
        std::error_code ec;
        for (std::filesystem::recursive_directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file() || it->path().extension() != ".json") continue;
            if (it->file_size() > (8u << 20)) continue;  // not one of the client's own small files
            std::ifstream in(it->path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            if (!JSONUtil::decode(text.str())) why += " " + it->path().filename().string();
        }
        return why;
    }

    void afterAction(bool last) override {
        auto report = sandbox().sweepReport();
        replies = report.replies;
        for (auto& a : report.applied) {
            std::printf("sweep: spoiled %s\n", a.c_str());
            sinceClean.push_back(a);
            pending.push_back(std::move(a));
        }
        std::fflush(stdout);
        (void)last;
        if (pending.empty()) return;
        // Once the network is quiet: the spoils met on the way are the ones to blame.
        quieten();
        awaitWayOn();
        // What came in while it settled is blamed too.
        for (auto& a : sandbox().sweepReport().applied) {
            std::printf("sweep: spoiled %s\n", a.c_str());
            sinceClean.push_back(a);
            pending.push_back(std::move(a));
        }
        blamed.clear();
        for (const auto& a : pending) blamed += (blamed.empty() ? "" : "; ") + a;
        faults += static_cast<std::int64_t>(pending.size());
        pending.clear();
        if (std::string why = stuck(); !why.empty())
            ADD_FAILURE() << "after " << blamed << ": the player is stuck:" << why;
        if (std::string bad = unreadableStorage(); !bad.empty())
            ADD_FAILURE() << "after " << blamed << ": what the client stored no longer reads:" << bad;
    }

    void afterCheck(bool clean) override {
        if (!clean) return;
        sinceClean.clear();
        cleanAt = done;
    }

    void afterFailure(bool byCheck) override {
        const std::string line = byCheck ? failureLine(true, done, sinceClean, cleanAt, seed, repeatHint())
                                         : failureLine(false, done, {blamed}, cleanAt, seed, repeatHint());
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        // The client starts again: what comes next is counted from there.
        sinceClean.clear();
        cleanAt = done;
    }

    std::string repeatHint() const override { return sweepRepeatHint(seed, total, shard); }

    // An action that never ends never tells its spoils: the memory watch asks the sandbox for them.
    std::string memoryNote() override {
        std::string met;
        try {
            for (const auto& a : sandbox().sweepReport().applied) met += (met.empty() ? "" : "; ") + a;
        } catch (const std::exception& e) {
            met = e.what();
        }
        return RandomPlayer::memoryNote() + "; spoils met in it: " + (met.empty() ? "none" : met);
    }

    std::vector<std::string> pending;
    // Every spoil met since the last check every 40 actions that found nothing, and that check's action.
    std::vector<std::string> sinceClean;
    int cleanAt = 0;
    int shard = 0;
    std::string blamed;
    std::int64_t replies = 0;
    std::int64_t faults = 0;
};

TEST_P(SweepJourney, EverySpoiledReplyLeavesTheClientWhole) {
    label = "sweep";
    total = sweepActions(GetParam());
    if (total == 0) GTEST_SKIP() << "only a full sweep plays this shard";
    const char* mode = std::getenv("DUGOUT_SOAK");
    const bool full = mode && std::string_view(mode) == "full";
    const char* asked = std::getenv("DUGOUT_SWEEP_SHARD");
    const bool shardAsked = !full && asked && *asked;
    shard = full ? GetParam() : shardAsked ? std::clamp(std::atoi(asked), 0, kShards - 1) : 0;
    if (full) seed += static_cast<std::uint64_t>(GetParam());
    Chance::main().seed(seed);
    std::printf("sweep: seed %llu, shard %d, %d actions (%s)\n", static_cast<unsigned long long>(seed), shard, total,
                repeatHint().c_str());
    std::fflush(stdout);
    SCOPED_TRACE("seed " + std::to_string(seed));
    pace = 3;
    restartAt(284, 160);
    Chance chance(seed);
    const auto registered = static_cast<double>(gm().viewManager ? gm().viewManager->registeredIds().size() : 80);
    const double jumpShare = std::clamp(3 * registered / total, 0.05, 0.4);

    // The veteran's club has every feature open, so that the player meets the most services.
    account = "veteran";
    enterGame(account, "随机球队");
    sandbox().startSweep(seed, 0.2, shard, full || shardAsked ? kShards : 1);
    play(chance, total, jumpShare);
    sandbox().stopSweep();

    std::int64_t left = 0, ids = 0;
    for (const auto& [id, ways] : sandbox().sweepReport().remaining) {
        ++ids;
        left += ways;
    }
    std::printf("sweep: %lld service ids met, %lld of their ways still to try\n", static_cast<long long>(ids),
                static_cast<long long>(left));
    std::printf("sweep: %lld replies, %lld faults, %d failures\n", static_cast<long long>(replies),
                static_cast<long long>(faults), failures);
    std::fflush(stdout);
    EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, SweepJourney, ::testing::Range(0, kShards));

class SweepPatience : public RandomPlayer {};

// A lock that the game holds for some seconds (the world cup's draw holds one five to seven) leaves no player
// stuck: he waits for it. One that stays does, and the check names it.
TEST_F(SweepPatience, ALockLetGoWithinSecondsIsWaitedForAndOneThatStaysIsNamed) {
    restartAt(284, 160);
    enterGame("veteran", "随机球队");
    quieten();
    awaitWayOn();
    ASSERT_EQ(stuck(), "");
    Game::instance()->lockWord(true);
    Juggler::main().delayCall(Callback<>::unowned([] {
                                  if (Game* g = Game::instance()) g->lockWord(false);
                              }),
                              7);
    quieten();
    awaitWayOn();
    EXPECT_EQ(stuck(), "");
    Game::instance()->lockWord(true);
    quieten();
    awaitWayOn();
    EXPECT_NE(stuck().find("the touches stay locked"), std::string::npos);
    Game::instance()->lockWord(false);
}

}  // namespace
}  // namespace dugout
