// The squad's quality filter: every quality, then the seven display qualities from the highest down, each
// row with its quality's gem.
#pragma once

#include "game/modules/view/teamplayer/BaseSelect.h"

namespace dugout {

class QualitySelect : public BaseSelect {
public:
    static std::shared_ptr<QualitySelect> create();

    // Card qualities fold into the qualities that filters show: 1 with 0, 6 with 5, 7 and 8 one down.
    static int getDisplayQuality(int quality);
    // -1 every quality, then 7, 6, 5, 4, 3, 2, 0; -2 past the last row.
    int itemParam(int index) const override;

protected:
    void createItemContent(int index, const std::string& label) override;
};

}  // namespace dugout
