// The running activities, kept in the state beside the clubs, as every club sees the same ones.
#include "Services.h"
#include "Unions.h"
#include "World.h"

#include <algorithm>

namespace sandbox {
namespace {

const Services::Answer getActivitys("ActivityCenterService.getActivitys", [](Call& call) {
    auto list = call.world.state().value("activities", nlohmann::json::array());
    // The union recharge event runs unless the state holds its own record of it.
    const bool unionCharge =
        std::any_of(list.begin(), list.end(), [](const nlohmann::json& a) { return a.value("id", 0) == 20; });
    if (!unionCharge) list.push_back(unionChargeActivity(call.world.now()));
    return nlohmann::json{{"list", list}};
});

}  // namespace
}  // namespace sandbox
