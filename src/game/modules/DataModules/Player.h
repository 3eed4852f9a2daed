// A catalogue player: the base attributes, position, quality, club and nation of every card the club can
// own, and where the card can be won. Rows of the player table; an owned card points to one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dugout {

struct Player {
    static constexpr int MAX_QUALITY = 9;
    static constexpr int QUALITY_PT = 0, QUALITY_YX = 1, QUALITY_JY = 2, QUALITY_JC = 3, QUALITY_DP = 4, QUALITY_JX = 5,
                         QUALITY_CQ = 6, QUALITY_CQ2 = 7, QUALITY_ZZ = 8;
    static constexpr int POSITION_GK = 0, POSITION_B = 1, POSITION_M = 2, POSITION_ST = 3;
    static constexpr int TYPE_ACTIVITY = 0, TYPE_General = 1, TYPE_EXP = 2, TYPE_FP = 3;

    int playerId = 0;
    std::string name;
    std::string teamName;
    std::string nationality;
    std::string nationId;
    int position = 0;
    std::string height;
    std::string weight;
    int shoot = 0, breakThrough = 0, attack = 0;
    int pass = 0, velocity = 0, organize = 0;
    int interception = 0, slideTackle = 0, defense = 0;
    int save = 0, hitOut = 0, goalkeep = 0;
    int quality = 0;
    int logoId = 0;
    bool isPlaySignAnim = false;
    int type = 0;
    int scoutFp = 0, number = 0, price = 0;
    int salary = 0;
    int age = 0;
    int teamid = 0;
    std::vector<int> playerProduce;
    std::vector<int> chipProduce;

    // The attribute that the training field raises for this position.
    int getTrainingProperty() const {
        switch (position) {
            case POSITION_GK: return save;
            case POSITION_B: return interception;
            case POSITION_M: return pass;
            case POSITION_ST: return shoot;
            default: return 0;
        }
    }
};

}  // namespace dugout
