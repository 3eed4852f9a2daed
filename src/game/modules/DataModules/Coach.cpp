/*
 * Joins a fixed table of six coaches with the records sent for the club's own coaches.
 * initStaticTexts turns the table into the shared text lists, and reset then fills a coach and
 * looks up its name there. The texts must be loaded before coaches are read, because a name is
 * looked up just once per reset and stays empty if the list is still empty.
 */
#include "game/modules/DataModules/Coach.h"

#include <algorithm>

#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/DataModules/FieldTable.h"

namespace dugout::coach {

namespace {

struct Catalogue {
    std::int64_t nameText;
    int type;
    std::int64_t taskText;
    int taskStage;
    const char* att;
    const char* org;
    const char* def;
};

// Each string holds seven comma-separated values and is handed on unsplit to CoachInfo. The last
// three coaches use the B set.
constexpr const char* kOwn = "20,24,28,32,36,40,44";
constexpr const char* kMid = "12,15,18,21,24,27,30";
constexpr const char* kLow = "6,8,10,12,14,16,18";
constexpr const char* kOwnB = "60,68,76,84,92,100,108";
constexpr const char* kMidB = "36,42,48,54,60,66,72";
constexpr const char* kLowB = "18,22,26,30,34,38,42";

// Position is identity: row 0 is coach id 1, and the same index picks the row in upLevelTask,
// coachInfos and upLevelTaskInfo, so reordering rows here alone would mismatch them. A row left
// out would still compile but leave null pointers that initStaticTexts turns into strings.
constexpr Catalogue kCoaches[Coach::COACH_COUNT] = {
    {101009, 1, 50000123, 8, kOwn, kMid, kLow},     {101010, 2, 50000124, 9, kMid, kOwn, kLow},
    {101011, 3, 50000125, 10, kLow, kMid, kOwn},    {101006, 1, 50000126, 37, kLowB, kMidB, kOwnB},
    {101007, 2, 50000127, 39, kMidB, kOwnB, kLowB}, {101008, 3, 50000128, 40, kOwnB, kMidB, kLowB},
};

// Built once, on first use. taskStatus and name are absent because the table has no member kind
// for a vector and the name is not taken from the record; reset handles both itself.
const FieldTable<Coach>& fields() {
    static const FieldTable<Coach> table = {
        {"teamId", &Coach::teamId},
        {"coachId", &Coach::coachId},
        {"status", &Coach::status},
        {"grade", &Coach::grade},
        {"exp", &Coach::exp},
        {"maxExp", &Coach::maxExp},
        {"attack", &Coach::attack},
        {"organize", &Coach::organize},
        {"defend", &Coach::defend},
        {"morale", &Coach::morale},
        {"boostRate", &Coach::boostRate},
        {"maxFkBoost", &Coach::maxFkBoost},
        {"maxFpBoost", &Coach::maxFpBoost},
        {"createTime", &Coach::createTime},
        {"updateTime", &Coach::updateTime},
        {"maxTrainPoint", &Coach::maxTrainPoint},
        {"upgradeStatus", &Coach::upgradeStatus},
    };
    return table;
}

// Turns a grade into a column from 0 to 5: grade 0 gives 0, grade 3 gives 2 and grade 9 gives 5.
int levelIndex(int grade) {
    return std::clamp(grade, 1, 6) - 1;
}

}  // namespace

// Clears the lists first, so a repeated call rebuilds them instead of appending six more coaches.
void Coach::initStaticTexts() {
    taskArr.clear();
    coachInfos.clear();
    upLevelTaskInfo.clear();
    for (int i = 0; i < COACH_COUNT; ++i) {
        const auto& c = kCoaches[i];
        bool senior = i >= 3;
        taskArr.push_back({LanguageBag::getWords(c.taskText), senior ? "8000" : "300", senior ? "20000" : "1600",
                           std::to_string(c.taskStage)});
        coachInfos.push_back(
            {LanguageBag::getWords(c.nameText), c.type, "c_head_" + std::to_string(i + 1), c.att, c.org, c.def});
        std::vector<std::string> tasks;
        // Each coach owns six consecutive text ids, one per level: the third coach (i = 2) at
        // level 4 (k = 3) reads 50000616.
        for (int k = 0; k < 6; ++k) tasks.push_back(LanguageBag::getWords(50000601 + 6 * i + k));
        upLevelTaskInfo.push_back(std::move(tasks));
    }
}

std::shared_ptr<Coach> Coach::getData(const Value& obj) {
    auto co = std::make_shared<Coach>();
    reset(*co, obj);
    return co;
}

void Coach::reset(Coach& co, const Value& obj) {
    if (obj.isNull()) return;
    fields().assignAll(co, obj);
    co.taskStatus.clear();
    for (const auto& v : obj["taskStatus"].elements()) co.taskStatus.push_back(v.asInt());
    // Only the six catalogue coaches have names.
    std::size_t index = static_cast<std::size_t>(co.coachId - 1);
    // For coach id 0 the unsigned index wraps to a huge number, and for id 7 it is 6; both end up
    // with an empty name.
    co.name = co.coachId >= 1 && index < coachInfos.size() ? coachInfos[index].coachName : "";
}

int Coach::valueForLineup(int lineupType) const {
    switch (lineupType) {
        case 1: return attack;
        case 2: return organize;
        case 3: return defend;
        default: return 0;
    }
}

std::string Coach::upLevelTaskText() const {
    std::size_t index = static_cast<std::size_t>(coachId - 1);
    // Bounded by the filled list, so the text is empty until initStaticTexts has run. The stage
    // below comes from a compile-time table and needs no such step: coach 2 at grade 3 gives 57.
    if (coachId < 1 || index >= upLevelTaskInfo.size()) return "";
    return upLevelTaskInfo[index][static_cast<std::size_t>(levelIndex(grade))];
}

int Coach::upLevelTaskStage() const {
    if (coachId < 1 || coachId > COACH_COUNT) return 0;
    return upLevelTask[coachId - 1][levelIndex(grade)];
}

}  // namespace dugout::coach
