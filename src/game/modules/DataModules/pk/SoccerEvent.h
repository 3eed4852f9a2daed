// One match event as the server describes it. The engine has its own event record; this one only
// carries what a message holds.
#pragma once

#include "platform/data/Value.h"
#include "soccerengine/main/SoccerEvent.h"

namespace dugout::pk {

// A plain record in namespace dugout::pk, separate from the engine's class of the same name. Its
// constants are taken from the engine at compile time, so a changed engine value is picked up by
// rebuilding, and a constant removed there stops this header from compiling.
class SoccerEvent {
public:
    // The event ids are the engine's.
    static constexpr int EVENT_STEAL = soccerengine::SoccerEvent::EVENT_STEAL;
    // The soccerengine qualifier is required: inside this class a bare SoccerEvent means the class
    // itself.
    static constexpr int EVENT_SHORTPASS = soccerengine::SoccerEvent::EVENT_SHORTPASS;
    static constexpr int EVENT_LONGPASS = soccerengine::SoccerEvent::EVENT_LONGPASS;
    static constexpr int EVENT_CLEARANCEKICK = soccerengine::SoccerEvent::EVENT_CLEARANCEKICK;
    static constexpr int EVENT_LONGSHOOT = soccerengine::SoccerEvent::EVENT_LONGSHOOT;
    static constexpr int EVENT_SHOOT = soccerengine::SoccerEvent::EVENT_SHOOT;
    static constexpr int EVENT_FOULBALL = soccerengine::SoccerEvent::EVENT_FOULBALL;
    static constexpr int EVENT_FREEKICK = soccerengine::SoccerEvent::EVENT_FREEKICK;
    // EVENT_SCORE is not the only score name: EVENT_OG_SCORE, EVENT_FREE_KICK_SCORE and
    // EVENT_PENALTY_SCORE stand beside it, so code that looks for goals has to consider each of
    // them.
    static constexpr int EVENT_SCORE = soccerengine::SoccerEvent::EVENT_SCORE;
    static constexpr int EVENT_FOUL = soccerengine::SoccerEvent::EVENT_FOUL;
    static constexpr int EVENT_OFFSIDE = soccerengine::SoccerEvent::EVENT_OFFSIDE;
    static constexpr int EVENT_SPOTKICK = soccerengine::SoccerEvent::EVENT_SPOTKICK;
    static constexpr int EVENT_KICKCORNER = soccerengine::SoccerEvent::EVENT_KICKCORNER;
    static constexpr int EVENT_CHANGE_LINEUP = soccerengine::SoccerEvent::EVENT_CHANGE_LINEUP;
    static constexpr int EVENT_YELLOW_CARD = soccerengine::SoccerEvent::EVENT_YELLOW_CARD;
    static constexpr int EVENT_SECOND_HALF = soccerengine::SoccerEvent::EVENT_SECOND_HALF;
    static constexpr int EVENT_GAME_OVER = soccerengine::SoccerEvent::EVENT_GAME_OVER;
    static constexpr int EVENT_OG_SCORE = soccerengine::SoccerEvent::EVENT_OG_SCORE;
    // Separate from EVENT_SECOND_KICK_OFF further down; a test for one name does not stand for the
    // other.
    static constexpr int EVENT_KICK_OFF = soccerengine::SoccerEvent::EVENT_KICK_OFF;
    static constexpr int EVENT_KICK_GOAL_UPRIGHT = soccerengine::SoccerEvent::EVENT_KICK_GOAL_UPRIGHT;
    static constexpr int EVENT_KICK_GOAL_BEAM = soccerengine::SoccerEvent::EVENT_KICK_GOAL_BEAM;
    static constexpr int EVENT_FREE_KICK_SCORE = soccerengine::SoccerEvent::EVENT_FREE_KICK_SCORE;
    static constexpr int EVENT_PENALTY_SCORE = soccerengine::SoccerEvent::EVENT_PENALTY_SCORE;
    static constexpr int EVENT_ENTER_EXTRA_ROUND = soccerengine::SoccerEvent::EVENT_ENTER_EXTRA_ROUND;
    static constexpr int EVENT_EXTRA_SECOND_HALF = soccerengine::SoccerEvent::EVENT_EXTRA_SECOND_HALF;
    static constexpr int EVENT_PLAYER_PENALTY_SHOOT = soccerengine::SoccerEvent::EVENT_PLAYER_PENALTY_SHOOT;
    static constexpr int EVENT_PLAYER_PENALTY_SCORE = soccerengine::SoccerEvent::EVENT_PLAYER_PENALTY_SCORE;
    static constexpr int EVENT_PLAYER_PENALTY_NO_SCORE = soccerengine::SoccerEvent::EVENT_PLAYER_PENALTY_NO_SCORE;
    static constexpr int EVENT_SAVE = soccerengine::SoccerEvent::EVENT_SAVE;
    static constexpr int EVENT_HITOUT = soccerengine::SoccerEvent::EVENT_HITOUT;
    static constexpr int EVENT_DRIBBL = soccerengine::SoccerEvent::EVENT_DRIBBL;
    static constexpr int EVENT_SECOND_KICK_OFF = soccerengine::SoccerEvent::EVENT_SECOND_KICK_OFF;
    static constexpr int EVENT_CORNER = soccerengine::SoccerEvent::EVENT_CORNER;
    static constexpr int EVENT_FREE_BALL = soccerengine::SoccerEvent::EVENT_FREE_BALL;

    int round = 0;
    // Held as a plain int, so an id that matches none of the constants above is kept as it came.
    // Code that switches on it needs a default case.
    int eventId = 0;
    // Each player number is paired with a team id of its own, sendTeamId with sender and
    // receiverTeamId with receiver, so the two ends of an event need not belong to the same club.
    int sendTeamId = 0;
    int sender = 0;
    int receiverTeamId = 0;
    int receiver = 0;
    // Carried as sent; nothing in this class interprets it.
    int num1 = 0;

    static SoccerEvent getData(const Value& obj);
    // Assigns all seven fields, so an event object can be reused without values left over from the
    // one before.
    static void reset(SoccerEvent& event, const Value& obj);
};

}  // namespace dugout::pk
