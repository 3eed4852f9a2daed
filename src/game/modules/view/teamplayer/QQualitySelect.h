// A selector of centred text rows, each with a quality gem beside it, that hands over the row index: the
// combinations' kind filter.
#pragma once

#include "game/modules/view/teamplayer/BaseSelect.h"

namespace dugout {

class QQualitySelect : public BaseSelect {
public:
    static std::shared_ptr<QQualitySelect> create();

protected:
    void createItemContent(int index, const std::string& label) override;
};

}  // namespace dugout
