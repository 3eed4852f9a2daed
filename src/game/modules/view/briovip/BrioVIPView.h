// The gift of the messaging service's paid membership: a member with today's package waiting claims it,
// a member who has claimed it sees so, and anyone else learns what membership gives. Any button closes it.
#pragma once

#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;

class BrioVIPView : public BaseView {
public:
    // The buttons' ids: a claim, a join (a non-member's), and any other that only closes.
    static constexpr int kClaim = 2, kOther = 1, kJoin = 3;
    BrioVIPView();
    // The left button's picture for a member or not, with a package waiting or not.
    static std::string leftPicture(bool member, bool packageWaiting);
    ButtonL* leftButton() const { return left_.get(); }
    const std::string& leftName() const { return leftPicture_; }

protected:
    void initView() override;

private:
    void onButton(const Value& id);
    std::shared_ptr<ButtonL> left_;
    std::string leftPicture_;
};

}  // namespace dugout
