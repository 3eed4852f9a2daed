// The client's one source of chance. Everything the game draws at random draws from here, so that a
// seed set once (the journey driver sets one) makes a whole run repeat.
#pragma once

#include <cstdint>
#include <random>

namespace dugout {

class Chance {
public:
    // The source in use: seeded from the device at first.
    static Chance& main() {
        static Chance chance;
        return chance;
    }

    // A source of its own, for draws that must not shift the game's (a test's random player).
    explicit Chance(std::uint64_t seed) : engine_(seed) {}

    void seed(std::uint64_t value) { engine_.seed(value); }
    // Uniform in [0, 1).
    double uniform() { return std::uniform_real_distribution<double>(0, 1)(engine_); }
    // Uniform in [lo, hi]; lo when hi < lo.
    std::int64_t between(std::int64_t lo, std::int64_t hi) {
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(engine_);
    }

private:
    Chance() : engine_(std::random_device{}()) {}
    std::mt19937_64 engine_;
};

}  // namespace dugout
