// The squad's position filter: every position, then forwards, midfielders, backs and goalkeepers, each row
// with its short code.
#pragma once

#include "game/modules/view/teamplayer/BaseSelect.h"

namespace dugout {

class PostionSelect : public BaseSelect {
public:
    static std::shared_ptr<PostionSelect> create();
    // The position code of a row: -1 for every position, else 3 forward down to 0 goalkeeper.
    static int positionOfRow(int row) { return row <= 0 ? -1 : 4 - row; }

protected:
    void createItemContent(int index, const std::string& label) override;
};

}  // namespace dugout
