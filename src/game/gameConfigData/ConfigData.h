// One setting that the server sent at team login: its id and its parsed JSON value.
#pragma once

#include "platform/data/Value.h"

namespace dugout {

// One setting as ConfigCofObj stores it, with the constants naming ids that its accessors pass to
// get(); some other ids, such as 38, are written there as plain numbers. The map's operator[]
// creates an empty entry before the parsed one is assigned to it, so the struct must stay
// default-constructible, which the member defaults provide for.
struct ConfigData {
    static constexpr int TRANFER_PRICE = 16;
    static constexpr int PLAYER_SKILL_POINT_INGO = 18;
    static constexpr int BUY_SALARYCAP = 24;
    static constexpr int PEAKHEGEMONY_EXPEND = 27;
    static constexpr int ARENA_EXPEND = 28;
    static constexpr int JUMP_PK = 30;
    static constexpr int WIPE_OUT = 37;
    static constexpr int COPE_PLAYER = 39;
    static constexpr int COPE_CHIP = 40;
    static constexpr int EXCLUSIVE_RATE = 44;
    static constexpr int GREEN_LEGEND_ROAD_CONFIG = 46;
    static constexpr int EUROPEAN_CLUB_CAHANLLEGE = 47;
    static constexpr int CIRCUIT_EXTEND = 1001;
    static constexpr int TEAM_LOGO = 1002;
    static constexpr int CIRCUIT_ECTYPE_PLAYER = 1003;
    static constexpr int IMAGE_URL = 1006;
    static constexpr int OPEN_EQUIPGRID = 1007;
    static constexpr int EQUIP_TIPS_INFO = 1007;
    static constexpr int SKILL_SHOOT_PROBABILITY = 1008;
    static constexpr int GAME_GUID_CONFIG = 2000;

    int id = 0;
    Value value;
};

}  // namespace dugout
