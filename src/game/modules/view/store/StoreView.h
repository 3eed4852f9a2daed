// The item shop: a strip of the props on sale that the player drags through, opened on a prop's card when
// a caller asks for one; a card's tap opens the purchase dialog. With the ways back, to the bag and to
// recharging.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"

namespace dugout {

class ScrollSprint;
class StoreItem;

class StoreView : public BaseView {
public:
    static constexpr double kPitch = 310, kWindowW = 960, kWindowH = 470;
    static constexpr int kMinPlaces = 4;

    StoreView();
    void close() override;

    ScrollSprint& strip() { return *strip_; }
    const std::vector<std::shared_ptr<StoreItem>>& cards() const { return cards_; }
    int placeholders() const { return placeholders_; }

protected:
    void initView() override;

private:
    void onCard(DisplayObject& card);
    void back();

    std::shared_ptr<ScrollSprint> strip_;
    std::vector<std::shared_ptr<StoreItem>> cards_;
    int placeholders_ = 0;
};

}  // namespace dugout
