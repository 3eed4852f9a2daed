/*
 * Fills the static logo map from table rows and answers lookups by rule id or by picture id.
 */
#include "game/gameConfigData/TeamLogoCofObj.h"

#include <algorithm>

namespace dugout {

std::shared_ptr<TeamLogoCofObj> TeamLogoCofObj::getTeamLogoCofObjById(int id) {
    auto it = dataHash.find(id);
    return it == dataHash.end() ? nullptr : it->second;
}

std::shared_ptr<TeamLogoCofObj> TeamLogoCofObj::getTeamLogoCofObjByLogoId(int logoId) {
    // Scans in ascending rule id, so if two rules share a picture, the lower rule id wins.
    for (const auto& [key, logo] : dataHash) {
        if (logo->logoId == logoId) return logo;
    }
    return nullptr;
}

std::vector<int> TeamLogoCofObj::getLogoIds() {
    std::vector<int> ids;
    // The ids come in rule id order, not sorted by picture, and a picture shared by two rules
    // appears twice.
    for (const auto& [key, logo] : dataHash) ids.push_back(logo->logoId);
    return ids;
}

bool TeamLogoCofObj::isCanUse(const std::vector<int>& ownedLogoIds) const {
    return std::find(ownedLogoIds.begin(), ownedLogoIds.end(), id) != ownedLogoIds.end();
}

void TeamLogoCofObj::recevie(const TableRow& row) {
    auto logo = std::make_shared<TeamLogoCofObj>();
    logo->id = row.intAt(0);
    logo->logoId = row.intAt(1);
    logo->logoName = row.textAt(3);
    logo->discreption = row.textAt(4);
    dataHash[logo->id] = std::move(logo);
}

}  // namespace dugout
