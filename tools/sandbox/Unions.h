// The union recharge event as the activity list carries it.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>

namespace sandbox {

// Activity 20: four tiers, its rules and a window open from two days ago for twelve days.
nlohmann::json unionChargeActivity(std::int64_t now);

}  // namespace sandbox
