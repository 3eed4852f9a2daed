// The loudspeaker and the union channel: what a club says goes out to every club logged in, its own
// connection included, as the game's chat does. A loudspeaker line spends one loudspeaker prop.
#include "Missions.h"
#include "Services.h"
#include "World.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr long long kLoudspeaker = 116;
constexpr int kNoLoudspeaker = 1500009;  // 活动道具不足: no loudspeaker held
constexpr int kLoudspeakerChannel = 5, kUnionChannel = 3;

// Both channels send this same shape, filled from the sender's club and not from the request, so a
// caller chooses only the text. The time is the world clock's.
nlohmann::json line(Call& call, int channel, const std::string& content) {
    const auto& team = call.club()["team"];
    return {{"channel", channel},
            {"content", content},
            {"userTeamId", team.value("teamId", 0LL)},
            {"userTeamLogoId", team.value("logoId", 0LL)},
            {"userTeamFigureURL", team.value("figureurl", std::string())},
            {"userTeamName", team.value("teamName", std::string())},
            {"sendTime", call.world.now()}};
}

const Services::Answer loundSpeak("ChatService.loundSpeak", [](Call& call) {
    auto& club = call.club();
    auto& props = club["props"];
    // Anything but an array becomes an empty one, so the search below finds nothing and the call
    // ends in the usual refusal.
    if (!props.is_array()) props = nlohmann::json::array();
    // A prop is known by propId, or by id when it has none. Asking for a count above 0 skips a
    // used-up entry and lets a later one pay.
    auto it = std::find_if(props.begin(), props.end(), [](const nlohmann::json& p) {
        return p.value("propId", p.value("id", 0LL)) == kLoudspeaker && p.value("count", 0LL) > 0;
    });
    if (it == props.end()) throw ServiceError{kNoLoudspeaker, "no loudspeaker"};
    (*it)["count"] = it->value("count", 0LL) - 1;
    call.world.changed();
    // Sent after the deduction, so the count is what remains: 5 held goes out as 4. A used-up prop
    // stays in the list with 0.
    call.push("PushService.updateInfo", {{"userProps", nlohmann::json::array({{{"propId", kLoudspeaker},
                                                                               {"teamId", club["team"]["teamId"]},
                                                                               {"count", (*it)["count"]},
                                                                               {"updateType", 3}}})}});
    // Reached only once the prop is paid for, so a refused line advances no mission.
    Missions::advance(call, kLoudspeakerProperty);
    call.broadcast("ChatService.chat", line(call, kLoudspeakerChannel, call.text("content")));
    return nlohmann::json::object();
});

// Costs nothing, but needs a union. The text comes from "msg", where the loudspeaker reads
// "content".
const Services::Answer chatLeague("ChatService.chatLeague", [](Call& call) {
    if (call.club()["team"].value("unionId", 0LL) <= 0) throw ServiceError{600017, "not in a union"};
    call.broadcast("ChatService.leagueChat", line(call, kUnionChannel, call.text("msg")));
    return nlohmann::json::object();
});

}  // namespace
}  // namespace sandbox
