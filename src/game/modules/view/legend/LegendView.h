// The legend hub: one card per legend copy in copy order, the club's crown counts and star total over
// every copy, and the stamina display. An open copy's card enters it; a card whose full stars wait for
// their reward starts the card flip.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "platform/data/Value.h"

namespace dugout {

class LegendBaseItem;
class ScrollSprint;
class TextField;

class LegendView : public BaseView {
public:
    LegendView();

    const std::vector<std::shared_ptr<LegendBaseItem>>& cards() const { return cards_; }
    // The three-crown, two-crown and one-crown counts, then the stars held and possible.
    TextField* totalText(int which) const { return totals_[static_cast<std::size_t>(which)].get(); }
    void close() override;

protected:
    void initView() override;

private:
    void build();
    void onCard(DisplayObject& card);
    void onBottom(const Value& id);
    std::shared_ptr<ScrollSprint> scroll_;
    std::vector<std::shared_ptr<LegendBaseItem>> cards_;
    std::array<std::shared_ptr<TextField>, 4> totals_;
    StaminaTexts stamina_;
};

}  // namespace dugout
