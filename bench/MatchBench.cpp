// The match engine's two budgets: the time of a whole match on one core, and the heap allocations of a
// round of open play. Every allocation of the process passes through the counting operator new below.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "soccerengine/domain/PKGameInitInfo.h"
#include "soccerengine/main/SoccerGame.h"
#include "soccerengine/main/SoccerPitch.h"

namespace {
// Counts calls, not bytes, and frees never lower it, so a reader takes the difference between two
// loads.
std::atomic<long> allocations{0};
}

// The replacements pair malloc with free; the compiler, seeing only the inlined free, takes it for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    // Relaxed order is enough because the count guards no other memory.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would read here as exhausted memory, so a request for 0
    // bytes asks for 1.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Forwarding counts an array allocation once.
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace soccerengine;

domain::PKGameInitTeamInfo side(int teamId, int cap, int lineupType) {
    domain::PKGameInitTeamInfo info;
    info.team = domain::Team(teamId, "club", cap, lineupType);
    for (int order = 1; order <= 11; ++order) {
        domain::TeamPlayer p;
        // Ids stay distinct across the sides: team 1 gets 101 to 111, team 2 gets 201 to 211.
        p.playerId = teamId * 100 + order;
        p.name = "player";
        p.order = order;
        // Rises with the order, from 4500 for the first player to 9500 for the eleventh.
        p.shoot = p.breakThrough = p.pass = p.velocity = 4000 + 500 * order;
        p.interception = p.slideTackle = p.save = p.hitOut = 6000;
        info.playerList.push_back(p);
    }
    return info;
}

std::unique_ptr<SoccerGame> makeGame(std::uint64_t seed) {
    domain::PKGameInitInfo info;
    info.homeTeamInfo = side(1, 120000, 1);
    info.awayTeamInfo = side(2, 100000, 3);
    return std::make_unique<SoccerGame>(std::move(info), Random(seed));
}

}  // namespace

int main() {
    constexpr int kMatches = 200;
    std::vector<double> ms;
    long openPlayRounds = 0, openPlayAllocations = 0;
    for (int i = 0; i < kMatches; ++i) {
        // Seeds run from 1000 to 1199, the same on every run; building the game stays outside the
        // timed span.
        auto game = makeGame(1000 + i);
        SoccerPitch* pitch = game->getPitch();
        auto start = std::chrono::steady_clock::now();
        for (;;) {
            // Read before the update, so a round counts by the state it starts in, even if it
            // leaves open play.
            bool openPlay = pitch->getCurrentState() == pitch->pitchStates.running;
            long before = allocations.load(std::memory_order_relaxed);
            // The update that returns false ends the match and is left out of the allocation
            // figures.
            if (!game->update()) break;
            if (openPlay) {
                ++openPlayRounds;
                openPlayAllocations += allocations.load(std::memory_order_relaxed) - before;
            }
        }
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    // The upper median: of 200 sorted times, index 100 is the 101st.
    std::printf("match_ms %.3f\n", ms[ms.size() / 2]);
    // The cast keeps the fraction: 3 allocations over 200 rounds print 0.0150.
    std::printf("round_allocations %.4f\n", openPlayRounds ? double(openPlayAllocations) / openPlayRounds : 0.0);
    return 0;
}
