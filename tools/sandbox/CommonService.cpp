// Shared server data: the notices that the game shows when a session starts, and the store's coupon offers.
#include "Payments.h"
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

using nlohmann::json;

const Services::Answer getServerMessages("CommonService.getServerMessages", [](Call& call) {
    json msgs = json::array();
    for (auto notice : call.world.state()["notices"].value("server", json::array())) {
        notice["targetURL"] = call.world.absoluteUrl(notice.value("targetURL", ""));
        msgs.push_back(std::move(notice));
    }
    return json{{"msgs", std::move(msgs)}};
});

const Services::Answer getChargeConfigs("CommonService.getChargeConfigs", [](Call& call) {
    return json{{"chargeConfigs", Payments::chargeConfigs(call.world)}};
});

}  // namespace
}  // namespace sandbox
