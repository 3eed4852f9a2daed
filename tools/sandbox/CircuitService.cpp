// The career: the club's stage records and its first clears.
#include "Services.h"

namespace sandbox {
namespace {

const Services::Answer queryCircuitData("CircuitService.queryCircuitData", [](Call& call) {
    auto reply = call.clubList("circuits");
    reply["firstlist"] = call.club().value("firstCircuits", nlohmann::json::array());
    return reply;
});

}  // namespace
}  // namespace sandbox
