/*
 * Reads the national teams into a static list and finds them by row id, name or team id. The three
 * lookups share one linear search over file order, so the first match wins and no match gives
 * null.
 */
#include "game/gameConfigData/WCTeamCofObj.h"

namespace dugout {

namespace {
template <class Pred>
std::shared_ptr<WCTeamInfo> findFirst(Pred pred) {
    for (const auto& team : WCTeamCofObj::datas) {
        if (pred(*team)) return team;
    }
    return nullptr;
}
}  // namespace

WCTeamCofObj::WCTeamCofObj() {
    fileName = "t_world_cup_team_config";
    // The list is static, so constructing another instance empties it for all users.
    datas.clear();
}

void WCTeamCofObj::beginFile() {
    datas.clear();
}

std::shared_ptr<WCTeamInfo> WCTeamCofObj::getTeamByID(int id) {
    return findFirst([id](const WCTeamInfo& t) { return t.id == id; });
}

std::shared_ptr<WCTeamInfo> WCTeamCofObj::getTeamByName(std::string_view name) {
    return findFirst([name](const WCTeamInfo& t) { return t.name == name; });
}

std::shared_ptr<WCTeamInfo> WCTeamCofObj::getTeamByTeamId(int teamId) {
    return findFirst([teamId](const WCTeamInfo& t) { return t.teamId == teamId; });
}

void WCTeamCofObj::recevie(const TableRow& row) {
    auto t = std::make_shared<WCTeamInfo>();
    t->id = row.intAt(0);
    t->name = row.textAt(1);
    t->nameEn = row.textAt(2);
    t->teamId = row.intAt(3);
    t->award = {row.textAt(4), row.textAt(5), row.textAt(6), row.textAt(7)};
    t->difficulty = row.intAt(8);
    // "[101,102]": the brackets go, the rest is cut at commas; "[]" and "" give one empty text.
    std::string needed = row.textAt(9);
    // The first and last characters are dropped by position, without checking that they are
    // brackets.
    needed = needed.size() >= 2 ? needed.substr(1, needed.size() - 2) : "";
    std::size_t start = 0;
    while (true) {
        std::size_t comma = needed.find(',', start);
        // For "101,102" the first pass finds the comma at 3 and adds "101"; the second starts at
        // 4, finds none, adds "102" and ends.
        t->needPIds.push_back(needed.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    t->buyMoney = row.intAt(10);
    t->group = row.textAt(11);
    t->type = row.intAt(12);
    // This must come before the push_back below, which moves t away. The list and the role pointer
    // then share one object.
    if (t->teamId == chinaId)
        china = t;
    else if (t->teamId == glbyId)
        glby = t;
    datas.push_back(std::move(t));
}

}  // namespace dugout
