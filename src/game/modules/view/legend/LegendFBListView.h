// The stage list of one legend copy: its stages as a tilted strip of pictures that the player drags to
// choose one, the chosen stage's reward, stars and fights left today, and a start button that hands it
// to the challenge dialog. The header repeats the club's legend totals with its strength, the copy's
// name and how far the club has come in it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/Circuit.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "platform/data/Value.h"

namespace dugout {

class Image;
class Scale3ButtonL;
class ScrollSprint;
class TextField;

class LegendFBListView : public BaseView {
public:
    LegendFBListView();

    // The share prompt of a copy just brought to full stars; the share feature installs it.
    static inline std::function<void(int copy)> showShare;
    // Pictures stand this far apart; a drag comes to rest on one of them.
    static constexpr double STAGE_GAP = 770, LEAD_IN = 350;

    int currentIndex() const { return index_; }
    const std::vector<std::shared_ptr<Circuit>>& stages() const { return stages_; }
    void showIndex(int index);
    TextField* fightsText() const { return fights_.get(); }
    TextField* progressText() const { return progress_.get(); }
    TextField* nameText() const { return name_.get(); }
    TextField* rewardText() const { return reward_.get(); }
    Scale3ButtonL* startButton() const { return start_.get(); }
    int starsShown() const;
    bool slotsShown() const;
    TextField* totalText(int which) const { return totals_[static_cast<std::size_t>(which)].get(); }

    void close() override;

protected:
    void initView() override;

private:
    void fillTotals();
    void onStep(int step);
    void onStart(int);
    void onBottom(const Value& id);
    const TeamCircuit* recordOf(const Circuit& stage) const;

    int copy_ = 0;
    int index_ = -1;
    std::vector<std::shared_ptr<Circuit>> stages_;
    std::shared_ptr<ScrollSprint> strip_;
    std::array<std::shared_ptr<Image>, 3> slots_, stars_;
    std::shared_ptr<TextField> reward_, fights_, progress_, name_, cap_;
    std::array<std::shared_ptr<TextField>, 4> totals_;
    std::shared_ptr<Scale3ButtonL> start_;
    StaminaTexts stamina_;
};

}  // namespace dugout
