// The daily sign-in streak as the server keeps it: a login on a new day extends the streak, or starts it
// again after a day missed; and the gift centre's daily packages, which start again each day.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace sandbox {

class World;

class Gifts {
public:
    // Run at each team login, with the time of the club's previous login still in place.
    static void onLogin(nlohmann::json& club, std::int64_t now);
    // Run at each team login before the snapshot: the day's marks of the daily packages.
    static void settlePackages(World& world, nlohmann::json& club);
};

}  // namespace sandbox
