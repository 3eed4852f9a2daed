// The veteran's club as the sandbox keeps it, for the fixtures of screens that show the user's club: one id,
// one name, one crest and one strength, so that every picture of it is a picture of the same club.
#pragma once

namespace dugout::test::veteran {

inline constexpr int kTeamId = 10003;
inline constexpr const char* kName = "夜灯竞技";
inline constexpr int kLogo = 9012;
inline constexpr int kGrade = 60;
inline constexpr int kCoins = 8640250;
inline constexpr int kCoupons = 52680;
inline constexpr int kExp = 12000, kMaxExp = 50000;
inline constexpr int kStrength = 209032;

// Fills a club record as the session load does for the veteran, so that a screen's top bar shows the club
// whole: crest, level, name, id, purse and experience.
template <class Team>
void seat(Team& t) {
    t.teamId = kTeamId;
    t.teamName = kName;
    t.logoId = kLogo;
    t.grade = kGrade;
    t.fp = kCoins;
    t.fk = kCoupons;
    t.exp = kExp;
    t.maxExp = kMaxExp;
    t.cap = kStrength;
}

}  // namespace dugout::test::veteran
