// The world-circuit map: the five league, five top and five super circuits on three tabs, each circuit a
// button with its stars, crowns and lock; the club's crown and star totals, its strength and stamina; a
// hint on the first league's rewards. Opening it also greets a newly opened league and offers the first
// league's reward players.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class CircuitMapItem;
class Image;
class TextField;
struct Circuit;

class WordCircuitView : public BaseView {
public:
    WordCircuitView();

    // The tab a club above level 6 finds selected; the game guide sets it to the super circuits.
    static inline int lastOpenTag = 1;
    // The circuit names by type - 1: the five leagues, the five top circuits, then a placeholder.
    static const std::vector<std::string>& nameArr();
    // The hint of the bottom bar for the first league's reward bits and the club's level.
    static std::string rewardHint(int circuitRewardStatus, int grade);

    int selectedTab() const { return tab_; }
    void selectTab(int tab);
    CircuitMapItem* item(int type) const;
    TextField* totalText(int which) const { return totals_[static_cast<std::size_t>(which)].get(); }
    TextField* hintText() const { return hint_.get(); }

    void close() override;

protected:
    void initView() override;

private:
    void updateStars();
    void reveal(int tab);
    void onTab(const Value& id);
    void onBottom(const Value& id);
    void slideTo(const std::shared_ptr<DisplayObject>& target, double x, double y, double seconds, bool in,
                 double delay = 0);

    std::array<std::shared_ptr<CircuitMapItem>, 15> items_;
    std::array<std::shared_ptr<ButtonL>, 3> tabs_;
    // Three-crown, two-crown and one-crown counts, the stars held and possible, the strength.
    std::array<std::shared_ptr<TextField>, 5> totals_;
    std::shared_ptr<TextField> title_, hint_;
    std::shared_ptr<Image> bg_;
    StaminaTexts stamina_;
    std::shared_ptr<Circuit> current_;
    int tab_ = 0;
    int revealSerial_ = 0;
    bool closing_ = false;
};

}  // namespace dugout
