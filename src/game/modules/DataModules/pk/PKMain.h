// A match before play, as the server describes it: its kind and the two clubs, the user's at home.
#pragma once

#include <string>

#include "game/modules/DataModules/pk/PKClub.h"
#include "platform/data/Value.h"

namespace dugout {

class PKMain {
public:
    // The kinds of match; 10 and 12 are not used.
    static constexpr int GAME_TYPE_CIRCUIT = 1;
    static constexpr int GAME_TYPE_XHFB = 2;
    static constexpr int GAME_TYPE_JJS = 3;
    static constexpr int GAME_TYPE_HYTZS = 4;
    static constexpr int GAME_TYPE_XLS = 5;
    static constexpr int GAME_TYPE_JDTZ = 6;
    static constexpr int GAME_TYPE_QHDZ = 7;
    static constexpr int GAME_TYPE_REPLAY = 8;
    static constexpr int GAME_TYPE_DFZB = 9;
    static constexpr int GAME_TYPE_UNION_COMPK = 11;
    static constexpr int GAME_TYPE_WORLD_CUP = 13;
    static constexpr int GAME_TYPE_ALL_STAR = 14;
    static constexpr int GAME_TYPE_KUAFU_RANK = 15;
    static constexpr int GAME_TYPE_WORLD_BOSS = 16;
    static constexpr int GAME_TYPE_UNION_MATCH = 17;
    static constexpr int GAME_TYPE_EUROPEAN_CHANGLLEN = 18;

    int gameId = 0;
    int gameType = 0;
    int gameSeasonId = 0;
    int homeGoal = 0;
    int awayGoal = 0;
    PKClub homeClub;
    PKClub awayClub;
    std::string play;
    // The match may not end level: a draw at full time goes to a penalty shoot-out.
    bool knockout = false;

    static PKMain getData(const Value& obj);
    static void reset(PKMain& main, const Value& obj);
};

}  // namespace dugout
