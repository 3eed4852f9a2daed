// The engine's tuning values: the sizes of the pitch and the rules of play that they set.
#pragma once

namespace soccerengine {

struct Prm {
    static constexpr int NumRegionsHorizontal = 18;
    static constexpr double NumRegionsVertical = 10;
    static constexpr double Pitch_Start_Position = 100;
    static constexpr int PitchLength = 560;
    static constexpr int PitchWidth = 360;
    static constexpr int GoalWidth = 38;
    static constexpr int GoalHeight = 13;  // the bar: the highest ball that still scores
    static constexpr int GoalRadius = 3;   // the ball strikes a post or the bar within this
    static constexpr int SmallPenaltyAreaLength = 96;
    static constexpr int SmallPenaltyAreaWidth = 29;
    static constexpr int BigPenaltyAreaLength = 211;
    static constexpr int BigPenaltyAreaWidth = 100;
    static constexpr int PenaltyMarkLength = 62;
    static constexpr int CircleRadius = 48;
    static constexpr int DEFAULT_STOP_ROUND = 20;
    // The outfield players nearest the ball who leave the waiting state to take part in play.
    static constexpr int ACTIVITY_PLAYER_NUM = 3;
    static constexpr double PlayerRadius = 8;
    static constexpr double PlayerKickOffSpeed = 2.5;
    static constexpr double ElaspTime = 1;
    static constexpr double HorizontalFriction = -0.2;     // a rolling ball's loss of speed a round
    static constexpr double HorizontalAirFriction = -0.1;  // a ball in the air
    static constexpr double VerticalFriction = -0.4;       // gravity
    static constexpr double ControlDistance = 12;          // an opponent this near the ball holds it
    static constexpr double VerticalKickingDistance = 9;   // the ball can be kicked only below this height
    static constexpr double PlayerReturnToTarget = 6;      // a player this near his position is there
    static constexpr double CanShotDistance = 100;
    static constexpr double KeeperInBallRange = 9;
    static constexpr double KeeperMoveSpeed = 2.5;
};

}  // namespace soccerengine
