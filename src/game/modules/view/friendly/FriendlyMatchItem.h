// A row of the opponents list: a friend's club, and beside it the challenge button, the online label, the
// count-down of the friend's protection, or the score the pair has played.
#pragma once

#include "game/modules/view/friendly/FriendlyRow.h"

namespace dugout {

class FriendlyMatchItem : public FriendlyRow {
public:
    void update(const std::any& value) override;

protected:
    void onRowTap() override;
    void onHeadTap() override;
    void onButton() override;
};

}  // namespace dugout
