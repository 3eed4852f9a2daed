// A club's coach as the match input may carry it. The match keeps it with the side and never reads it.
#pragma once

#include <cstdint>
#include <vector>

namespace soccerengine::domain {

struct Coach {
    static constexpr int COACH_1 = 1;
    static constexpr int COACH_2 = 2;
    static constexpr int COACH_3 = 3;
    static constexpr int COACH_4 = 4;
    static constexpr int COACH_5 = 5;
    static constexpr int COACH_6 = 6;
    static constexpr int STATUS_UNUSED = 0;
    static constexpr int STATUS_IN_USE = 1;
    static constexpr int STATUS_UNSIGNED = 2;
    static constexpr int BOOST_MODE_FK = 1;
    static constexpr int BOOST_MODE_FP = 2;
    static constexpr int BOOST_MAX_TIMES_BY_FK = 100;
    static constexpr int BOOST_MAX_TIMES_BY_FP = 10;
    static constexpr std::int64_t BOOST_TIME = 1800000;  // milliseconds
    static constexpr int MAX_GRADE = 7;

    int teamId = 0;
    int coachId = 0;
    int status = 0;
    int grade = 0;
    int attack = 0;
    int organize = 0;
    int defend = 0;
    int exp = 0;
    int morale = 0;
    int maxFpBoost = 0;
    int maxFkBoost = 0;
    std::int64_t lastBoostTime = 0;  // milliseconds since the epoch
    int boostRate = 0;
    std::vector<int> taskStatus;
    int maxExp = 0;
};

}  // namespace soccerengine::domain
