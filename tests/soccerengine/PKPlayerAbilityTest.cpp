/*
 * Checks how raw attributes become match skills and how the strengths of both sides change a
 * player's running speed, by calling PKPlayerAbility::create on hand-filled players and reading
 * the result.
 */
#include <gtest/gtest.h>

#include "soccerengine/domain/PKPlayerAbility.h"
#include "soccerengine/domain/TeamPlayer.h"

namespace soccerengine::domain {
namespace {

TEST(PKPlayerAbility, AttributesBecomeSkillsOf101To150) {
    struct Case {
        int attribute;
        double skill;
    } cases[] = {{-3, 101}, {0, 101}, {500, 101}, {5000, 110}, {10000, 120}, {25000, 150}, {90000, 150}};
    // An attribute is held between 500 and 25000 and gives 100 + attribute / 500: 5000 becomes
    // 110, and 90000 counts as 25000 and becomes 150.
    for (const Case& c : cases) {
        TeamPlayer tp;
        tp.shoot = tp.pass = tp.velocity = tp.interception = tp.save = tp.hitOut = c.attribute;
        tp.breakThrough = tp.slideTackle = 99999;
        auto a = PKPlayerAbility::create(tp, 1, 1);
        for (double v :
             {a.getPkShoot(), a.getPkPass(), a.getPkVelocity(), a.getPkIntercept(), a.getPkSave(), a.getPkHitOut()})
            EXPECT_DOUBLE_EQ(v, c.skill) << c.attribute;
        EXPECT_EQ(a.getPkDribble(), 100);
        EXPECT_EQ(a.getPkWalkSpeed(), 1);
        EXPECT_EQ(a.getPkDribbleDistance(), 20);
    }
}

TEST(PKPlayerAbility, OnlyTheStrongerSideRunsFasterForItsStrength) {
    struct Case {
        int velocity, myCap, oppCap;
        double runOffBall;
    } cases[] = {
        {500, 100, 100, 1.31},       {5000, 300000, 200000, 1.3 + 100000.0 / 300000 * 0.5 + 0.1},
        {5000, 200000, 300000, 1.4}, {5000, 1000000, 1, 1.3 + 999999.0 / 1000000 * 0.5 + 0.1},
        {5000, 1, 1000000, 1.4},
    };
    // Strength adds half of lead / own strength: 300000 against 200000 adds 0.1667, the reverse
    // adds nothing. Velocity adds 0.01 per skill point above 100.
    for (const Case& c : cases) {
        TeamPlayer tp;
        tp.velocity = c.velocity;
        auto a = PKPlayerAbility::create(tp, c.myCap, c.oppCap);
        EXPECT_NEAR(a.getPkRunOffBallSpeed(), c.runOffBall, 1e-12);
        EXPECT_NEAR(a.getPkDribbleSpeed(), c.runOffBall + 0.2, 1e-12);
    }
}

}  // namespace
}  // namespace soccerengine::domain
