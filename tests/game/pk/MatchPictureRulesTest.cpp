// The rules that turn the engine's world into pictures: the perspective projection, the clock, the
// figures' directions and actions, and the sounds of events.
#include <gtest/gtest.h>

#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKSoccerVideoFrame.h"
#include "game/modules/view/pk/PKutil.h"
#include "game/modules/view/pk/SoundConfig.h"
#include "game/modules/view/pk/fighting/PKBtnFace.h"
#include "game/modules/view/pk/fighting/PKBtnShootCD.h"
#include "game/modules/view/pk/fighting/char/CharType.h"

namespace dugout {
namespace {

// Both axes are linear. Depth spans 360 units over 1300 pixels, so y 280 gives 160 + 180 × 1300 /
// 360 = 810. Width grows from 2760 pixels at the far line to 3640 at the near one, 3200 midway,
// where x 95 gives 1895 − 285 × 3200 / 560 = 266.4, cut to 266.
TEST(PitchProjection, FarCornerNearLineAndHalfwayLineLandWhereThePitchIsDrawn) {
    struct Case {
        double x, y;
        int X, Y;
    } cases[] = {
        {100, 100, 515, 160},   // far left corner
        {100, 460, 75, 1460},   // near left corner
        {660, 100, 3275, 160},  // far right corner
        {95, 280, 266, 810},    // behind the left goal line, mid-depth
        {380, 280, 1895, 810},  // centre spot
        {100.9, 100.9, 515, 160},
    };
    // The last case pins that fractions are dropped before projecting: scaled as it stands, 100.9
    // would land about 3 pixels further right and down.
    for (const auto& c : cases) {
        EXPECT_EQ(PKSoccerVideoFrame::projectX(c.x, c.y), c.X) << c.x << "," << c.y;
        EXPECT_EQ(PKSoccerVideoFrame::projectY(c.y), c.Y) << c.y;
    }
    // The halfway line stands upright at every depth.
    for (double y : {100.0, 190.0, 333.0, 460.0}) EXPECT_EQ(PKSoccerVideoFrame::projectX(380, y), 2760 / 2 + 515);
}

// 2000 rounds make 90 minutes, 2.7 seconds each, with fractions cut: round 999 is 2697.3 s and
// reads 44:57. Zero, negative rounds and 3300 read 00:00.
TEST(MatchClock, RoundsBecomeMinutesAndSeconds) {
    const std::pair<int, const char*> cases[] = {{1, "00:02"},    {10, "00:27"},   {999, "44:57"},
                                                 {1000, "45:00"}, {1500, "67:30"}, {2000, "90:00"},
                                                 {0, "00:00"},    {3300, "00:00"}, {-5, "00:00"}};
    for (auto [round, text] : cases) EXPECT_EQ(PKutil::getTimeTxtByRound(round), text) << round;
    EXPECT_EQ(PKutil::getTimeByRound(1500), 67);
    EXPECT_EQ(PKutil::getRealRound(3250), 0);
}

// Shown directions are laid out like a number pad, 8 up and 6 right; engine directions 1 to 8 run
// round it counter-clockwise from 6. The right-facing 3, 6 and 9 use the pictures of 1, 4 and 7
// mirrored, so getImgDir and isMirrored must agree.
TEST(FigureRules, DirectionsActionsAndMirroring) {
    constexpr int shown[] = {6, 9, 8, 7, 4, 1, 2, 3};
    for (int e = 1; e <= 8; ++e) EXPECT_EQ(CharType::getShowDir(e), shown[e - 1]) << e;
    EXPECT_EQ(CharType::getShowDir(0), 0);
    EXPECT_EQ(CharType::getImgDir(3), 1);
    EXPECT_EQ(CharType::getImgDir(6), 4);
    EXPECT_EQ(CharType::getImgDir(9), 7);
    EXPECT_EQ(CharType::getImgDir(8), 8);
    for (int d : {3, 6, 9}) EXPECT_TRUE(CharType::isMirrored(d));
    for (int d : {1, 2, 4, 7, 8}) EXPECT_FALSE(CharType::isMirrored(d));
    // Here y grows downwards: (20, 0) seen from (10, 10) is up and right, so 9. A target on the
    // figure's own spot gives 2.
    struct Dir {
        double tx, ty;
        int dir;
    } dirs[] = {{20, 10, 6}, {0, 10, 4},  {10, 20, 2}, {10, 0, 8}, {20, 0, 9},
                {0, 20, 1},  {10, 10, 2}, {0, 0, 7},   {20, 20, 3}};
    for (const auto& d : dirs) EXPECT_EQ(CharType::getDir(10, 10, d.tx, d.ty), d.dir) << d.tx << "," << d.ty;
    const std::pair<int, const char*> actions[] = {{0, "stand"},  {3, "run"},    {32, "run"},    {9, "shoot"},
                                                   {27, "shoot"}, {14, "throw"}, {23, "floor1"}, {35, "save"},
                                                   {31, "fall"},  {20, ""},      {29, ""},       {99, ""}};
    for (auto [code, action] : actions) EXPECT_EQ(CharType::getActionStr(code), action) << code;
}

TEST(ShotTiming, TheStopGivesTheGradeAndTheSettingTheLevel) {
    // Grades fall with the distance from 460: +53 still gives 3, −54 gives 2, +164 gives 2 and
    // −165 gives 1.
    const std::pair<double, int> grades[] = {{460, 3},       {460 + 53, 3}, {460 - 54, 2}, {460 + 164, 2},
                                             {460 - 165, 1}, {160, 1},      {760, 1}};
    for (auto [x, grade] : grades) EXPECT_EQ(PKBtnShootCD::gradeAt(x), grade) << x;
    // Each limit belongs to the lower level, as 2000 gives 1 and 2001 gives 2; above 16000 the
    // level drops to 0.
    const std::pair<int, int> levels[] = {{0, 1}, {2000, 1}, {2001, 2}, {8000, 2}, {16000, 3}, {16001, 0}};
    for (auto [value, level] : levels) EXPECT_EQ(PKBtnFace::shotLevel(value), level) << value;
    EXPECT_DOUBLE_EQ(PKBtnShootCD::moveTimeFor(0), 0.5);
    EXPECT_DOUBLE_EQ(PKBtnShootCD::moveTimeFor(6), 0.75);
    // A quality beyond the table reads as its last entry instead of beyond it.
    EXPECT_DOUBLE_EQ(PKBtnShootCD::moveTimeFor(12), 0.75);
    EXPECT_DOUBLE_EQ(PKBtnShootCD::moveTimeFor(-1), 0.5);
}

class MatchSounds : public ::testing::Test {
protected:
    void SetUp() override {
        PKLinks::reset();
        PKLinks::get().playSound = [this](const std::string& n) { played.push_back(n); };
        PKLinks::get().random = [] { return 0.99; };
    }
    // The playSound recorder captures this fixture, so it must be gone from the shared links
    // before the fixture is.
    void TearDown() override { PKLinks::reset(); }
    std::vector<std::string> played;
};

// getSoundName returns one sound and may itself play another through PKLinks: event 32 returns
// gorsemoor-shot-without-goal and leaves soccer_shoot_lose1 in the recorder.
TEST_F(MatchSounds, EventsNameTheirSoundAndSomePlayASecondOne) {
    struct Case {
        int event;
        std::optional<std::string> name;
        std::vector<std::string> extra;
    } cases[] = {
        {2, "gorsemoor-short-pass", {"gorsemoor-short-pass2"}},
        {10, "gorsemoor-scored-audience-cheer3", {}},
        {22, "gorsemoor-play-free-corner-whistle", {"soccer_game_ball_gamestart1"}},
        {36, "gorsemoor-play-free-corner-whistle", {"soccer_game_ball_gamestart1"}},
        {32, "gorsemoor-shot-without-goal", {"soccer_shoot_lose1"}},
        {23, "soccer_game_ball_lose", {}},
        {24, "soccer_game_ball_lose", {}},
        {26, std::nullopt, {}},  // a penalty goal cheers only in the goal celebration
        {7, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        played.clear();
        EXPECT_EQ(SoundConfig::getSoundName(c.event), c.name) << c.event;
        EXPECT_EQ(played, c.extra) << c.event;
    }
}

}  // namespace
}  // namespace dugout
