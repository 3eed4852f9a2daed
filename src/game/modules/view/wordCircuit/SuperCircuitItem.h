// The map button of a super circuit (types 11-15): its shield, its fixed name, the stars, the crown badge
// and the lock while the club has not reached it.
#pragma once

#include "game/modules/view/wordCircuit/CircuitMapItem.h"

namespace dugout {

class SuperCircuitItem : public CircuitMapItem {
public:
    explicit SuperCircuitItem(int type);
    void build() override;
    void updateStarInfo(int held, int crowns, int possible);
    // The badge of a crown count: none for 0.
    static std::string crownTexture(int crowns);
    const std::string& crownShown() const { return crown_; }

protected:
    void onTap() override;

private:
    std::shared_ptr<TextField> stars_;
    std::shared_ptr<Image> lock_, badge_;
    std::string crown_;
};

}  // namespace dugout
