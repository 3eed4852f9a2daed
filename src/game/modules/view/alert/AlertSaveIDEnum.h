// The reminder ids that give a message box its do-not-remind box. Features that share a number share
// the player's choice.
#pragma once

namespace dugout::AlertSaveIDEnum {

inline constexpr int PRATICE_FINSH = 1;
inline constexpr int PRATICE_FULLTIMES = 2;
inline constexpr int FAN_FINSH = 3;
inline constexpr int FAN_FULLTIMES = 4;
inline constexpr int ARENA_FULLTIMES = 5;
inline constexpr int ARENA_RESETTEAM = 6;
inline constexpr int ARENA_DOUBLEJIFEN = 7;
inline constexpr int FPCHANGE_NEEDFP = 8;
inline constexpr int FPCHANGE_NEEDPOINTS = 9;
inline constexpr int CLEARCOOLTIME = 10;
inline constexpr int SPECIALMAKE = 11;
inline constexpr int SEARCH_REFRENS_START = 12;
inline constexpr int GETFP = 13;
inline constexpr int FB_PKTIMES_FULL = 14;
inline constexpr int DFZB_PKTIMES_FULL = 15;
inline constexpr int JUMP_UNION = 16;
inline constexpr int REFLUSH_FRIEND = 17;
inline constexpr int QUICKFINISH_TRAINING = 18;
inline constexpr int KUAFU_BISAI = 19;

}  // namespace dugout::AlertSaveIDEnum
