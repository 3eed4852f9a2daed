// The offer, after a match played with a borrowed player, to befriend the club that lent him: its name,
// level, strength and formation, and the question. Closing it, whichever way, leads on to the result.
#pragma once

#include <memory>
#include <optional>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/Friend.h"
#include "platform/display/Button.h"
#include "platform/text/TextField.h"

namespace dugout {

class PKManager;

class PKAddFriendView : public BaseView {
public:
    PKAddFriendView();
    void close() override;

    // Lets the match manager ask whether the match had a lender who is not a friend yet, and clear it.
    static void connect(PKManager& manager);

    void onOk();
    void onCancel();
    std::string question() const { return question_ ? question_->text() : std::string(); }
    std::string formation() const { return formation_ ? formation_->text() : std::string(); }
    std::string strength() const { return strength_ ? strength_->text() : std::string(); }
    // The picture beside the lending club's name.
    std::string picture() const;

protected:
    void loadResourceOver() override;
    void initView() override;

private:
    void onImages(double ratio);
    std::optional<PKFriendVo> lender_;
    std::shared_ptr<TextField> question_, formation_, strength_;
    bool leaving_ = false;
};

}  // namespace dugout
