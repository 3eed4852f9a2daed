// The club's own row over the opponents list: crest, portrait, level, names and strength, and the
// protection switch that keeps friends from challenging the club for a while.
#pragma once

#include <cstdint>
#include <memory>

#include "game/core/BaseView.h"
#include "platform/anim/Animatable.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class FriendlyHead;

// Open: pressable, the body mirrored, the sun on it and the offer above. Protected: not pressable, the
// sleep mark on it and the time left above, redrawn every frame until the protection ends on the server
// clock, when it opens again by itself.
class ProtectSwitch : public Sprite, public Animatable {
public:
    static std::shared_ptr<ProtectSwitch> create();
    // Picks the state from the own club's protection.
    void setState();
    bool isProtected() const { return protected_; }
    std::string tip() const { return tip_->text(); }
    const std::shared_ptr<Button>& body() const { return body_; }
    void advanceTime(double seconds) override;
    void press();

protected:
    void onDispose() override;

private:
    void build();
    void setProtected(bool on);
    std::shared_ptr<Button> body_;
    std::shared_ptr<Image> mark_, other_;
    std::shared_ptr<TextField> tip_;
    bool protected_ = false;
    bool ticking_ = false;
};

class MyMatchInfoItem : public BaseSprint {
public:
    static constexpr double kHeight = 86;

    static std::shared_ptr<MyMatchInfoItem> create();
    // Fills the row from the own club and sets the switch.
    void setData();
    std::shared_ptr<ProtectSwitch> switchBtn;
    std::string nameLine() const { return line1_->text(); }

private:
    void build();
    std::shared_ptr<FriendlyHead> head_;
    std::shared_ptr<TextField> line1_, line2_, cap_;
};

}  // namespace dugout
