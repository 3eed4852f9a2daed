// Plays one seeded match and draws the tracks of the ball and of every starter over a stretch of rounds,
// on a pitch with its lines, so that a person can see whether the play looks like football.
//
//   match_plot [seed] [first round] [last round] [out.png]
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "soccerengine/domain/PKGameInitInfo.h"
#include "soccerengine/main/SoccerBall.h"
#include "soccerengine/main/SoccerGame.h"
#include "soccerengine/main/SoccerPitch.h"
#include "soccerengine/main/SoccerPlayer.h"
#include "soccerengine/main/SoccerTeam.h"

namespace {

using namespace soccerengine;

constexpr double kScale = 2.0;  // image pixels per pitch unit
constexpr double kMargin = 40;  // pitch units around the playing area
// Edges of the playing area in the engine's units, 560 wide and 360 high. drawPitch writes
// positions such as 100, 380 and 660 out as numbers, so a change here has to be made there too.
constexpr double kLeft = 100, kTop = 100, kRight = 660, kBottom = 460;

// Builds eleven players of equal ability, so the two sides differ only in what the arguments set.
// Ids are the team id times 100 plus the order: team 1 has 101 to 111, team 2 has 201 to 211, with
// no overlap.
domain::PKGameInitTeamInfo side(int teamId, int cap, int lineupType) {
    domain::PKGameInitTeamInfo info;
    info.team = domain::Team(teamId, "club", cap, lineupType);
    for (int order = 1; order <= 11; ++order) {
        domain::TeamPlayer p;
        p.playerId = teamId * 100 + order;
        p.name = "player";
        p.order = order;
        p.shoot = p.breakThrough = p.pass = p.velocity = 5000;
        p.interception = p.slideTackle = p.save = p.hitOut = 5000;
        info.playerList.push_back(p);
    }
    return info;
}

// Positions in pitch units, one for each plotted round, oldest first.
struct Track {
    std::vector<Vector3D> points;
};

// Pitch x to image x: the left edge 100 gives (100 - 100 + 40) * 2 = 80, and the right edge 660
// gives 1200.
double px(double x) {
    return (x - kLeft + kMargin) * kScale;
}
// y is not flipped, since cairo's y grows downwards: 460 gives 800 and lies at the bottom.
double py(double y) {
    return (y - kTop + kMargin) * kScale;
}

void drawPitch(cairo_t* cr) {
    cairo_set_source_rgb(cr, 0.16, 0.45, 0.22);
    // Fills the whole surface, so it has to come before all other drawing.
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.9, 0.95, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, px(kLeft), py(kTop), (kRight - kLeft) * kScale, (kBottom - kTop) * kScale);
    cairo_move_to(cr, px(380), py(kTop));
    cairo_line_to(cr, px(380), py(kBottom));
    cairo_stroke(cr);
    // The stroke before this emptied the path; otherwise cairo would join the circle to the last
    // point with a line. 380 and 280 are the middle of the playing area.
    cairo_arc(cr, px(380), py(280), 48 * kScale, 0, 6.2832);
    cairo_stroke(cr);
    // Penalty boxes, goal areas and goals.
    cairo_rectangle(cr, px(100), py(174.5), 100 * kScale, 211 * kScale);
    // The right-hand shapes mirror the left: 560 is 660 - 100, and 631 is 660 - 29. All are
    // centred on y 280, as in 174.5 + 211 / 2.
    cairo_rectangle(cr, px(560), py(174.5), 100 * kScale, 211 * kScale);
    cairo_rectangle(cr, px(100), py(232), 29 * kScale, 96 * kScale);
    cairo_rectangle(cr, px(631), py(232), 29 * kScale, 96 * kScale);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 5);
    // The goal mouths run 19 units either side of y 280, on the goal lines and in a thicker
    // stroke.
    cairo_move_to(cr, px(100), py(261));
    cairo_line_to(cr, px(100), py(299));
    cairo_move_to(cr, px(660), py(261));
    cairo_line_to(cr, px(660), py(299));
    cairo_stroke(cr);
}

void drawTrack(cairo_t* cr, const Track& t, double r, double g, double b, double width) {
    // A track is empty when no round fell in the chosen range; points[0] and back() below need at
    // least one point.
    if (t.points.empty()) return;
    cairo_set_source_rgba(cr, r, g, b, 0.85);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, px(t.points[0].x), py(t.points[0].y));
    for (const Vector3D& p : t.points) cairo_line_to(cr, px(p.x), py(p.y));
    cairo_stroke(cr);
    const Vector3D& end = t.points.back();
    // A dot marks the last position, which shows the direction of the track. Its radius follows
    // the line width: 1.5 gives 3.3 pixels.
    cairo_arc(cr, px(end.x), py(end.y), width * 2.2, 0, 6.2832);
    cairo_fill(cr);
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is not a number gives 0 here and in the two lines below.
    std::uint64_t seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    int first = argc > 2 ? std::atoi(argv[2]) : 1;
    int last = argc > 3 ? std::atoi(argv[3]) : 300;
    std::string out = argc > 4 ? argv[4] : "build/match-tracks.png";

    domain::PKGameInitInfo info;
    info.homeTeamInfo = side(1, 110000, 1);
    info.awayTeamInfo = side(2, 100000, 3);
    SoccerGame game(std::move(info), Random(seed));

    Track ball;
    std::vector<Track> home(11), away(11);
    // A null pitch ends the match. Rounds before the first wanted one are still played, because
    // later positions follow from them, but are not recorded; past the last one the match is left
    // unfinished.
    while (SoccerPitch* pitch = game.update()) {
        int round = pitch->getRound();
        if (round < first) continue;
        if (round > last) break;
        ball.points.push_back(pitch->getBall()->getPos());
        // Relies on both teams holding the eleven players made by side(), in the same order in
        // each round.
        for (int i = 0; i < 11; ++i) {
            home[i].points.push_back(pitch->getHomeTeam()->getPlayers()[i]->getPos());
            away[i].points.push_back(pitch->getAwayTeam()->getPlayers()[i]->getPos());
        }
    }

    // The margin counts on both sides: (560 + 80) * 2 = 1280 wide and (360 + 80) * 2 = 880 high.
    int w = static_cast<int>((kRight - kLeft + 2 * kMargin) * kScale);
    int h = static_cast<int>((kBottom - kTop + 2 * kMargin) * kScale);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    drawPitch(cr);
    for (const Track& t : home) drawTrack(cr, t, 0.95, 0.3, 0.25, 1.5);  // home in red, attacking right first
    for (const Track& t : away) drawTrack(cr, t, 0.3, 0.55, 1.0, 1.5);   // away in blue
    // Drawn last, so that the ball's track lies over those of the players.
    drawTrack(cr, ball, 1, 1, 0.4, 2.5);
    cairo_destroy(cr);
    // cairo reports a failed surface through its status and not by a null pointer, so a surface
    // that could not be made is also caught here.
    cairo_status_t status = cairo_surface_write_to_png(surface, out.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "match_plot: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("match_plot: rounds %d to %d of seed %llu in %s\n", first, last, static_cast<unsigned long long>(seed),
                out.c_str());
    return 0;
}
