// The club's missions.
#include "Services.h"

namespace sandbox {
namespace {

const Services::Answer queryTeamMissions("MissionService.queryTeamMissions",
                                         [](Call& call) { return call.clubList("missions"); });

}  // namespace
}  // namespace sandbox
