// The main screen's game panel: both clubs' crests and names, the kick-off, and the bet button that opens
// the machine.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class ImageL;
class TextField;

class SlotVSBgBtn : public Sprite {
public:
    static constexpr double kW = 480, kH = 300;
    static std::shared_ptr<SlotVSBgBtn> create();
    void enter(const Value& schedule);
    void close();
    TextField& homeName() { return *homeName_; }
    TextField& awayName() { return *awayName_; }
    TextField& beginTime() { return *time_; }

private:
    std::shared_ptr<ImageL> home_, away_;
    std::shared_ptr<TextField> homeName_, awayName_, time_;
};

}  // namespace dugout
