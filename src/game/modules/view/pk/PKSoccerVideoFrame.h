// One engine round as the screen draws it: the score, the ball and every player projected onto the
// perspective pitch, who has the ball, and the round's event with the clubs and players it names.
//
// The engine's flat pitch is 560 x 360 with its top-left corner at (100, 100). The drawn pitch is a
// trapezoid: its far touchline is drawn 2760 wide from (515, 160), its depth is 1300, and the horizontal
// scale grows linearly toward the near touchline, so the halfway line stands upright.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace soccerengine {
class SoccerPitch;
}

namespace dugout {

class PKMain;

struct PKPlayerPosition {
    int order = 0;
    int x = 0;
    int y = 0;
    int dir = 0;     // shown keypad direction
    int action = 0;  // the engine's behaviour code
    int status = 0;  // boost rounds left after a press
};

class PKSoccerVideoFrame {
public:
    static constexpr int mapwidthServer = 560;
    static constexpr int mapHeightServer = 360;
    static constexpr int mapwidthC = 2760;
    static constexpr int mapHeightC = 1300;
    static constexpr int mapOffx = 515;
    static constexpr int mapOffy = 160;
    // The boost value of the first frame after a press.
    static constexpr int defendTime = 99;

    int round = 0;
    int homeScore = 0;
    int awayScore = 0;
    int ballPosX = 0;
    int ballPosY = 0;
    int ballPosZ = 0;
    int homeControlPlayerOrder = 0;
    int awayControlPlayerOrder = 0;
    std::vector<PKPlayerPosition> homePlayerPositions;
    std::vector<PKPlayerPosition> awayPlayerPositions;
    int bStatus = 0;  // the largest boost among the home players
    bool isEventFrame = false;
    int eventId = 0;
    int senderPlayerOrder = 0;
    int receivePlayerOrder = 0;
    bool senderPlayerIsHomeTeam = false;
    bool receivePlayerIsHomeTeam = false;
    // Filled by update() from the match description.
    int senderTeamId = 0;
    int senderTeamLogo = 0;
    std::string senderTeamName;
    int senderPlayerId = 0;
    std::string senderPlayerName;
    int senderPlayerLogoId = 0;
    int receiveTeamId = 0;
    int receiveTeamLogo = 0;
    std::string receiveTeamName;
    int receivePlayerId = 0;
    std::string receivePlayerName;
    int receivePlayerLogoId = 0;

    // The drawn position of an engine point.
    static int projectX(double x, double y);
    static int projectY(double y);

    // The frame of the pitch's current round; null without a pitch. `homeClubId` tells the sides apart.
    static std::shared_ptr<PKSoccerVideoFrame> createFrameData(const soccerengine::SoccerPitch* pitch, int homeClubId);
    // Forgets the throw-in arc that frames share; for a fresh start.
    static void resetArc();

    // Names the clubs and players of the event from the match description.
    void update(const PKMain* pkMain);
};

}  // namespace dugout
