// The European club tower: the floor the club stands on and its best, as a won floor leaves them.
#include "Services.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

const Services::Answer getTeamEuropeClubStat("EuropeClubService.getTeamEuropeClubStat", [](Call& call) {
    const auto& club = call.club();
    const json tower = club.value("tower", json::object());
    return json{{"teamEuropeClubStat",
                 {{"currentLayer", tower.value("currentLayer", 1)},
                  {"highestLayer", tower.value("highestLayer", 0)},
                  {"refreshTimes", tower.value("refreshTimes", 0)},
                  {"buyTimesFlag", tower.value("buyTimesFlag", 0)}}}};
});

}  // namespace
}  // namespace sandbox
