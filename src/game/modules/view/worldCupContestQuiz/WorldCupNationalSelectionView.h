// The winners quiz's team picker for one place: the eight teams in two columns, those already placed
// marked with their place and not to be chosen; OK puts the chosen one (or none) in the place.
#pragma once

#include <array>
#include <memory>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;

class WorldCupNationalSelectionView : public BaseView {
public:
    WorldCupNationalSelectionView();
    int chosen() const { return chosen_; }
    ButtonL* team(int index) const;

protected:
    void initView() override;

private:
    void onTeam(int index);
    void confirm();
    void dismiss();
    std::array<std::shared_ptr<ButtonL>, 8> teams_;
    int chosen_ = -1;
};

}  // namespace dugout
