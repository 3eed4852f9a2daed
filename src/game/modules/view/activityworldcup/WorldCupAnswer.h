// The records of the live-match quiz: the featured match, one of its questions, and one ranking row.
#pragma once

#include <cstdint>
#include <string>

#include "platform/data/Value.h"

namespace dugout {

struct WorldCupAnswer {
    static constexpr int STATUS_READY = 0, STATUS_OPEN = 1, STATUS_PAUSE = 2, STATUS_OVER = 3;

    int id = 0;
    int homeId = 0;
    int awayId = 0;
    std::int64_t startTime = 0;  // milliseconds since 1970
    int status = STATUS_READY;

    static WorldCupAnswer getData(const Value& obj);
    static WorldCupAnswer& resetData(WorldCupAnswer& record, const Value& obj);
};

struct QuestionBank {
    static constexpr int ANSWER_UNKNOW = 1, ANSWER_YES = 2, ANSWER_NO = 3;

    int answerId = 0;
    int questionId = 0;  // grows with the question's place in the match
    std::string content;
    int answer = ANSWER_UNKNOW;
    std::int64_t createTime = 0, updateTime = 0;

    static QuestionBank getData(const Value& obj);
    static QuestionBank& resetData(QuestionBank& record, const Value& obj);
};

struct TeamWorldCupAnswer {
    int teamId = 0;
    int answerId = 0;
    int rank = 0;  // 0 marks the club's own row
    int rightTimes = 0;
    int continuousTimes = 0;
    int rewardNum = 0;
    std::string teamName;

    static TeamWorldCupAnswer getdata(const Value& obj);
    static TeamWorldCupAnswer& resetData(TeamWorldCupAnswer& record, const Value& obj);
};

}  // namespace dugout
