// The seven-day sign-in screen: a card for each day of the cycle, signed, today's or still ahead, and the
// way on to the main face. Opened when a sign-in is due (today's gift is being taken) or from the main face
// to look at the gifts again.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class DaySignPanleItem;
class ScrollSprint;

class DaySignView : public BaseView {
public:
    static constexpr double kScrollW = 960, kScrollH = 430;
    static constexpr double kGap = 5;
    // A step scrolls one row of cards, so that a row is never left half in view (a longer step would
    // leave the second row cut by the area's foot).
    static constexpr int kScrollStep = 217;

    DaySignView();
    void close() override;

    const std::vector<std::shared_ptr<DaySignPanleItem>>& panels() const { return panels_; }
    const ScrollSprint* scrollArea() const { return scroll_.get(); }

protected:
    void initView() override;

private:
    void toMainFace(const Value&);

    std::shared_ptr<ScrollSprint> scroll_;
    std::vector<std::shared_ptr<DaySignPanleItem>> panels_;
};

}  // namespace dugout
