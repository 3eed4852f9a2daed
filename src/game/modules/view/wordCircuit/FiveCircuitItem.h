// The map button of a top circuit (types 6-10): its trophy on a plate, the stars held and possible, and a
// small lock while the club has not reached it.
#pragma once

#include "game/modules/view/wordCircuit/CircuitMapItem.h"

namespace dugout {

class FiveCircuitItem : public CircuitMapItem {
public:
    explicit FiveCircuitItem(int type);
    void build() override;
    void updateStarInfo(int held, int crowns, int possible);

protected:
    void onTap() override;

private:
    std::shared_ptr<TextField> held_, possible_;
    std::shared_ptr<Image> lock_;
};

}  // namespace dugout
