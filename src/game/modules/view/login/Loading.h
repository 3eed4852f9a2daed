// The loading screen: the stadium picture, a progress bar and a caption, shown while the game loads its
// atlases and tables at start-up and while it downloads changed resources.
#pragma once

#include <memory>
#include <string_view>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/core/Callback.h"

namespace dugout {

class Image;
class TextField;

class Loading : public BaseView {
public:
    // Raised with a Value {stepName: "init", value}: a percentage, or a fraction below 1.
    static constexpr std::string_view UPDATE = "loading_update";
    // Raised by the resource update with a Value {ratio, TotalNum, CompletedNum}.
    static constexpr std::string_view ASSETS_UPDATE = "assets_update";

    Loading();

    // Runs once the screen is built; set right after opening it.
    Callback<> initOverFun;

    void close() override;

    // What the bar shows, 0 to 100, and the caption; for tests and for the screen itself.
    double barValue() const { return barValue_; }

protected:
    void initView() override;

private:
    void updateInfo(const EventPayload& payload);
    void setBar(double value);

    std::shared_ptr<Image> barFill_;
    std::shared_ptr<TextField> info_;
    double barValue_ = 0;
};

}  // namespace dugout
