// The club logos: the table and, as its rows, one logo rule each (id, picture, name and tip text).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/gameConfigData/BaseCofObj.h"

namespace dugout {

class TeamLogoCofObj : public BaseCofObj {
public:
    TeamLogoCofObj() { fileName = "t_logo_rule"; }

    int id = 0;
    int logoId = 0;  // picture "t_" + logoId
    std::string logoName;
    std::string discreption;

    static inline std::map<int, std::shared_ptr<TeamLogoCofObj>> dataHash;

    static std::shared_ptr<TeamLogoCofObj> getTeamLogoCofObjById(int id);
    static std::shared_ptr<TeamLogoCofObj> getTeamLogoCofObjByLogoId(int logoId);
    static std::vector<int> getLogoIds();

    // Whether the club owns this logo: its rule id (not its picture id) is among the owned logos.
    bool isCanUse(const std::vector<int>& ownedLogoIds) const;

    void recevie(const TableRow& row) override;
};

}  // namespace dugout
