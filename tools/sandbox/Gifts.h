// The daily sign-in streak as the server keeps it: a login on a new day extends the streak, or starts it
// again after a day missed.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace sandbox {

class Gifts {
public:
    // Run at each team login, with the time of the club's previous login still in place.
    static void onLogin(nlohmann::json& club, std::int64_t now);
};

}  // namespace sandbox
