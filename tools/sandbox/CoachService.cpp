// The club's coach in use; a club without one gets no `coach`.
#include "Services.h"

namespace sandbox {
namespace {

const Services::Answer getUsedCoach("CoachService.getUsedCoach", [](Call& call) {
    nlohmann::json reply = nlohmann::json::object();
    if (call.club().contains("coach")) {
        reply["coach"] = call.club()["coach"];
    }
    return reply;
});

}  // namespace
}  // namespace sandbox
