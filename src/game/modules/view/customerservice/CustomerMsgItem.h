// A row of the work-order list: the question cut short, its state (answered in green, waiting in red),
// its date and a delete button.
#pragma once

#include <memory>

#include "platform/core/Callback.h"
#include "platform/data/Value.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class ButtonL;
class TextField;

class CustomerMsgItem : public Sprite {
public:
    static constexpr double kWidth = 760, kHeight = 56;
    static std::shared_ptr<CustomerMsgItem> create(Callback<const Value&> onDelete, Callback<const Value&> onOpen);

    const Value& info() const { return info_; }
    const Value& info(const Value& order);

    TextField* question() const { return question_.get(); }
    TextField* state() const { return state_.get(); }
    TextField* date() const { return date_.get(); }

private:
    void build();
    void onTouch(Event& event);
    Value info_;
    Callback<const Value&> onDelete_, onOpen_;
    std::shared_ptr<TextField> question_, state_, date_;
    std::shared_ptr<ButtonL> delete_;
};

}  // namespace dugout
