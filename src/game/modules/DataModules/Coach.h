// A coach of the club, and the fixed catalogue of the six coaches: names, hiring tasks, level-up tasks with
// the stages to play for them, the props that give coach experience and the prices of a morale boost.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace dugout::coach {

struct CoachInfo {
    std::string coachName;
    int type = 0;
    std::string coachImage;
    std::string att, org, def;  // values by coach level; the server sends each coach's own
};

struct Coach {
    static constexpr int STATUS_UNUSE = 0, STATUS_USEING = 1, STATUS_UNEMPLOY = 2;
    static constexpr int COACH_LIMITED = 7;
    static constexpr int BOOST_NEED_FK = 2;
    static constexpr int BOOST_NEED_FP = 200;
    static constexpr int COACH_COUNT = 6;
    // Every coach experience prop of the catalogue, smallest first: the experience dialog is the only place
    // where the club can use one (the bag shows them without a use), so none is left out.
    static constexpr std::array<int, 8> expPropIds = {35, 36, 37, 38, 39, 40, 41, 103};
    // Stages to play for the level-up task, by coach and level.
    static constexpr int upLevelTask[COACH_COUNT][6] = {{18, 36, 56, 76, 96, 128},      {19, 37, 57, 77, 97, 129},
                                                        {20, 38, 58, 78, 98, 130},      {99, 118, 143, 168, 178, 196},
                                                        {100, 119, 144, 169, 179, 197}, {101, 120, 145, 170, 180, 198}};

    // Filled from the language table at start-up, by LanguageBag::initStaticString.
    static inline std::vector<CoachInfo> coachInfos;
    static inline std::vector<std::vector<std::string>> taskArr;  // [text, "", "", stage id]
    static inline std::vector<std::vector<std::string>> upLevelTaskInfo;

    int teamId = 0;
    int coachId = 0;
    std::string name;
    int status = 0;
    int grade = 0, exp = 0, maxExp = 0;
    int attack = 0, organize = 0, defend = 0;  // tenths of a percent for each formation
    int morale = 0, boostRate = 0;
    int maxFkBoost = 0, maxFpBoost = 0;
    std::int64_t createTime = 0, updateTime = 0;
    std::vector<int> taskStatus;
    int maxTrainPoint = 0;
    int upgradeStatus = 0;

    static void initStaticTexts();

    static std::shared_ptr<Coach> getData(const Value& obj);
    // Assigns every field (the whole record comes with each update); the name comes from the catalogue.
    // A null object changes nothing.
    static void reset(Coach& co, const Value& obj);

    // The strength bonus for a formation type, in tenths of a percent.
    int valueForLineup(int lineupType) const;
    // The level-up task's text and stage for the coach's level, levels below 1 and above 6 clamped.
    std::string upLevelTaskText() const;
    int upLevelTaskStage() const;
};

}  // namespace dugout::coach
