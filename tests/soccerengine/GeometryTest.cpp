#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "soccerengine/util/Circle.h"
#include "soccerengine/util/HashMap.h"
#include "soccerengine/util/Quadrangle.h"
#include "soccerengine/util/Region.h"
#include "soccerengine/util/Vector3D.h"

namespace soccerengine {
namespace {

TEST(Vector3D, DirectionCodesOfTheEightCompassPointsAndTheirBounds) {
    struct Case {
        double x, y;
        int code;
    } cases[] = {
        {1, 0, 1},
        {1, -1, 2},
        {0, -1, 3},
        {-1, -1, 4},
        {-1, 0, 5},
        {-1, 1, 6},
        {0, 1, 7},
        {1, 1, 8},
        // 22.5 degrees belongs to the sector beyond it; just below stays right.
        {std::cos(0.39), std::sin(0.39), 1},
        {std::cos(0.40), std::sin(0.40), 8},
        {std::cos(0.40), -std::sin(0.40), 2},
    };
    for (const Case& c : cases) {
        Vector3D v(c.x, c.y);
        EXPECT_EQ(Vector3D::getDirection(&v, {}, {}), c.code) << c.x << "," << c.y;
        EXPECT_NEAR(v.length(), 1, 1e-12);
    }
}

TEST(Vector3D, DirectionOfAStillVectorLooksAtTheBall) {
    Vector3D v;
    EXPECT_EQ(Vector3D::getDirection(&v, {200, 200}, {200, 150, 4}), Vector3D::DIRECTION_UP);
    EXPECT_DOUBLE_EQ(v.x, 0);
    EXPECT_DOUBLE_EQ(v.y, -1);
    EXPECT_DOUBLE_EQ(v.z, 4);

    EXPECT_EQ(Vector3D::getDirection(nullptr, {}, {}), Vector3D::DIRECTION_STILL);
    Vector3D onBall;
    EXPECT_EQ(Vector3D::getDirection(&onBall, {200, 200}, {200, 200}), Vector3D::DIRECTION_LEFT);
    EXPECT_TRUE(onBall.isXYZero());
}

TEST(Vector3D, LaunchAndRunOut) {
    Vector3D out(9, 9, 3);
    Vector3D::getVector3DFromDistance({10, 10}, {10, 10}, 5, -0.2, out);
    EXPECT_EQ(out.x, 0);
    EXPECT_EQ(out.y, 0);
    EXPECT_EQ(out.z, 3) << "a launch to the same point leaves z as it was";

    // A ball started at sqrt(2 * 0.2 * 100) loses 0.2 a round and covers about 100.
    Vector3D::getVector3DFromDistance({0, 0}, {100, 0}, 0, -0.2, out);
    EXPECT_DOUBLE_EQ(out.x, std::sqrt(40.0));
    Vector3D end;
    Vector3D::getEndPosition({0, 0}, out, -0.2, end);
    EXPECT_NEAR(end.x, 4, 1e-12);

    Vector3D::getEndPosition({3, 4, 1}, {5, 5}, 0, end);
    EXPECT_EQ(end.x, 3);
    EXPECT_EQ(end.y, 4);

    Vector3D::getVector3DFromDistance2(5.5, 0.1, {0, 0}, {0, 10}, out);
    EXPECT_DOUBLE_EQ(out.y, 5.5);
    EXPECT_DOUBLE_EQ(out.z, 0.1);

    Vector3D p;
    Vector3D::getVector3DFromDistance1({0, 0}, {10, 0, 7}, 4, p);
    EXPECT_DOUBLE_EQ(p.x, 4);
    EXPECT_DOUBLE_EQ(p.z, 7);
}

TEST(Vector3D, GetCosIsAnAngle) {
    EXPECT_DOUBLE_EQ(Vector3D::getCos({1, 0}, {0, 1}), M_PI / 2);
    EXPECT_TRUE(std::isnan(Vector3D::getCos({1, 0}, {0, 0})));
    EXPECT_EQ(Vector3D(1, 2, 3).toString(), "Vector3D[1.0000,2.0000,3.0000]");
}

TEST(Region, StrictContainmentAndNearestCorner) {
    Region r(100, 100, 660, 460);
    EXPECT_FALSE(r.inside({100, 200}));
    EXPECT_FALSE(r.inside({660, 460}));
    EXPECT_TRUE(r.inside({100.5, 200}));
    EXPECT_EQ(r.center().x, 380);

    Vector3D out;
    r.closedVec(r.center(), out);
    EXPECT_EQ(out.x, 100);
    EXPECT_EQ(out.y, 100) << "a tie goes to the left-top corner";
    r.closedVec({650, 450}, out);
    EXPECT_EQ(out.x, 660);
    EXPECT_EQ(out.y, 460);

    const Vector3D& centre = r.center();
    r.reset(0, 0, 10, 10, 3);
    EXPECT_EQ(centre.x, 5) << "a centre obtained earlier moves with the region";
    EXPECT_EQ(r.getId(), 3);
}

TEST(Circle, RimCountsAsInside) {
    Circle c({0, 0}, 100);
    EXPECT_TRUE(c.inside({100, 0}));
    EXPECT_FALSE(c.inside({100.001, 0}));
    c.clone({50, 0}, 10);
    EXPECT_TRUE(c.inside({60, 0}));
}

TEST(Quadrangle, ContainmentAndApexes) {
    Quadrangle q({0, 0}, {10, 0}, {10, 10}, {0, 10});
    EXPECT_TRUE(q.inside({5, 5}));
    EXPECT_FALSE(q.inside({15, 5}));
    EXPECT_FALSE(q.inside({-0.5, 5}));

    auto apex = Quadrangle::getVector3D({0, 0}, {2, 0});
    EXPECT_NEAR(apex[0].x, 1, 1e-12);
    EXPECT_NEAR(std::abs(apex[0].y), std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(apex[1].y, -apex[0].y, 1e-12);
    // Which apex comes first matters: a free kick's helper picks one of the two by a draw. From a ball at
    // (200, 200) and a run-up spot at (220, 200), the first lies below the line and the second above it.
    auto freeKick = Quadrangle::getVector3D({200, 200}, {220, 200});
    EXPECT_NEAR(freeKick[0].x, 210, 1e-3);
    EXPECT_NEAR(freeKick[0].y, 217.321, 1e-3);
    EXPECT_NEAR(freeKick[1].x, 210, 1e-3);
    EXPECT_NEAR(freeKick[1].y, 182.679, 1e-3);
    auto same = Quadrangle::getVector3D({4, 4}, {4, 4});
    EXPECT_EQ(same[0].x, 4);
    EXPECT_EQ(same[1].y, 4);
}

TEST(HashMap, KeepsTheOrderInWhichKeysCameFirst) {
    HashMap<int, std::string> m;
    EXPECT_FALSE(m.put(5, "A"));
    m.put(3, "B");
    EXPECT_EQ(*m.put(5, "C"), "A");
    EXPECT_EQ(m.keys(), (std::vector<int>{5, 3}));
    EXPECT_EQ(m.values(), (std::vector<std::string>{"C", "B"}));

    EXPECT_EQ(*m.remove(5), "C");
    EXPECT_FALSE(m.remove(5));
    m.put(5, "D");
    EXPECT_EQ(m.keys(), (std::vector<int>{3, 5}));
    m.changeKey(3, 5);
    EXPECT_EQ(m.keys(), (std::vector<int>{5, 3}));
    m.changeKey(3, 99);
    EXPECT_EQ(m.keys(), (std::vector<int>{5, 3}));
    EXPECT_TRUE(m.containsValue("B"));
    EXPECT_EQ(*m.getValueByIndex(1), "B");
    EXPECT_EQ(m.getValueByIndex(2), nullptr);

    HashMap<int, std::string> other;
    other.put(0, "zero");
    other.put(9, "nine");
    m.putAll(other);
    EXPECT_EQ(m.keys(), (std::vector<int>{0, 9}));
    EXPECT_EQ(m.getValueByIndex(0), nullptr) << "the neutral key reads as absent by index";
    EXPECT_EQ(m.toString(), "=======HashMap=======\nzero\nnine\n============END==============");
    m.clear();
    EXPECT_TRUE(m.isEmpty());
    EXPECT_EQ(m.toString(), "=======HashMap=======\nEmpty============END==============");
}

}  // namespace
}  // namespace soccerengine
