// The fixtures of the world-cup calendar, in file order.
#pragma once

#include <memory>
#include <vector>

#include "game/gameConfigData/BaseCofObj.h"
#include "game/modules/DataModules/WCCalendar.h"

namespace dugout {

class WCCalendarCofObj : public BaseCofObj {
public:
    WCCalendarCofObj();

    // The fixtures of a team, by date. Sorts the whole calendar as it goes.
    static std::vector<std::shared_ptr<WCCalendar>> getCalendar(int teamId);
    static std::shared_ptr<WCCalendar> getCalendarById(int id);
    static const std::vector<std::shared_ptr<WCCalendar>>& all() { return calendars; }

    void recevie(const TableRow& row) override;

    // The whole calendar, as the table's other classes keep theirs.
    static inline std::vector<std::shared_ptr<WCCalendar>> calendars;

protected:
    void beginFile() override;
};

}  // namespace dugout
