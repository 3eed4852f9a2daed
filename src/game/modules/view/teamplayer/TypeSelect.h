// A selector of centred text rows that hands over the row index: the combinations' effect filter.
#pragma once

#include "game/modules/view/teamplayer/BaseSelect.h"

namespace dugout {

class TypeSelect : public BaseSelect {
public:
    static std::shared_ptr<TypeSelect> create();

protected:
    void createItemContent(int index, const std::string& label) override;
};

}  // namespace dugout
