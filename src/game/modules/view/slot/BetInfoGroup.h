// The main screen's entry log: six rows of club name and drawn score, the newest entries first.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class TextField;

class BetInfoItem : public Sprite {
public:
    static constexpr double kW = 420, kH = 36;
    static std::shared_ptr<BetInfoItem> create();
    void clear();
    void setValue(const std::string& teamName, int homeScore, int awayScore);
    TextField& nameText() { return *name_; }
    TextField& scoreText() { return *score_; }

private:
    std::shared_ptr<TextField> name_, score_;
};

class BetInfoGroup : public Sprite {
public:
    static constexpr int kRows = 6;
    static constexpr double kGap = 3;
    static std::shared_ptr<BetInfoGroup> create();
    // Hides every row, then fills them from the first six entries of the list.
    void update(const Value& list);
    BetInfoItem& row(int index) { return *rows_[static_cast<std::size_t>(index)]; }

private:
    std::array<std::shared_ptr<BetInfoItem>, kRows> rows_;
};

}  // namespace dugout
