// One row of the machine screen's entry list: a drawn score and how many entries the club holds on it.
// A row of no entries is an empty row.
#pragma once

#include <memory>

#include "game/core/BaseView.h"

namespace dugout {

class TextField;

class BetInfoListItem : public Sprite {
public:
    static constexpr double kW = 207, kH = 32, kPitch = 34;
    static std::shared_ptr<BetInfoListItem> create(int homeScore, int awayScore, int betNum);
    bool filled() const;
    TextField& scoreText() { return *score_; }
    TextField& countText() { return *count_; }

private:
    std::shared_ptr<TextField> score_, count_;
};

}  // namespace dugout
