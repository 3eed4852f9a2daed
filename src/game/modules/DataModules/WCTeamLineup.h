// The lineup type and grade of a world-cup computer team.
#pragma once

namespace dugout {

struct WCTeamLineup {
    int teamId = 0;
    int type = 0;
    int grade = 0;
};

}  // namespace dugout
