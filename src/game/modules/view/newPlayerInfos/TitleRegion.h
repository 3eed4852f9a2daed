// The top of a player detail page: what kind of player he is, his level and level cap, his experience
// with its bar, and his strength on a plate of his quality.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

namespace dugout {

class TitleRegion : public BaseSprint {
public:
    static constexpr double BAR_W = 300, BAR_H = 16;
    static constexpr double SECONDS_A_PERCENT = 0.0025;

    static std::shared_ptr<TitleRegion> create();
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card);

    TextField& title() { return *title_; }
    TextField& expText() { return *exp_; }
    // The experience bar's target, in whole percent.
    int expPercent() const { return percent_; }
    Quad& expFill() { return *fill_; }
    Sprite& strength() { return *cap_; }

private:
    void build();
    std::shared_ptr<DataModules::TeamPlayer> card_;
    std::shared_ptr<TextField> title_, expLabel_, exp_;
    std::shared_ptr<Sprite> level_, maxLevel_, cap_;
    std::shared_ptr<Image> capBg_;
    std::shared_ptr<Quad> fill_;
    int percent_ = 0;
};

}  // namespace dugout
