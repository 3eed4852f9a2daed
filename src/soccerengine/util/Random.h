// The match's one source of chance: seedable, so that the same seed replays the same match.
#pragma once

#include <cstdint>
#include <random>

namespace soccerengine {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    // An unseeded source for real play.
    static Random fromEntropy() {
        std::random_device device;
        return Random((static_cast<std::uint64_t>(device()) << 32) ^ device());
    }

    // A uniform real in [0, 1).
    double nextDouble() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

}  // namespace soccerengine
