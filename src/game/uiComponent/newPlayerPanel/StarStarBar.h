// A card's row of stars: the gold ones it has earned, then grey ones up to the fifth slot.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/display/Image.h"

namespace dugout {

class StarStarBar : public BaseSprint {
public:
    static constexpr double STAR_PITCH = 32;
    static constexpr int SLOTS = 5;

    static std::shared_ptr<StarStarBar> create(std::string grayStarName = "playerCard_grayStar",
                                               std::string goldStarName = "playerCard_goldStar");

    // More than five stars are all gold: the rarest cards show up to seven.
    void setCount(int count);
    int count() const { return count_; }
    int goldStars() const;
    int grayStars() const;

protected:
    void onDispose() override;

private:
    void clearStars();
    std::string gray_, gold_;
    std::vector<std::shared_ptr<Image>> stars_;
    int count_ = 0;
};

}  // namespace dugout
