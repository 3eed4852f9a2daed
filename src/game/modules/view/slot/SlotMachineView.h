// The slot machine itself, over the main screen: the club's entries on the game, the draw panel with its
// two reels, the lever, and the time left to the kick-off. Its close reads the game again and shows the
// main screen with what it reads.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/anim/Animatable.h"

namespace dugout {

class BetInfoListItem;
class ScrollSprint;
class SlotMachinePanel;
class SlotTrigger;
class TextField;

class SlotMachineView : public BaseView, public Animatable {
public:
    static constexpr int kListRows = 10;
    SlotMachineView();
    void close() override;
    void advanceTime(double seconds) override;

    // Draws the entry list again from the club's entries.
    void refleshList();
    const std::vector<std::shared_ptr<BetInfoListItem>>& rows() const { return rows_; }
    SlotMachinePanel& panel() { return *panel_; }
    SlotTrigger& lever() { return *lever_; }
    TextField& goldBalls() { return *balls_; }

protected:
    void initView() override;

private:
    void onReflesh(const std::any&) { refleshList(); }
    void onProps(const std::any&);
    void leave();

    std::shared_ptr<TextField> balls_, countdown_;
    std::shared_ptr<ScrollSprint> list_;
    std::vector<std::shared_ptr<BetInfoListItem>> rows_;
    std::shared_ptr<SlotMachinePanel> panel_;
    std::shared_ptr<SlotTrigger> lever_;
    bool ticking_ = false;
};

}  // namespace dugout
