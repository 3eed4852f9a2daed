#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "soccerengine/main/SoccerLineUp.h"
#include "soccerengine/main/SoccerLineUpActiveArea.h"
#include "soccerengine/main/SoccerLineUpInit.h"

namespace soccerengine {
namespace {

TEST(FormationTables, EveryFormationKeepsItsInvariants) {
    for (int f = 1; f <= 11; ++f) {
        for (bool left : {true, false}) {
            for (int o = 1; o <= 11; ++o) {
                const Vector3D* pos = SoccerLineUp::getDeaultPos(left, f, o);
                const auto* area = SoccerLineUpActiveArea::getActiveAreaRegion(o, left, f);
                const Vector3D* init = SoccerLineUpInit::getInitPos(o, left, f);
                ASSERT_TRUE(pos && area && init);
                EXPECT_TRUE((*area)[0].inside(*pos)) << "formation " << f << " order " << o << " left " << left;
                if (left)
                    EXPECT_LE(init->x, 370) << f << "/" << o;
                else
                    EXPECT_GE(init->x, 388) << f << "/" << o;
            }
            const Vector3D* keeper = SoccerLineUp::getDeaultPos(left, f, 1);
            EXPECT_EQ(keeper->x, left ? 110 : 650);
            EXPECT_EQ(keeper->y, 280);
            EXPECT_EQ(SoccerLineUpInit::getKickPos(1, left, f)->x, left ? 110 : 650);
            const Vector3D* kicker = SoccerLineUpInit::getKickPos(10, left, f);
            EXPECT_EQ(kicker->x, 381);
            EXPECT_EQ(kicker->y, 272);
        }
    }
}

TEST(FormationTables, RightEndIsTheLeftEndTurnedAboutTheCentreSpot) {
    const Vector3D* pos = SoccerLineUp::getDeaultPos(false, 1, 2);
    EXPECT_EQ(pos->x, 567);
    EXPECT_EQ(pos->y, 406);
    const Region& area = (*SoccerLineUpActiveArea::getActiveAreaRegion(2, false, 1))[0];
    EXPECT_EQ(area.left(), 380);
    EXPECT_EQ(area.top(), 240);
    EXPECT_EQ(area.right(), 660);
    EXPECT_EQ(area.bottom(), 460);
}

TEST(FormationTables, KickTableDiffersFromTheInitTableWhereListed) {
    struct Case {
        bool left;
        int formation, order;
        double x, y;
    } cases[] = {
        {true, 8, 9, 302, 280},  {true, 1, 11, 370, 292},  {false, 1, 11, 392, 302}, {false, 1, 2, 530, 406},
        {false, 1, 6, 565, 280}, {false, 10, 9, 421, 226}, {false, 2, 3, 565, 334},
    };
    for (const Case& c : cases) {
        const Vector3D* p = SoccerLineUpInit::getKickPos(c.order, c.left, c.formation);
        EXPECT_EQ(p->x, c.x) << c.formation << "/" << c.order;
        EXPECT_EQ(p->y, c.y) << c.formation << "/" << c.order;
    }
}

TEST(FormationTables, OrdersOutsideTheStartersHaveNoEntry) {
    for (int order : {0, -1, 12}) {
        EXPECT_EQ(SoccerLineUp::getDeaultPos(true, 1, order), nullptr);
        EXPECT_EQ(SoccerLineUpInit::getInitPos(order, true, 1), nullptr);
        EXPECT_EQ(SoccerLineUpInit::getKickPos(order, false, 1), nullptr);
        EXPECT_EQ(SoccerLineUpActiveArea::getActiveAreaRegion(order, true, 1), nullptr);
    }
    EXPECT_EQ(SoccerLineUp::getDeaultPos(true, 12, 2), nullptr);
}

TEST(FormationTables, RolesCoverOrdersTwoToElevenOnce) {
    for (int lineupType : {1, 2, 3, 0}) {
        auto game = test::makeGame(test::makeInfo(100, 100, lineupType, lineupType));
        int backs = 0, mids = 0, forwards = 0;
        for (SoccerPlayer* p : game->getPitch()->getHomeTeam()->getPlayers()) {
            int roles = p->isBackfield() + p->isMidfield() + p->isForwardfield();
            EXPECT_EQ(roles, p->isGoalKepper() ? 0 : 1) << "order " << p->getOrder();
            backs += p->isBackfield(), mids += p->isMidfield(), forwards += p->isForwardfield();
        }
        int expected[4][3] = {{4, 4, 2}, {4, 4, 2}, {5, 4, 1}, {4, 3, 3}};
        int row = lineupType == 0 ? 3 : lineupType - 1;
        EXPECT_EQ(backs, expected[row][0]);
        EXPECT_EQ(mids, expected[row][1]);
        EXPECT_EQ(forwards, expected[row][2]);
    }
}

}  // namespace
}  // namespace soccerengine
