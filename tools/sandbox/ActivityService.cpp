// The switches of the timed activities, kept in the state beside the clubs, as every club sees the
// same ones; and the redemption of gift codes, whose rewards go to the club's gift centre.
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

// The codes every sandbox starts with; a test may put others under "giftCodes" in the state.
json defaultCodes() {
    return {{"DUGOUT-WELCOME",
             {{"name", "新手兑换礼包"},
              {"description", "兑换码奖励：金币与点券，助你起步。"},
              {"reward", {{"fp", 30000}, {"fk", 50}}}}},
            {"DUGOUT-LEGEND",
             {{"name", "传奇兑换礼包"}, {"description", "兑换码奖励：大量金币。"}, {"reward", {{"fp", 100000}}}}}};
}

const Services::Answer queryActivityConfigs("ActivityService.queryActivityConfigs", [](Call& call) {
    return nlohmann::json{{"list", call.world.state().value("activityConfigs", nlohmann::json::array())}};
});

const Services::Answer getCodeGift("ActivityService.getCodeGift", [](Call& call) {
    auto& state = call.world.state();
    if (!state.contains("giftCodes")) state["giftCodes"] = defaultCodes();
    const std::string code = call.text("cdKey");
    const auto& codes = state["giftCodes"];
    if (!codes.contains(code)) throw ServiceError{1100008, "no such code"};
    auto& club = call.club();
    auto& used = club["codesUsed"];
    if (!used.is_array()) used = json::array();
    if (std::find(used.begin(), used.end(), json(code)) != used.end()) throw ServiceError{1100009, "code used"};
    used.push_back(code);
    const auto& gift = codes[code];
    auto& packs = club["giftPackage"];
    if (!packs.is_array()) packs = json::array();
    long long id = 910000;
    for (const auto& p : packs) id = std::max(id, p.value("id", 0LL) + 1);
    json pack = {{"id", id},
                 {"type", -1},
                 {"name", gift.value("name", "兑换礼包")},
                 {"description", gift.value("description", "")},
                 {"reward", gift.value("reward", json::object())},
                 {"iconIndex", 192},
                 {"limitGrade", 0},
                 {"limitCodeId", 0},
                 {"limitCodeName", code},
                 {"rewardId", 0},
                 {"daily", false},
                 {"limitValue", 0}};
    packs.push_back(pack);
    call.world.changed();
    call.push("TeamService.giftPackageUpdated", pack);
    return json{{"result", 0}};
});

}  // namespace
}  // namespace sandbox
