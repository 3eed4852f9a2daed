// The union match's season: whether it runs for the club's union.
#include "Services.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

const Services::Answer isOpen("BattleUnionService.isOpen", [](Call& call) {
    return json{{"isOpen", call.club()["team"].value("unionId", 0LL) > 0}};
});

}  // namespace
}  // namespace sandbox
