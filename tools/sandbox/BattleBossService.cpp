// The world boss: whether it is out. It appears every evening from eight to nine, server time, unless a
// test has set "worldBossOpen" in the state.
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

const Services::Answer isOpen("BattleBossService.isOpen", [](Call& call) {
    const auto& state = call.world.state();
    if (state.contains("worldBossOpen")) return nlohmann::json{{"isOpen", state["worldBossOpen"].get<bool>()}};
    const auto hour = (call.world.now() / 3600000 + 8) % 24;  // the servers keep China's time
    return nlohmann::json{{"isOpen", hour == 20}};
});

}  // namespace
}  // namespace sandbox
