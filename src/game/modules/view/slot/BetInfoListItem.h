// One row of the machine screen's entry list: a drawn score and how many entries the club holds on it.
// A row of no entries is an empty row.
#pragma once

#include <memory>
#include <string>

#include "game/core/BaseView.h"

namespace dugout {

class TextField;

class BetInfoListItem : public Sprite {
public:
    static constexpr double kW = 207, kH = 32, kPitch = 34;
    static std::shared_ptr<BetInfoListItem> create(int homeScore, int awayScore, int betNum);
    // An empty row that says what would fill it, in place of the bare box.
    static std::shared_ptr<BetInfoListItem> hint(const std::string& line);
    bool filled() const;
    // The line of an empty row; empty on the others.
    std::string hintText() const;
    TextField& scoreText() { return *score_; }
    TextField& countText() { return *count_; }

private:
    std::shared_ptr<TextField> score_, count_, hint_;
};

}  // namespace dugout
