// The purchase dialog of a discount pack, over the pack screen: the pieces left, a count up to them, the
// total beside the club's coupons and the buy button. Bought packs go to the gift centre; the dialog
// closes once nothing is left.
#pragma once

#include <memory>
#include <optional>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/view/timeSalePackage/TimeSalePackageView.h"

namespace dugout {

class NumberBarL;
class TextField;

class TimeSaleBuyView : public BaseView {
public:
    // Keeps the pack and opens the dialog over the open screens.
    static void show(const TimeSalePack& pack);
    static inline std::optional<TimeSalePack> shownPack;

    TimeSaleBuyView();
    void close() override;

    NumberBarL& stepper() { return *stepper_; }
    TextField& totalText() { return *total_; }
    TextField& leftText() { return *left_; }
    void buy();
    void closeHandler();

protected:
    void initView() override;

private:
    void refreshLeft();
    void refreshFigures(const EventPayload& = {});
    void onBought(const Value&);
    void unlisten();

    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<NumberBarL> stepper_;
    std::shared_ptr<TextField> name_, desc_, left_, total_, coupons_;
    int pendingCount_ = 0;
    bool listening_ = false;
    bool closing_ = false;
};

}  // namespace dugout
