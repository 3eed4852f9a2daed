// The winners quiz's rules and requests: the held game with its eight teams, the three places the player
// fills from them, the stake on those places, the bet history and the claims. The game and the pool come
// from the server; a stake is checked here before it is sent.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/BaseManager.h"
#include "platform/data/Value.h"

namespace dugout {

class WorldCupContestQuizManager : public BaseManager {
public:
    static constexpr std::string_view GUESS_INFO = "GUESSINFO";
    static constexpr std::string_view POOL_PUSH_NUM = "POOLPUSHNUM";
    static constexpr std::string_view PUSH_NATIONAL_DATA = "PUSHNATIONALDATA";
    static constexpr std::string_view QUIZ_HIST_LIST = "QUIZHISTLIST";
    static constexpr int kTeams = 8;
    static constexpr int STATE_RUNNING = 1, STATE_ENDED = 2;

    // The places: index into the eight teams, -1 while empty.
    int _Fir = -1, _Sec = -1, _Thi = -1;
    // The place the picker fills: 1 first, 2 second, 3 third; -1 none.
    int _winSelect = -1;
    // The last game received; null when there is none.
    Value _gam;

    // A logout forgets the places and the game.
    void destroy() override;
    // Empties the three places and the picker's place.
    void clearPlaces();

    // The game's teams, split from its texts; a game whose lists do not hold eight teams each has none.
    static std::vector<std::string> split(const std::string& text);
    static bool hasEightTeams(const Value& gam);
    std::vector<std::string> teamIds() const;
    std::vector<std::string> teamNames() const;
    bool holdsGame() const;

    // The place (1-3) a team index stands in, or 0.
    int placeOf(int team) const;
    int& place(int p);
    // Stores the picker's choice in the place being filled.
    void choose(int team);

    // Loads the game and the pool.
    void sendWorldCupGuessInfo();
    // Stakes num units on the three places; false when a check stops it before sending.
    bool sendAddGuessWorldCupInfo(int num);
    void sendShowGuessWorldCupHistory();
    void sendGetAward(const Value& betId, int num);

    // The stake bar's top: the larger of 99 and a tenth of the coupons.
    static int stakeLimit(std::int64_t coupons);
    // The countdown text: hours (two digits at least), minutes, seconds; "00:00:00" once closed.
    static std::string countdown(std::int64_t endMs, std::int64_t nowMs, bool ended);
    // Whether a history row of a bet shows the claim button: only for a settled game, a bet unclaimed.
    bool offersClaim(int awardState) const;

private:
    void onInfo(const Value& reply);
    void onStaked(const Value& reply);
    void onHistory(const Value& reply);
    void onAward(const Value& reply);
    int claimNum_ = 0;
};

}  // namespace dugout
