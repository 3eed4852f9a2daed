// The unions kept beside the clubs, the union recharge event as the activity list carries it, and a played
// union match as the season keeps it.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>

namespace sandbox {

// Activity 20: four tiers, its rules and a window open from two days ago for twelve days.
nlohmann::json unionChargeActivity(std::int64_t now);

class World;
// Every union, made on first use.
nlohmann::json& unionsOf(World& world);
// The record of a union's member or applicant that is not one of the sandbox's clubs (the unions' own
// invented members), or null.
const nlohmann::json* outsideMember(World& world, std::int64_t teamId);
// The clubs of other unions that the union season's rankings list and its matches meet, clubs of the world
// made on first use: 0 is 联盟守卫, whom a union match plays, the strongest of them.
inline constexpr int kSeasonClubs = 9;
const nlohmann::json& seasonClub(World& world, int i);
// A union match the club has played: its honour, its count and its log, and its union's honour.
void recordUnionMatch(World& world, nlohmann::json& club, bool won, const nlohmann::json& rival, int honour);

}  // namespace sandbox
