// The veteran's club as the sandbox keeps it, for the fixtures of screens that show the user's club: one id,
// one name, one crest and one strength, so that every picture of it is a picture of the same club.
#pragma once

namespace dugout::test::veteran {

inline constexpr int kTeamId = 10003;
inline constexpr const char* kName = "夜灯竞技";
inline constexpr int kLogo = 9012;
inline constexpr int kGrade = 60;
inline constexpr int kCoins = 9999999;
inline constexpr int kCoupons = 88888;
inline constexpr int kExp = 12000, kMaxExp = 50000;
inline constexpr int kStrength = 209032;

}  // namespace dugout::test::veteran
