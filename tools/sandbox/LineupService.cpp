// The club's lineups.
#include "Services.h"

namespace sandbox {
namespace {

const Services::Answer getLineups("LineupService.getLineups", [](Call& call) { return call.clubList("lineups"); });

}  // namespace
}  // namespace sandbox
