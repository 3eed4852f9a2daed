/*
 * Maps an event id to the name of its sound, and for ids 2, 22, 32 and 36 also starts a randomly
 * numbered second one.
 */
#include "game/modules/view/pk/SoundConfig.h"

#include "game/modules/view/pk/PKLinks.h"
#include "platform/core/Num.h"

namespace dugout {

namespace {
// name + a digit drawn from 0 to n - 1.
std::string numbered(const char* name, int n) {
    // With n = 4 a draw of 0.5 gives 2; the draw must stay below 1, or the digit would reach n.
    return name + std::to_string(toInt(PKLinks::get().random() * n));
}
}  // namespace

// Ask once per event: a second call would start the extra sound again.
std::optional<std::string> SoundConfig::getSoundName(int eventId) {
    auto& links = PKLinks::get();
    switch (eventId) {
        case 2: links.playSound(numbered(SHORT_PASS, 3)); return SHORT_PASS;
        case 3: return LONG_PASS;
        case 10:
        case 25:
        case 31: return numbered(SCORED_AUDIENCE_CHEER, 4);
        case 11: return FOUL_WHISTLE;
        case 19: return BALL_UPGAMEOVER;
        case 20: return GAME_OVER_REFEREE_WHISTLE;
        case 22:
        case 36: links.playSound(numbered(BALL_GAMESTART, 2)); return PLAY_FREE_CORNER_WHISTLE;
        case 23:
        case 24: return BALL_LOSE;
        case 32: links.playSound(numbered("soccer_shoot_lose", 2)); return SHOT_WITHOUT_GOAL;
        case 38: return PLAY_LONG_CORNER_WHISTLE;
        default: return std::nullopt;
    }
}

}  // namespace dugout
