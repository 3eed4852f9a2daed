// The veteran's club as the sandbox keeps it, for the fixtures of screens that show the user's club: one id,
// one name, one crest and one strength, so that every picture of it is a picture of the same club.
#pragma once

namespace dugout::test::veteran {

inline constexpr int kTeamId = 10003;
inline constexpr const char* kName = "夜灯竞技";
inline constexpr int kLogo = 9012;
inline constexpr int kGrade = 60;
// His purse on the main face: what he holds at login with the award for signing up before the launch, which
// the first of the pop-ups after login pays, added.
inline constexpr int kCoins = 8660250;
inline constexpr int kCoupons = 52880;
// His experience with the first day's week pack (50) taken, the second pop-up after login.
inline constexpr int kExp = 12050, kMaxExp = 50000;
inline constexpr int kStrength = 209032;
inline constexpr int kVip = 5;
// His stamina is full at login, as the main face shows it.
inline constexpr int kStamina = 100, kMaxStamina = 100;

// The veteran's eleven of the attack formation, in slot order, and the strongest card of his bench, as the
// sandbox sends them at login. With his formation at its first level and his coach (周指导, Lv.3, attack
// bonus 30) they make the strength above.
inline constexpr const char* kSquad = R"([
    {"id":500034,"playerId":1290,"name":"马里奥·多蒙基萨","logoId":1290,"position":0,"grade":36,"maxLevel":36,"exp":3600,"maxExp":3600,"cap":18921,"salary":20,"breakCount":0,"shoot":5381,"breakThrough":5453,"attack":5416,"pass":8774,"velocity":8062,"organize":8418,"interception":7657,"slideTackle":7448,"defense":7552,"save":15423,"hitOut":14170,"goalkeep":14796,"currPosition":1},
    {"id":500035,"playerId":1289,"name":"伊万·基贝费","logoId":1289,"position":1,"grade":31,"maxLevel":31,"exp":3100,"maxExp":3100,"cap":17980,"salary":19,"breakCount":0,"shoot":6823,"breakThrough":7960,"attack":7392,"pass":10087,"velocity":10683,"organize":10384,"interception":13680,"slideTackle":13581,"defense":13630,"save":2643,"hitOut":2412,"goalkeep":2527,"currPosition":2},
    {"id":500039,"playerId":1286,"name":"丹尼尔·索加马维","logoId":1286,"position":1,"grade":32,"maxLevel":32,"exp":3200,"maxExp":3200,"cap":18270,"salary":19,"breakCount":0,"shoot":6600,"breakThrough":7898,"attack":7249,"pass":10468,"velocity":11297,"organize":10882,"interception":13780,"slideTackle":13745,"defense":13762,"save":3033,"hitOut":2887,"goalkeep":2960,"currPosition":3},
    {"id":500043,"playerId":1302,"name":"丹尼尔·尼加费","logoId":1302,"position":1,"grade":28,"maxLevel":30,"exp":2800,"maxExp":2800,"cap":17694,"salary":19,"breakCount":0,"shoot":6774,"breakThrough":7321,"attack":7047,"pass":9825,"velocity":10980,"organize":10402,"interception":13295,"slideTackle":13515,"defense":13405,"save":2824,"hitOut":2436,"goalkeep":2630,"currPosition":4},
    {"id":500047,"playerId":1304,"name":"费利佩·斯索瓦索","logoId":1304,"position":1,"grade":32,"maxLevel":32,"exp":3200,"maxExp":3200,"cap":18271,"salary":19,"breakCount":0,"shoot":6702,"breakThrough":7938,"attack":7319,"pass":10587,"velocity":11150,"organize":10868,"interception":13816,"slideTackle":13748,"defense":13781,"save":2828,"hitOut":2643,"goalkeep":2736,"currPosition":5},
    {"id":500036,"playerId":1291,"name":"阿兰·基瓦","logoId":1291,"position":2,"grade":34,"maxLevel":34,"exp":3400,"maxExp":3400,"cap":18901,"salary":20,"breakCount":0,"shoot":10840,"breakThrough":11745,"attack":11293,"pass":14060,"velocity":13218,"organize":13638,"interception":9597,"slideTackle":9255,"defense":9425,"save":2962,"hitOut":2509,"goalkeep":2735,"currPosition":6},
    {"id":500040,"playerId":1298,"name":"米格尔·奥拉塔","logoId":1298,"position":2,"grade":21,"maxLevel":30,"exp":2100,"maxExp":2100,"cap":16455,"salary":18,"breakCount":0,"shoot":8909,"breakThrough":9560,"attack":9234,"pass":12160,"velocity":11974,"organize":12066,"interception":8714,"slideTackle":7680,"defense":8197,"save":2502,"hitOut":2369,"goalkeep":2436,"currPosition":7},
    {"id":500044,"playerId":1976,"name":"奥斯卡·罗科伦","logoId":1976,"position":2,"grade":34,"maxLevel":34,"exp":3400,"maxExp":3400,"cap":19496,"salary":18,"breakCount":0,"shoot":11321,"breakThrough":11601,"attack":11460,"pass":14410,"velocity":13605,"organize":14007,"interception":10648,"slideTackle":9351,"defense":9999,"save":2738,"hitOut":3275,"goalkeep":3007,"currPosition":8},
    {"id":500037,"playerId":1293,"name":"法比奥·贝达德诺","logoId":1293,"position":3,"grade":22,"maxLevel":30,"exp":2200,"maxExp":2200,"cap":16352,"salary":20,"breakCount":0,"shoot":13313,"breakThrough":12683,"attack":12997,"pass":8383,"velocity":11354,"organize":9868,"interception":4093,"slideTackle":4563,"defense":4328,"save":2803,"hitOut":2455,"goalkeep":2629,"currPosition":9},
    {"id":500041,"playerId":1297,"name":"西蒙·塔加","logoId":1297,"position":3,"grade":33,"maxLevel":33,"exp":3300,"maxExp":3300,"cap":18243,"salary":19,"breakCount":0,"shoot":14865,"breakThrough":13832,"attack":14348,"pass":9830,"velocity":12996,"organize":11412,"interception":4866,"slideTackle":5234,"defense":5050,"save":2700,"hitOut":2507,"goalkeep":2603,"currPosition":10},
    {"id":500045,"playerId":1296,"name":"菲利克斯·维德拉","logoId":1296,"position":3,"grade":34,"maxLevel":34,"exp":3400,"maxExp":3400,"cap":18351,"salary":18,"breakCount":0,"shoot":14954,"breakThrough":13942,"attack":14447,"pass":9889,"velocity":13007,"organize":11448,"interception":5003,"slideTackle":4929,"defense":4966,"save":2898,"hitOut":2751,"goalkeep":2824,"currPosition":11},
    {"id":500052,"playerId":1301,"name":"令狐知远","logoId":1301,"position":2,"grade":37,"maxLevel":37,"exp":3600,"maxExp":3700,"cap":19959,"salary":18,"breakCount":0,"shoot":11112,"breakThrough":12168,"attack":11640,"pass":14840,"velocity":13955,"organize":14396,"interception":10547,"slideTackle":9736,"defense":10140,"save":2780,"hitOut":2814,"goalkeep":2796,"currPosition":0}
])";
inline constexpr int kLineupGrade = 1;
inline constexpr int kCoachId = 2, kCoachGrade = 3, kCoachAttack = 30, kCoachOrganize = 20, kCoachDefend = 25;
inline constexpr int kSalary = 209, kSalaryCap = 900;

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
    t.vip = kVip;
}

}  // namespace dugout::test::veteran
