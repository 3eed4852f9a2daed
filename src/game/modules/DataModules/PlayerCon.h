// The training rules of one card quality, as the server sends them: grade limit, training costs,
// attribute growth and the experience curve.
#pragma once

#include <cmath>
#include <vector>

#include "platform/data/Value.h"

namespace dugout {

struct PlayerCon {
    int maxGrade = 0;
    int upgradeFpRatio = 0;   // coins per consumed card per grade of the trained card
    int upgradeCapRatio = 0;  // per mille of a base attribute reached at maxGrade
    int upgradeExpRatioA = 0, upgradeExpRatioB = 0, upgradeExpRatioC = 0;
    int sellFpBase = 0, addExpRatio = 0, upgradeExpRatio = 0, breakFp = 0;
    int equipStorageSize = 0;

    static PlayerCon createPlayerCon(const Value& obj) {
        PlayerCon c;
        c.maxGrade = obj["maxGrade"].asInt();
        c.upgradeFpRatio = obj["upgradeFpRatio"].asInt();
        c.upgradeCapRatio = obj["upgradeCapRatio"].asInt();
        c.sellFpBase = obj["sellFpBase"].asInt();
        c.addExpRatio = obj["addExpRatio"].asInt();
        c.upgradeExpRatio = obj["upgradeExpRatio"].asInt();
        c.upgradeExpRatioA = obj["upgradeExpRatioA"].asInt();
        c.upgradeExpRatioB = obj["upgradeExpRatioB"].asInt();
        c.upgradeExpRatioC = obj["upgradeExpRatioC"].asInt();
        c.breakFp = obj["breakFp"].asInt();
        return c;
    }
    // One entry per quality, in the server's order: the position in the list is the quality.
    static std::vector<PlayerCon> createPlayerConList(const Value& list) {
        std::vector<PlayerCon> out;
        for (const auto& entry : list.elements()) out.push_back(createPlayerCon(entry["playerCon"]));
        return out;
    }

    // Experience of grade g for a card without break-through.
    long long expOfGrade(int g) const {
        double gg = g;
        return std::llround(upgradeExpRatioA / 1000.0 * gg * gg + upgradeExpRatioB / 1000.0 * gg +
                            upgradeExpRatioC / 1000.0);
    }
    // Coins to train a card of `grade` with `cards` consumed cards.
    long long trainingCost(int grade, int cards) const {
        return static_cast<long long>(grade) * cards * upgradeFpRatio;
    }
    // What `grades` more grades add to a group attribute of base value `base`.
    int growth(int grades, int base) const {
        if (maxGrade <= 1) return 0;
        return static_cast<int>(std::lround(grades * (upgradeCapRatio / 1000.0 - 1) * base / (maxGrade - 1)));
    }
};

}  // namespace dugout
