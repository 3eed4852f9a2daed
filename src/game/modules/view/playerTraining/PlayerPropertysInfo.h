// The attribute panel of the training screen: twelve rows of title, value and, while a training is being
// chosen, the gain it would bring in green.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/text/TextField.h"

namespace dugout {

// One row: the title, the value in a column shared by every row, and the gain after the value.
class InfoBar : public BaseSprint {
public:
    static std::shared_ptr<InfoBar> create();
    void reflesh(const std::string& title, const std::string& value);
    void refleshAddvalue(int n);
    TextField& title() { return *title_; }
    TextField& value() { return *value_; }
    TextField& gain() { return *gain_; }

private:
    std::shared_ptr<TextField> title_, value_, gain_;
};

class PlayerPropertysInfo : public BaseSprint {
public:
    static constexpr int kRows = 12;
    static constexpr double kRowGap = 28;
    static std::shared_ptr<PlayerPropertysInfo> create();

    const std::shared_ptr<DataModules::TeamPlayer>& teamPlayer() const { return card_; }
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card);
    // Gains in the order attack, breakthrough, shoot, organisation, velocity, pass, defence, interception,
    // slide tackle, goalkeeping, save, hit-out.
    void refleshAddValue(const std::array<int, kRows>& gains);
    InfoBar& row(int i) { return *rows_[static_cast<std::size_t>(i)]; }

private:
    std::array<std::shared_ptr<InfoBar>, kRows> rows_;
    std::shared_ptr<DataModules::TeamPlayer> card_;
};

}  // namespace dugout
