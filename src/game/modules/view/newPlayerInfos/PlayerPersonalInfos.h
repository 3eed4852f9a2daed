// The personal block of a player's details sheet: country with its flag, club, position, height, weight
// and age, one row each.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout::newPlayerInfos {

class PlayerPersonalInfos : public BaseSprint {
public:
    static constexpr int kRows = 6;
    static constexpr double kRowGap = 27;

    // A label and its value; both shrink their text to fit their boxes. The value starts just after the
    // label's text and its box ends at VALUE_END.
    class InfoBar : public BaseSprint {
    public:
        static constexpr float SIZE = 24;
        static constexpr double LABEL_W = 104, VALUE_END = 173, GAP = 5, HEIGHT = 27;
        static std::shared_ptr<InfoBar> create(const std::string& label);
        void setValue(const std::string& text);
        // Keeps the value clear of something drawn over the label's end (the country's flag).
        void setValueFrom(double x) { valueFrom_ = x; }
        TextField& label() { return *label_; }
        TextField& value() { return *value_; }

    private:
        std::shared_ptr<TextField> label_, value_;
        double valueFrom_ = 0;
    };

    static std::shared_ptr<PlayerPersonalInfos> create();
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card);

    InfoBar& row(int i) { return *rows_[static_cast<std::size_t>(i)]; }
    Image& flag() { return *flag_; }

private:
    std::array<std::shared_ptr<InfoBar>, kRows> rows_;
    std::shared_ptr<Image> flag_;
    std::shared_ptr<DataModules::TeamPlayer> card_;
};

}  // namespace dugout::newPlayerInfos
