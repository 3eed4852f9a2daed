#include "Rewards.h"

#include "Services.h"
#include "World.h"

namespace sandbox {

using json = nlohmann::json;

namespace {

// What each level reached adds to the salary cap.
constexpr long long kSalaryCapPerLevel = 20;

json parseList(const std::string& text) {
    auto list = json::parse(text.empty() ? "[]" : text, nullptr, false);
    return list.is_array() ? list : json::array();
}

}  // namespace

json Rewards::fromTable(Call& call, long long rewardId) {
    for (const auto& row : call.world.tables().rows("t_reward")) {
        if (row.number("id", 0) != rewardId) continue;
        return {{"fp", row.number("fp", 2)},
                {"fk", row.number("fk", 3)},
                {"teamExp", row.number("teamExp", 4)},
                {"props", parseList(row.text("props", 7))}};
    }
    return json::object();
}

void Rewards::gainExperience(json& team, long long experience) {
    long long exp = team.value("exp", 0LL) + experience;
    long long grade = team.value("grade", 1LL);
    long long maxExp = team.value("maxExp", 100LL);
    long long cap = team.value("totalSalaryCap", 0LL);
    while (maxExp > 0 && exp >= maxExp) {
        exp -= maxExp;
        ++grade;
        maxExp = 100 * grade;
        cap += kSalaryCapPerLevel;
    }
    team["exp"] = exp;
    team["grade"] = grade;
    team["maxExp"] = maxExp;
    team["totalSalaryCap"] = cap;
}

void Rewards::grant(Call& call, const json& bundle) {
    auto& team = call.club()["team"];
    team["fp"] = team.value("fp", 0LL) + bundle.value("fp", 0LL);
    team["fk"] = team.value("fk", 0LL) + bundle.value("fk", 0LL);
    gainExperience(team, bundle.value("teamExp", 0LL));

    json changedProps = json::array();
    auto& props = call.club()["props"];
    if (!props.is_array()) props = json::array();
    for (const auto& p : bundle.value("props", json::array())) {
        auto id = p.value("id", 0LL);
        auto count = p.value("count", 0LL);
        if (id <= 0 || count <= 0) continue;
        auto it = std::find_if(props.begin(), props.end(),
                               [&](const json& own) { return own.value("propId", own.value("id", 0LL)) == id; });
        int updateType = 3;
        if (it == props.end()) {
            props.push_back({{"id", id}, {"propId", id}, {"teamId", team["teamId"]}, {"count", 0}});
            it = props.end() - 1;
            updateType = 1;
        }
        (*it)["count"] = it->value("count", 0LL) + count;
        changedProps.push_back(
            {{"propId", id}, {"teamId", team["teamId"]}, {"count", (*it)["count"]}, {"updateType", updateType}});
    }
    call.world.changed();
    json update = {{"teamUpdateInfo",
                    {{"fp", team["fp"]},
                     {"fk", team["fk"]},
                     {"exp", team["exp"]},
                     {"grade", team["grade"]},
                     {"maxExp", team["maxExp"]},
                     {"totalSalaryCap", team["totalSalaryCap"]}}}};
    if (!changedProps.empty()) update["userProps"] = changedProps;
    call.push("PushService.updateInfo", update);
}

}  // namespace sandbox
