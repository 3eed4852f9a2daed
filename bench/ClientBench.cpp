// The client's budgets, measured with the real client and the real pack against the sandbox, on the
// software rasteriser at 1136 x 640, the way the journeys play it. Prints one "name value" line a figure:
//
//   frame_cpu_ms        the client's own work a frame (events, animation, pollers, batching; no GL),
//                       the mean over a stretch of the main face and of a live match, the worse of the two
//   frame_ms            the whole frame with the rasteriser's work, 99th percentile, the worse screen
//   frame_ms_2threads   the same with the rasteriser held to two threads, as a two-core machine has it
//                       (a run of its own: ./check bench starts it with LP_NUM_THREADS=2)
//   draw_calls          the most draw calls a frame of either screen took, the copy of the finished
//                       frame onto the window included
//   screen_open_ms      the slowest registered screen, from openView to its first frame, with the atlases
//                       it lists unloaded first, but for those a screen on show lists too
//                       (screen_open_slowest names it)
//   startup_ms          from opening the window to the login screen's first frame, without the frames of
//                       the splash's fixed wait before the game starts
//   peak_rss_mb         the most memory the process held, through every round below
//   rss_growth_percent  what it holds after the twentieth round against after the second; a round is a
//                       login, a whole match and every registered screen
//
// The loop's clock moves a frame at a time and nothing sleeps, so every figure is work, not waiting.
// DUGOUT_BENCH_VERBOSE=1 adds each screen's figures on standard error; DUGOUT_BENCH_ROUNDS=n plays n
// rounds instead of 20, for a quicker look (the growth is then the last round's against the second's).
// A missing resource, a service the sandbox does not know or a round that cannot be played fails the
// run with a message and a non-zero exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "Journey.h"
#include "game/core/BaseView.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/modules/DataModules/Circuit.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/pk/PKCenter.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/net/NetManager.h"
#include "platform/app/App.h"
#include "platform/assets/AssetManager.h"
#include "platform/io/Files.h"

namespace dugout {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

double mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// A line of /proc/self/status in megabytes: VmRSS now, VmHWM the peak.
double statusMb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    }
    return 0;
}

bool verbose() {
    static const bool on = std::getenv("DUGOUT_BENCH_VERBOSE") != nullptr;
    return on;
}

void print(const char* name, double value) {
    std::printf("%s %.2f\n", name, value);
    std::fflush(stdout);
}

// A stretch of frames of one screen.
struct FrameStats {
    std::vector<double> wholeMs, cpuMs, processMs, redrawn, kept, laid;
    int drawCalls = 0;
    int uploads = 0;

    void describe(const char* what) const {
        if (!verbose()) return;
        std::fprintf(stderr,
                     "bench: %s frames %zu, whole mean %.2f p50 %.2f p99 %.2f ms, cpu mean %.3f p99 %.3f ms, "
                     "all threads' cpu mean %.2f p99 %.2f ms, draw calls %d, uploads %d, pixels redrawn mean %.0f "
                     "p99 %.0f, quads kept beneath mean %.0f, laid above mean %.0f\n",
                     what, wholeMs.size(), mean(wholeMs), percentile(wholeMs, 0.5), percentile(wholeMs, 0.99),
                     mean(cpuMs), percentile(cpuMs, 0.99), mean(processMs), percentile(processMs, 0.99), drawCalls,
                     uploads, mean(redrawn), percentile(redrawn, 0.99), mean(kept), mean(laid));
    }
};

class ClientBench : public Journey {
protected:
    void SetUp() override {
        launched_ = Clock::now();
        Journey::SetUp();
    }

    // One frame as a player gets it: the step, then the rasteriser's work for it.
    double frame() {
        auto start = Clock::now();
        const double cpuStart = processCpuMs();
        app().step(kFrame);
        app().renderer().finish();
        lastProcessMs_ = processCpuMs() - cpuStart;
        return msSince(start);
    }

    // The processor time of every thread of the process, the rasteriser's included: less swayed by other
    // work on the machine than the time on the clock.
    static double processCpuMs() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
    }

    FrameStats measureFrames(int count) {
        FrameStats stats;
        for (int i = 0; i < count; ++i) {
            stats.wholeMs.push_back(frame());
            stats.processMs.push_back(lastProcessMs_);
            stats.cpuMs.push_back(app().lastFrameCpuMs());
            const auto& last = app().lastFrame();
            stats.drawCalls = std::max(stats.drawCalls, last.drawCalls + (last.presented ? 1 : 0));
            stats.redrawn.push_back(static_cast<double>(last.redrawnPixels));
            stats.kept.push_back(last.keptQuads);
            stats.laid.push_back(last.laidQuads);
            stats.uploads += app().lastFrame().textureUploads;
        }
        return stats;
    }

    std::shared_ptr<BaseView> ready(int id) {
        if (!gm().viewManager) return nullptr;
        auto view = gm().viewManager->getView(id);
        return view && view->openState && view->isInit ? view : nullptr;
    }

    // From the window opening to the login screen's first frame. The game starts behind the splash after
    // a fixed wait, whose frames are not counted: a player's loop sleeps through it.
    double startup() {
        double counted = msSince(launched_);
        bool first = true;
        for (double t = 0; t < 60; t += kFrame) {
            bool waiting = gm().viewManager == nullptr;
            double ms = frame();
            if (!waiting || first) counted += ms;
            first = false;
            if (ready(UIType::LOGIN) && find("login.enter")) return counted;
        }
        ADD_FAILURE() << "the login screen never came";
        return counted;
    }

    // Opens a registered screen and runs frames until it is first drawn: its opening time in ms, or a
    // negative value when the screen was refused or never came.
    double openScreen(int id) {
        auto start = Clock::now();
        auto view = gm().viewManager->openView(id);
        if (!view) return -1;
        atlases_[id] = view->resUrl();
        std::string frames;
        for (double t = 0; t < 20; t += kFrame) {
            double ms = frame();
            if (verbose()) {
                frames.append(" ");
                frames.append(std::to_string(static_cast<int>(ms)));
                frames.append("/");
                frames.append(std::to_string(static_cast<int>(app().lastFrameCpuMs())));
            }
            if (view->isInit) {
                if (verbose()) std::fprintf(stderr, "bench: screen %d frames (ms):%s\n", id, frames.c_str());
                return msSince(start);
            }
            if (!view->openState) return -1;
        }
        return -1;
    }

    // Forgets the atlases that a screen lists, as if it had never been opened; shown images keep theirs.
    // An atlas that a screen on show lists stays, as the game keeps it: a screen opened over another that
    // shares its atlas finds it loaded, and the one beneath still draws from it.
    void unloadAtlases(int id) {
        auto& assets = AssetManager::main();
        for (const auto& url : atlases_[id]) {
            if (gm().viewManager->isUseResource(url, nullptr)) continue;
            auto name = files::stem(url);
            if (files::extension(url) == ".xml") {
                assets.removeXml(name);
            } else {
                assets.removeTextureAtlas(name);
                assets.removeTexture(name);
            }
        }
    }

    // Every registered screen in turn, each shown for half a second; returns the slowest opening.
    std::pair<int, double> everyScreen(bool unloaded) {
        std::pair<int, double> slowest{0, 0};
        for (int id : gm().viewManager->registeredIds()) {
            if (unloaded) unloadAtlases(id);
            double ms = openScreen(id);
            if (verbose())
                std::fprintf(stderr, "bench: screen %d opens in %.1f ms rss %.0f hwm %.0f\n", id, ms, statusMb("VmRSS"),
                             statusMb("VmHWM"));
            if (ms > slowest.second) slowest = {id, ms};
            advance(0.5);
            // A screen opened out of its place may say why it cannot serve: the update screen without its
            // downloader asks the player to quit, which would leave the box over every later login. The
            // box is put away unanswered.
            if (Alert::instance() && Alert::instance()->openStaus()) {
                Alert::close();
                advance(0.5);
            }
        }
        backToMainFace();
        return slowest;
    }

    void backToMainFace() {
        gm().viewManager->openView(UIType::MAIN_FACE);
        EXPECT_TRUE(advanceUntil([&] { return ready(UIType::MAIN_FACE) != nullptr; }, 20)) << "no main face";
        advance(1);
    }

    // A league stage against the sandbox, watched for `watched` frames at the speed a player sees, then
    // played out fast and left from its result screen.
    FrameStats playMatch(int watched) {
        FrameStats stats;
        const Circuit* stage = nullptr;
        for (const auto& [id, circuit] : Circuit::circuitData) {
            if (circuit && circuit->circuitMode == Circuit::GAME_CIRCUIT_MODE_NORMAL) {
                stage = circuit.get();
                break;
            }
        }
        if (!stage) {
            ADD_FAILURE() << "no league stage to play";
            return stats;
        }
        auto& pk = *gm().pkManager;
        pk.pkCircuit(*stage);
        if (!advanceUntil([&] { return ready(UIType::PK) && pk.pkCenter && pk.pkCenter->startPK; }, 60)) {
            ADD_FAILURE() << "the match never kicked off; the screen is " << gm().viewManager->curOpenViewId;
            return stats;
        }
        stats = measureFrames(watched);
        pk.pkCenter->changSpeed(10);
        if (!advanceUntil([&] { return ready(UIType::PK_RESULT) != nullptr; }, 600)) {
            ADD_FAILURE() << "the match never ended; the screen is " << gm().viewManager->curOpenViewId;
            return stats;
        }
        advance(1);
        pk.quitPK();
        backToMainFace();
        return stats;
    }

    // One round: a login, a whole match and every screen.
    void round(bool again) {
        if (again) {
            NetManager::closeServer();
            ASSERT_TRUE(advanceUntil([&] { return ready(UIType::LOGIN) != nullptr; }, 20))
                << "no way back to the login";
        }
        enterGame("veteran");
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(advanceUntil([&] { return ready(UIType::MAIN_FACE) != nullptr; }, 20)) << "no main face";
        playMatch(0);
        everyScreen(false);
    }

    Clock::time_point launched_;
    double lastProcessMs_ = 0;
    std::map<int, std::vector<std::string>> atlases_;
};

TEST_F(ClientBench, Figures) {
    // Only the frame, under another name: the run with the rasteriser held to two threads, as a two-core
    // machine has it (LP_NUM_THREADS=2 DUGOUT_BENCH_FRAME_ONLY=frame_ms_2threads).
    if (const char* name = std::getenv("DUGOUT_BENCH_FRAME_ONLY"); name && *name) {
        startup();
        enterGame("veteran");
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(advanceUntil([&] { return ready(UIType::MAIN_FACE) != nullptr; }, 20)) << "no main face";
        advance(2);
        FrameStats face = measureFrames(300);
        FrameStats match = playMatch(300);
        face.describe("main face");
        match.describe("live match");
        ASSERT_FALSE(HasFailure());
        print(name, std::max(percentile(face.wholeMs, 0.99), percentile(match.wholeMs, 0.99)));
        return;
    }
    print("startup_ms", startup());

    enterGame("veteran");
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(advanceUntil([&] { return ready(UIType::MAIN_FACE) != nullptr; }, 20)) << "no main face";
    advance(2);
    FrameStats face = measureFrames(300);
    FrameStats match = playMatch(300);
    face.describe("main face");
    match.describe("live match");
    ASSERT_FALSE(HasFailure());
    print("frame_cpu_ms", std::max(mean(face.cpuMs), mean(match.cpuMs)));
    print("frame_ms", std::max(percentile(face.wholeMs, 0.99), percentile(match.wholeMs, 0.99)));
    print("draw_calls", std::max(face.drawCalls, match.drawCalls));

    // The first walk loads every screen's atlases and learns which each lists; the second times them
    // with those unloaded.
    everyScreen(false);
    auto [slowestId, slowestMs] = everyScreen(true);
    print("screen_open_ms", slowestMs);
    print("screen_open_slowest", slowestId);

    double second = 0;
    const char* roundsText = std::getenv("DUGOUT_BENCH_ROUNDS");
    const int rounds = roundsText ? std::max(2, std::atoi(roundsText)) : 20;
    for (int i = 2; i <= rounds && !HasFailure(); ++i) {
        round(true);
        if (i == 2) second = statusMb("VmRSS");
    }
    ASSERT_FALSE(HasFailure());
    print("peak_rss_mb", statusMb("VmHWM"));
    print("rss_growth_percent", second > 0 ? (statusMb("VmRSS") - second) / second * 100 : 0);
}

// Reports only what went wrong, so that the figures stand alone on standard output.
class FailurePrinter : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (result.failed())
            std::fprintf(stderr, "%s:%d: %s\n", result.file_name() ? result.file_name() : "?", result.line_number(),
                         result.summary());
    }
};

}  // namespace
}  // namespace dugout

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new dugout::FailurePrinter);
    return RUN_ALL_TESTS();
}
