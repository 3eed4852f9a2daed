// The gift-code dialog: the player types a promotional code and redeems it; the reward goes to the gift
// centre.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class TextInput;

class ActivationCodeView : public BaseView {
public:
    ActivationCodeView();
    TextInput& input() { return *input_; }

protected:
    void initView() override;

private:
    void onCancel(int);
    void onOk(int);
    void onRedeemed(const Value&);

    std::shared_ptr<TextInput> input_;
};

}  // namespace dugout
