// The one-time award of the clubs that signed up before the launch, taken with one button after entering
// the main face.
#pragma once

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class AppointmentAward : public BaseView {
public:
    // Opens the award over the current screen.
    static void show();

    AppointmentAward();

protected:
    void initView() override;

private:
    void onTake(const Value&);
    void onGranted(const Value&);
    void onRefused(const Value&);
    void leave();
};

}  // namespace dugout
