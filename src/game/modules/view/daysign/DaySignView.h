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
    static constexpr int kScrollStep = 250;
    static constexpr double kGap = 5;

    DaySignView();
    void close() override;

    const std::vector<std::shared_ptr<DaySignPanleItem>>& panels() const { return panels_; }

protected:
    void initView() override;

private:
    void toMainFace(const Value&);

    std::shared_ptr<ScrollSprint> scroll_;
    std::vector<std::shared_ptr<DaySignPanleItem>> panels_;
};

}  // namespace dugout
