// Which sound a match event makes. Some events also start a second, numbered sound of their own.
#pragma once

#include <optional>
#include <string>

namespace dugout {

class SoundConfig {
public:
    static constexpr const char* FORMATION_INTRODUCTION = "gorsemoor-formation-introduction";
    static constexpr const char* GAME_OVER_REFEREE_WHISTLE = "gorsemoor-game-over-referee-whistle";
    static constexpr const char* SHOT_WITHOUT_GOAL = "gorsemoor-shot-without-goal";
    static constexpr const char* SCORED_AUDIENCE_CHEER = "gorsemoor-scored-audience-cheer";
    static constexpr const char* LONG_PASS = "gorsemoor-long-pass";
    static constexpr const char* FOUL_WHISTLE = "gorsemoor-foul-whistle";
    static constexpr const char* GAME_PLAYING_BGM = "gorsemoor-game-playing-bgm";
    static constexpr const char* GAME_OVER_BGM = "gorsemoor-game-over-bgm";
    static constexpr const char* PLAY_FREE_CORNER_WHISTLE = "gorsemoor-play-free-corner-whistle";
    static constexpr const char* PLAY_LONG_CORNER_WHISTLE = "gorsemoor-play-long-corner-whistle";
    static constexpr const char* BALL_LOSE = "soccer_game_ball_lose";
    static constexpr const char* BALL_UPGAMEOVER = "soccer_game_ball_upgameover";
    static constexpr const char* BALL_GAMESTART = "soccer_game_ball_gamestart";
    static constexpr const char* SHORT_PASS = "gorsemoor-short-pass";

    // The event's sound, or nothing. For a short pass, a kick-off and a missed shoot-out kick it plays
    // the event's extra sound itself before it answers.
    static std::optional<std::string> getSoundName(int eventId);
};

}  // namespace dugout
