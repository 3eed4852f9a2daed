// One entry of a side's lineup: which player stands at which order.
#pragma once

namespace soccerengine::domain {

// Ties a player id to an order and an out-or-not state, as a plain value that can be copied and
// compared.
class PKLineupPlayer {
public:
    static constexpr int STATE_NOT_OUT = 0;
    static constexpr int STATE_GO_OUT = 1;

    PKLineupPlayer() = default;
    // The state is not a parameter: a new entry starts as STATE_NOT_OUT.
    PKLineupPlayer(int playerId, int order) : playerId_(playerId), order_(order) {}

    int getPlayerId() const { return playerId_; }
    void setPlayerId(int id) { playerId_ = id; }
    int getOrder() const { return order_; }
    void setOrder(int order) { order_ = order; }
    int getState() const { return state_; }
    void setState(int state) { state_ = state; }

    // Compares state too, so the same player at the same order differs once his state changes.
    bool operator==(const PKLineupPlayer&) const = default;

private:
    int playerId_ = 0;
    int order_ = 0;
    int state_ = STATE_NOT_OUT;
};

}  // namespace soccerengine::domain
