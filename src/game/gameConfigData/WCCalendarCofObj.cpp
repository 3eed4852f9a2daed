#include "game/gameConfigData/WCCalendarCofObj.h"

#include <algorithm>
#include <string>

#include "game/utils/DateUtil.h"

namespace dugout {

WCCalendarCofObj::WCCalendarCofObj() {
    fileName = "t_world_cup_time_table";
    calendars.clear();
}

void WCCalendarCofObj::beginFile() {
    calendars.clear();
}

std::vector<std::shared_ptr<WCCalendar>> WCCalendarCofObj::getCalendar(int teamId) {
    // Compared as text: the same order as by number for the 13-digit times of this century.
    std::stable_sort(calendars.begin(), calendars.end(),
                     [](const auto& a, const auto& b) { return std::to_string(a->time) < std::to_string(b->time); });
    std::vector<std::shared_ptr<WCCalendar>> out;
    for (const auto& c : calendars) {
        if (c->team1 == teamId || c->team2 == teamId) out.push_back(c);
    }
    return out;
}

std::shared_ptr<WCCalendar> WCCalendarCofObj::getCalendarById(int id) {
    for (const auto& c : calendars) {
        if (c->id == id) return c;
    }
    return nullptr;
}

void WCCalendarCofObj::recevie(const TableRow& row) {
    auto c = std::make_shared<WCCalendar>();
    c->id = row.intAt(0);
    // "year/month/day", the month counted from 0. The fixture stands at local noon, so that its UTC form,
    // which the fixture items show, falls on the same calendar day.
    std::string date = row.textAt(1);
    int parts[3] = {1970, 0, 1};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        std::size_t slash = date.find('/', start);
        parts[i] =
            TableRow::toWhole(date.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    c->time = DateUtil::localMillis(parts[0], parts[1] + 1, parts[2], 12);
    c->team1 = row.intAt(3);
    c->team2 = row.intAt(4);
    calendars.push_back(std::move(c));
}

}  // namespace dugout
