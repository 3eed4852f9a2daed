// What happened in a round, for the match presentation: one record per pitch, reset at the start of every
// round and written by whoever does something worth showing. The last write of a field wins.
#pragma once

namespace soccerengine {

// Holds what happened in a round as plain numbers: an id from the constants below, a sending and a
// receiving party with club, player and order, and num1. A round begins with reset; whoever acts
// then fills in the record, and a reader has to take it before the next reset. Nothing is queued
// or checked, so two happenings in one round can leave a mix of fields from both.
class SoccerEvent {
public:
    // No constant is 0, so an eventId of 0 after reset means that no event has been recorded yet.
    // The numbering is not continuous: 5, 16, 17 and 29 have no constant.
    static constexpr int EVENT_STEAL = 1;
    static constexpr int EVENT_SHORTPASS = 2;
    static constexpr int EVENT_LONGPASS = 3;
    static constexpr int EVENT_CLEARANCEKICK = 4;
    static constexpr int EVENT_LONGSHOOT = 6;
    static constexpr int EVENT_SHOOT = 7;
    static constexpr int EVENT_FOULBALL = 8;
    static constexpr int EVENT_FREEKICK = 9;
    static constexpr int EVENT_SCORE = 10;
    static constexpr int EVENT_FOUL = 11;
    static constexpr int EVENT_OFFSIDE = 12;
    static constexpr int EVENT_SPOTKICK = 13;
    static constexpr int EVENT_KICKCORNER = 14;
    static constexpr int EVENT_CHANGE_LINEUP = 15;
    static constexpr int EVENT_YELLOW_CARD = 18;
    static constexpr int EVENT_SECOND_HALF = 19;
    static constexpr int EVENT_GAME_OVER = 20;
    static constexpr int EVENT_OG_SCORE = 21;
    static constexpr int EVENT_KICK_OFF = 22;
    static constexpr int EVENT_KICK_GOAL_UPRIGHT = 23;
    static constexpr int EVENT_KICK_GOAL_BEAM = 24;
    static constexpr int EVENT_FREE_KICK_SCORE = 25;
    static constexpr int EVENT_PENALTY_SCORE = 26;
    static constexpr int EVENT_ENTER_EXTRA_ROUND = 27;
    static constexpr int EVENT_EXTRA_SECOND_HALF = 28;
    static constexpr int EVENT_PLAYER_PENALTY_SHOOT = 30;
    static constexpr int EVENT_PLAYER_PENALTY_SCORE = 31;
    static constexpr int EVENT_PLAYER_PENALTY_NO_SCORE = 32;
    static constexpr int EVENT_SAVE = 33;
    static constexpr int EVENT_HITOUT = 34;
    static constexpr int EVENT_DRIBBL = 35;
    static constexpr int EVENT_SECOND_KICK_OFF = 36;
    static constexpr int EVENT_CORNER = 37;
    static constexpr int EVENT_FREE_BALL = 38;
    static constexpr int EVENT_FREE_BALL_WAIT_PLAYER = 39;
    static constexpr int EVENT_PENALTY_WAIT_PLAYER = 40;
    static constexpr int EVENT_CORNER_BALL_WAIT_PLAYER = 41;

    // A new round: the id, sender, receiver and number clear; the clubs and orders carry over until written.
    void reset(int newRound) {
        // After an event sent by club 12, reset(57) leaves round 57 and eventId 0 but sendTeamId
        // still 12, so a reader must look at eventId before using the clubs and orders.
        round = newRound;
        eventId = 0;
        sender = 0;
        receiver = 0;
        num1 = 0;
    }

    int getRound() const { return round; }
    void setRound(int v) { round = v; }
    int getEventId() const { return eventId; }
    void setEventId(int v) { eventId = v; }
    int getSendTeamId() const { return sendTeamId; }
    void setSendTeamId(int v) { sendTeamId = v; }
    int getSender() const { return sender; }
    void setSender(int v) { sender = v; }
    int getSenderOrder() const { return senderOrder; }
    void setSenderOrder(int v) { senderOrder = v; }
    int getReceiverTeamId() const { return receiverTeamId; }
    void setReceiverTeamId(int v) { receiverTeamId = v; }
    int getReceiver() const { return receiver; }
    void setReceiver(int v) { receiver = v; }
    int getReceiverOrder() const { return receiverOrder; }
    void setReceiverOrder(int v) { receiverOrder = v; }
    int getNum1() const { return num1; }
    void setNum1(int v) { num1 = v; }

    // The fields can be written directly as well as through the setters, which store whatever they
    // get; a check added to a setter would not cover direct writes.
    int round = 0;
    int eventId = 0;
    int sendTeamId = 0;
    int sender = 0;
    int senderOrder = 0;
    int receiverTeamId = 0;
    int receiver = 0;
    int receiverOrder = 0;
    int num1 = 0;
};

}  // namespace soccerengine
