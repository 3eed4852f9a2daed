// The running activities, kept in the state beside the clubs, as every club sees the same ones.
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

const Services::Answer getActivitys("ActivityCenterService.getActivitys", [](Call& call) {
    return nlohmann::json{{"list", call.world.state().value("activities", nlohmann::json::array())}};
});

}  // namespace
}  // namespace sandbox
