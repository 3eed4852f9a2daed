// The lineups of the world-cup computer teams, under "id_" and the team id.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/gameConfigData/BaseCofObj.h"
#include "game/modules/DataModules/WCTeamLineup.h"

namespace dugout {

class WCLineupCofObj : public BaseCofObj {
public:
    WCLineupCofObj() { fileName = "t_lineup"; }

    static inline std::map<std::string, std::shared_ptr<WCTeamLineup>> datas;

    static std::shared_ptr<WCTeamLineup> getLineup(int teamId);

    void recevie(const TableRow& row) override;

protected:
    // A table read again replaces the lineups of the last reading.
    void beginFile() override { datas.clear(); }
};

}  // namespace dugout
