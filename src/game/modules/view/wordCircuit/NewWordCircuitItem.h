// The map button of a league circuit (types 1-5): its badge at the crowns held, its name and stars, the
// requirement while it is locked, and the mark of a full-star reward that waits.
#pragma once

#include "game/modules/view/wordCircuit/CircuitMapItem.h"

namespace dugout {

class NewWordCircuitItem : public CircuitMapItem {
public:
    explicit NewWordCircuitItem(int type);
    void build() override;
    void updateStarInfo(int held, int crowns, int possible, bool showReward = true);
    bool hasReward() const { return hasReward_; }

protected:
    void onTap() override;

private:
    std::shared_ptr<TextField> name_, stars_, require_;
    std::shared_ptr<Image> starBg_, lockBg_, lockIcon_, reward_;
    bool hasReward_ = false;
};

}  // namespace dugout
