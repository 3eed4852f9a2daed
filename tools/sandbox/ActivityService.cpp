// The switches of the timed activities, kept in the state beside the clubs, as every club sees the
// same ones.
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

const Services::Answer queryActivityConfigs("ActivityService.queryActivityConfigs", [](Call& call) {
    return nlohmann::json{{"list", call.world.state().value("activityConfigs", nlohmann::json::array())}};
});

}  // namespace
}  // namespace sandbox
