/*
 * Counts each requested name before handing it to one replaceable player function; the tally and
 * the player are function-local statics that last for the whole run.
 */
#include "game/uiComponent/UiSound.h"

namespace dugout {
namespace {
std::function<void(const std::string&)>& player() {
    static std::function<void(const std::string&)> p;
    return p;
}
std::map<std::string, int>& counts() {
    static std::map<std::string, int> c;
    return c;
}
}  // namespace

void UiSound::play(const std::string& name) {
    ++counts()[name];
    if (player()) player()(name);
}

void UiSound::setPlayer(std::function<void(const std::string&)> p) {
    player() = std::move(p);
}

int UiSound::playedCount(const std::string& name) {
    // Looking up with find adds no zero entry for a name that was never played.
    auto it = counts().find(name);
    return it == counts().end() ? 0 : it->second;
}

void UiSound::resetCounts() {
    counts().clear();
}

}  // namespace dugout
