// The attribute block of a player's details sheet: attack, organisation, defence and goalkeeping, each
// with its two details and what the worn equipment adds to them.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/text/TextField.h"

namespace dugout::newPlayerInfos {

class PlayerPropertysInfo : public BaseSprint {
public:
    static constexpr int kRows = 12;
    static constexpr double kRowGap = 30, kGroupGap = 10;
    // From the top of the first row to the bottom of the last.
    static constexpr double HEIGHT = kRows * kRowGap + (kRows / 3 - 1) * kGroupGap;

    // A label, its value and the equipment's bonus in green, each just after the text before it.
    class InfoBar : public BaseSprint {
    public:
        static constexpr float SIZE = 25;
        static constexpr double GAP = 10;
        static std::shared_ptr<InfoBar> create(const std::string& label);
        // A bonus of 0 is hidden; a negative one reads "-" and its size.
        void reflesh(const std::string& value, int bonus);
        TextField& label() { return *label_; }
        TextField& value() { return *value_; }
        TextField& bonus() { return *bonus_; }

    private:
        std::shared_ptr<TextField> label_, value_, bonus_;
    };

    static std::shared_ptr<PlayerPropertysInfo> create();
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card);
    InfoBar& row(int i) { return *rows_[static_cast<std::size_t>(i)]; }

private:
    std::array<std::shared_ptr<InfoBar>, kRows> rows_;
    std::shared_ptr<DataModules::TeamPlayer> card_;
};

}  // namespace dugout::newPlayerInfos
