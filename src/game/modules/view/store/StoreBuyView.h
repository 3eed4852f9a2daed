// The purchase dialog of a catalogue prop, over whatever screen is showing: the prop's icon, name and
// summary, a count from 1 to 99, the total beside the club's coupons, and the buy button, which asks to
// confirm and leaves the dialog open for another purchase.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"

namespace dugout {

class BaseItem;
class NumberBarL;
class TextField;

class StoreBuyView : public BaseView {
public:
    static constexpr int kMaxCount = 99;

    StoreBuyView();
    void close() override;

    NumberBarL& stepper() { return *stepper_; }
    TextField& totalText() { return *total_; }
    TextField& couponsText() { return *coupons_; }
    TextField& nameText() { return *name_; }
    void buy();
    void closeHandler();

protected:
    void initView() override;

private:
    void onGrown();
    void refreshFigures(const EventPayload& = {});
    void unlisten();

    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<BaseItem> icon_;
    std::shared_ptr<NumberBarL> stepper_;
    std::shared_ptr<TextField> name_, summary_, total_, coupons_;
    bool listening_ = false;
    bool closing_ = false;
};

}  // namespace dugout
