// The training field's confirm dialog: what a period of one card on one spot brings and costs (the start
// form, paid in coins) or what finishing its running period early costs (paid in coupons), and the request
// on confirmation.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/TeamPlayer.h"

namespace dugout {

class Image;
class Scale3ButtonL;
class TextField;

class TeamTrainingClewView : public BaseView {
public:
    TeamTrainingClewView();
    bool startForm() const { return start_; }
    int cost() const { return cost_; }
    TextField& costText() { return *costText_; }
    TextField& timeText() { return *timeText_; }
    TextField& subtitle() { return *subtitle_; }
    TextField& afterText() { return *after_; }
    Scale3ButtonL& confirm() { return *confirm_; }
    void onButton(int id);

protected:
    void initView() override;

private:
    void fill();
    std::shared_ptr<DataModules::TeamPlayer> card_;
    int spot_ = 0;
    bool start_ = true;
    int cost_ = 0;
    std::shared_ptr<TextField> subtitle_, property_, now_, after_, timeText_, costText_;
    std::shared_ptr<Image> currency_;
    std::shared_ptr<Scale3ButtonL> confirm_;
};

}  // namespace dugout
