/*
 * Fills the World Cup quiz records from server objects by way of one field table per record type,
 * which pairs each key on the wire with a member. The getters start from a default record and pass
 * it to resetData, which lets the table do the assigning.
 */
#include "game/modules/view/activityworldcup/WorldCupAnswer.h"

#include "game/modules/DataModules/FieldTable.h"

namespace dugout {

namespace {
// The table is built on the first call and shared by all later ones. A member added to the record
// is not filled until it has a line here.
const FieldTable<WorldCupAnswer>& matchFields() {
    static const FieldTable<WorldCupAnswer> table = {
        {"id", &WorldCupAnswer::id},         {"homeId", &WorldCupAnswer::homeId},
        {"awayId", &WorldCupAnswer::awayId}, {"startTime", &WorldCupAnswer::startTime},
        {"status", &WorldCupAnswer::status},
    };
    return table;
}
const FieldTable<QuestionBank>& questionFields() {
    static const FieldTable<QuestionBank> table = {
        {"answerId", &QuestionBank::answerId},     {"questionId", &QuestionBank::questionId},
        {"content", &QuestionBank::content},       {"answer", &QuestionBank::answer},
        {"createTime", &QuestionBank::createTime}, {"updateTime", &QuestionBank::updateTime},
    };
    return table;
}
// Members of different types can stand in one table, as the team name does beside the figures.
const FieldTable<TeamWorldCupAnswer>& rankFields() {
    static const FieldTable<TeamWorldCupAnswer> table = {
        {"teamId", &TeamWorldCupAnswer::teamId},
        {"answerId", &TeamWorldCupAnswer::answerId},
        {"rank", &TeamWorldCupAnswer::rank},
        {"rightTimes", &TeamWorldCupAnswer::rightTimes},
        {"continuousTimes", &TeamWorldCupAnswer::continuousTimes},
        {"rewardNum", &TeamWorldCupAnswer::rewardNum},
        {"teamName", &TeamWorldCupAnswer::teamName},
    };
    return table;
}
}  // namespace

// The record is returned by value, so the reference that resetData gives back to the local one
// does not outlive it.
WorldCupAnswer WorldCupAnswer::getData(const Value& obj) {
    WorldCupAnswer record;
    return resetData(record, obj);
}
WorldCupAnswer& WorldCupAnswer::resetData(WorldCupAnswer& record, const Value& obj) {
    matchFields().assignAll(record, obj);
    return record;
}

QuestionBank QuestionBank::getData(const Value& obj) {
    QuestionBank record;
    return resetData(record, obj);
}
// Fills the caller's record in place and returns that same record, so the call can be used as an
// expression.
QuestionBank& QuestionBank::resetData(QuestionBank& record, const Value& obj) {
    questionFields().assignAll(record, obj);
    return record;
}

// Spelled with a small d, unlike the getters of the other two records.
TeamWorldCupAnswer TeamWorldCupAnswer::getdata(const Value& obj) {
    TeamWorldCupAnswer record;
    return resetData(record, obj);
}
TeamWorldCupAnswer& TeamWorldCupAnswer::resetData(TeamWorldCupAnswer& record, const Value& obj) {
    rankFields().assignAll(record, obj);
    return record;
}

}  // namespace dugout
