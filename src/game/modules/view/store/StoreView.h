// The item shop: a strip of the props on sale that the player drags through, opened on a prop's card when
// a caller asks for one; a card's tap opens the purchase dialog. With the ways back, to the bag and to
// recharging.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"

namespace dugout {

class PagerArrows;
class ScrollSprint;
class StoreItem;

class StoreView : public BaseView {
public:
    // The strip shows three whole cards at a time, the arrows beside it saying that more lie beyond.
    static constexpr int kShown = 3;
    static constexpr double kPitch = 310, kWindowW = (kShown - 1) * kPitch + 300, kWindowH = 470;
    static constexpr int kMinPlaces = 4;

    StoreView();
    void close() override;

    ScrollSprint& strip() { return *strip_; }
    PagerArrows& arrows() { return *arrows_; }
    const std::vector<std::shared_ptr<StoreItem>>& cards() const { return cards_; }
    int placeholders() const { return placeholders_; }

protected:
    void initView() override;

private:
    void onCard(DisplayObject& card);
    void back();

    std::shared_ptr<ScrollSprint> strip_;
    std::shared_ptr<PagerArrows> arrows_;
    std::vector<std::shared_ptr<StoreItem>> cards_;
    int placeholders_ = 0;
};

}  // namespace dugout
