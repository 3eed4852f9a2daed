/*
 * Supplies the positions for the start of a match and for a kick-off, by formation, order and end.
 * The init tables come straight from the points written below; the kick tables are derived from
 * them by moving orders 10 and 11 to the centre and then applying a short list of changes. Each
 * pair of tables is built once, on the first call that needs it, and shared from then on. Callers
 * receive pointers into these tables, or null.
 */
#include "soccerengine/main/SoccerLineUpInit.h"

#include <array>

namespace soccerengine {

namespace {

// A plain pair, so that the tables below can be constexpr; fromPoints turns the pairs into
// vectors.
struct Point {
    double x, y;
};

// By formation then order. The right end has values of its own, not the left end turned about the centre.
constexpr Point kLeftInit[11][11] = {
    {{110, 280},
     {193, 154},
     {193, 226},
     {193, 334},
     {193, 406},
     {240, 280},
     {286, 190},
     {286, 365},
     {317, 280},
     {330, 220},
     {330, 330}},
    {{110, 280},
     {193, 154},
     {193, 226},
     {193, 334},
     {193, 406},
     {286, 172},
     {286, 244},
     {286, 316},
     {286, 388},
     {348, 230},
     {348, 330}},
    {{110, 280},
     {193, 154},
     {193, 226},
     {193, 334},
     {193, 406},
     {268, 172},
     {270, 280},
     {272, 380},
     {322, 280},
     {365, 225},
     {365, 340}},
    {{110, 280},
     {193, 154},
     {193, 226},
     {193, 334},
     {193, 406},
     {265, 172},
     {263, 278},
     {267, 380},
     {317, 208},
     {315, 350},
     {370, 215}},
    {{110, 280},
     {193, 154},
     {193, 226},
     {193, 334},
     {193, 406},
     {250, 206},
     {253, 345},
     {305, 170},
     {307, 276},
     {302, 378},
     {370, 220}},
    {{110, 280},
     {185, 208},
     {185, 278},
     {187, 350},
     {210, 136},
     {208, 424},
     {276, 188},
     {275, 278},
     {276, 372},
     {365, 220},
     {362, 343}},
    {{110, 280},
     {185, 208},
     {185, 278},
     {187, 350},
     {210, 136},
     {208, 424},
     {255, 218},
     {253, 342},
     {317, 172},
     {315, 388},
     {370, 330}},
    {{110, 280},
     {193, 172},
     {191, 280},
     {191, 386},
     {270, 150},
     {272, 225},
     {270, 330},
     {272, 400},
     {368, 208},
     {302, 280},
     {366, 355}},
    {{110, 280},
     {193, 172},
     {191, 280},
     {191, 386},
     {270, 150},
     {272, 225},
     {270, 330},
     {272, 400},
     {368, 208},
     {302, 280},
     {366, 355}},
    {{110, 280},
     {193, 172},
     {191, 280},
     {191, 386},
     {243, 280},
     {280, 185},
     {280, 367},
     {317, 220},
     {317, 330},
     {368, 220},
     {366, 330}},
    {{110, 280},
     {193, 172},
     {191, 280},
     {191, 386},
     {239, 238},
     {239, 330},
     {286, 187},
     {286, 367},
     {317, 280},
     {368, 220},
     {366, 330}},
};

// Order 2 of formation 1 shows the difference: (193, 154) turned about the centre (380, 280) would
// be (567, 406), but the entry is (565, 406). A change to one end therefore has to be made by hand
// at the other.
constexpr Point kRightInit[11][11] = {
    {{650, 280},
     {565, 406},
     {565, 334},
     {565, 226},
     {565, 154},
     {530, 280},
     {503, 365},
     {503, 190},
     {475, 280},
     {425, 330},
     {425, 220}},
    {{650, 280},
     {565, 406},
     {565, 334},
     {565, 226},
     {565, 154},
     {500, 388},
     {503, 316},
     {503, 244},
     {503, 172},
     {412, 330},
     {410, 230}},
    {{650, 280},
     {565, 406},
     {565, 334},
     {565, 226},
     {565, 154},
     {484, 385},
     {482, 282},
     {485, 170},
     {441, 282},
     {390, 330},
     {388, 225}},
    {{650, 280},
     {565, 406},
     {565, 334},
     {565, 226},
     {565, 154},
     {501, 385},
     {500, 280},
     {503, 170},
     {441, 350},
     {441, 210},
     {388, 340}},
    {{650, 280},
     {565, 406},
     {565, 334},
     {565, 226},
     {565, 154},
     {500, 350},
     {503, 208},
     {453, 383},
     {452, 280},
     {450, 170},
     {390, 328}},
    {{650, 280},
     {558, 350},
     {557, 278},
     {558, 206},
     {540, 422},
     {540, 136},
     {476, 356},
     {478, 280},
     {478, 190},
     {395, 215},
     {396, 345}},
    {{650, 280},
     {558, 350},
     {557, 278},
     {558, 206},
     {540, 422},
     {540, 136},
     {500, 340},
     {502, 216},
     {441, 388},
     {441, 170},
     {410, 280}},
    {{650, 280},
     {564, 386},
     {564, 282},
     {565, 171},
     {484, 402},
     {486, 332},
     {486, 226},
     {488, 171},
     {423, 356},
     {441, 280},
     {425, 200}},
    {{650, 280},
     {564, 386},
     {564, 282},
     {565, 171},
     {484, 402},
     {486, 332},
     {486, 226},
     {488, 171},
     {423, 356},
     {441, 280},
     {425, 200}},
    {{650, 280},
     {564, 386},
     {564, 282},
     {565, 171},
     {520, 280},
     {486, 375},
     {484, 187},
     {450, 330},
     {451, 226},
     {396, 330},
     {395, 225}},
    {{650, 280},
     {564, 386},
     {564, 282},
     {565, 171},
     {516, 332},
     {518, 226},
     {472, 370},
     {472, 188},
     {441, 280},
     {396, 330},
     {395, 225}},
};

// Where the kick table differs from the init table of the same end: formation, order, position.
struct Change {
    // Both count from 1, and kickTable does not check them: a value outside 1 to 11 would write
    // outside the table.
    int formation, order;
    Point at;
};
// In formations 8 and 9 order 9 takes over (302, 280), the init position that order 10 leaves when
// he goes to the ball.
constexpr Change kLeftKickChanges[] = {
    {5, 7, {253, 342}},
    {8, 9, {302, 280}},
    {9, 9, {302, 280}},
};
constexpr Change kRightKickChanges[] = {
    {1, 2, {530, 406}}, {1, 6, {565, 280}}, {4, 9, {382, 280}}, {5, 8, {383, 275}},  {7, 7, {503, 340}},
    {7, 8, {500, 216}}, {7, 9, {442, 385}}, {8, 2, {565, 386}}, {8, 4, {564, 171}},  {8, 5, {488, 402}},
    {8, 8, {484, 171}}, {8, 9, {441, 280}}, {9, 9, {383, 275}}, {10, 8, {430, 330}}, {10, 9, {421, 226}},
};

using Table = std::array<std::array<Vector3D, 11>, 11>;

// Row and column count from 0 here, so formation 1, order 1 is t[0][0].
Table fromPoints(const Point (&points)[11][11]) {
    Table t;
    for (int f = 0; f < 11; ++f)
        for (int o = 0; o < 11; ++o) t[f][o] = Vector3D(points[f][o].x, points[f][o].y);
    return t;
}

// The kicker (order 10) stands just off the centre spot at both ends, his partner (order 11) beside him.
template <std::size_t N>
Table kickTable(const Point (&init)[11][11], const Change (&changes)[N], Point partner) {
    // Starts from a full copy, so a position that is not changed below is the same at a kick-off
    // as in the init table.
    Table t = fromPoints(init);
    for (auto& row : t) {
        // Indexes 9 and 10 are orders 10 and 11. Their init positions are replaced in each of the
        // 11 formations, so editing those has no effect on a kick-off.
        row[9] = Vector3D(381, 272);
        row[10] = Vector3D(partner.x, partner.y);
    }
    // Runs after the loop above, so a change listed for order 10 or 11 would win over the centre
    // positions; none is listed at present. The array's length is deduced, so a new entry needs no
    // other edit.
    for (const Change& c : changes) t[c.formation - 1][c.order - 1] = Vector3D(c.at.x, c.at.y);
    return t;
}

// Formation 8, order 9 reads table[7][8]. Order 0, which the input check lets through for players
// who do not start, gives null, so a caller must test the result before using it.
const Vector3D* lookup(const Table& table, int order, int formation) {
    if (order <= 0 || order > 11 || formation < 1 || formation > 11) return nullptr;
    return &table[formation - 1][order - 1];
}

}  // namespace

// The order comes first here, whereas SoccerLineUp::getDeaultPos takes the end first and the order
// last. As bool and int convert to each other, a call with the arguments mixed up still compiles.
const Vector3D* SoccerLineUpInit::getInitPos(int order, bool defendLeftArea, int lineupModle) {
    // Static, so the returned pointer stays valid between calls. The entry is shared by all
    // callers; copy it before changing a position.
    static const Table LeftInitPos = fromPoints(kLeftInit);
    static const Table RightInitPos = fromPoints(kRightInit);
    return lookup(defendLeftArea ? LeftInitPos : RightInitPos, order, lineupModle);
}

// For the right end, formation 1, order 2 stands at (530, 406) instead of his init position (565,
// 406), order 10 at (381, 272) and order 11 at (392, 302).
const Vector3D* SoccerLineUpInit::getKickPos(int order, bool defendLeftArea, int lineupModle) {
    static const Table LeftKickPos = kickTable(kLeftInit, kLeftKickChanges, {370, 292});
    static const Table RightKickPos = kickTable(kRightInit, kRightKickChanges, {392, 302});
    return lookup(defendLeftArea ? LeftKickPos : RightKickPos, order, lineupModle);
}

}  // namespace soccerengine
