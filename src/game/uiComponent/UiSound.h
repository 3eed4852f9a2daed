// The sound effects that widgets play ("button_sound" on a press). The sound manager plugs its player in
// at start-up; until then, and in tests, the names are only counted, so a press is never held up by audio.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace dugout {

class UiSound {
public:
    static void play(const std::string& name);
    // The player that really plays a named effect; empty leaves sounds silent.
    static void setPlayer(std::function<void(const std::string&)> player);
    // How often each name was asked for since the last reset.
    static int playedCount(const std::string& name);
    static void resetCounts();
};

}  // namespace dugout
