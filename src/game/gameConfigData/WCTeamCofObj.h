// The national teams of the world-cup challenge, in file order, with the two teams that the screens give
// a fixed role.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/gameConfigData/BaseCofObj.h"
#include "game/modules/DataModules/WCTeamInfo.h"

namespace dugout {

class WCTeamCofObj : public BaseCofObj {
public:
    static constexpr int chinaId = 382;
    static constexpr int glbyId = 358;

    WCTeamCofObj();

    static inline std::vector<std::shared_ptr<WCTeamInfo>> datas;
    static inline std::shared_ptr<WCTeamInfo> china;
    static inline std::shared_ptr<WCTeamInfo> glby;

    static std::shared_ptr<WCTeamInfo> getTeamByID(int id);
    static std::shared_ptr<WCTeamInfo> getTeamByName(std::string_view name);
    static std::shared_ptr<WCTeamInfo> getTeamByTeamId(int teamId);

    void recevie(const TableRow& row) override;

protected:
    void beginFile() override;
};

}  // namespace dugout
