// The two controls of a match, at the lower right: the press button, which sends the user's players near
// the ball after it while the opponent has it, and the shot button with its timing bar, which opens when
// one of the user's players winds up to shoot.
#pragma once

#include <array>
#include <memory>

#include "game/events/EventDrive.h"
#include "game/modules/view/pk/fighting/PKBtnShootCD.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace dugout {

class DelayedCall;

class PKBtnFace : public Sprite {
public:
    static constexpr int kPressCooldown = 20;

    // The engine's shot level for a value of the shot setting: 0 above the top threshold.
    static int shotLevel(int value);

    void init();
    // The driver's button state: 0 nothing to do, 1 the opponent has the ball, 2 the shot-timing phase.
    void changeStatue(const std::array<int, 2>& state);
    void setSkillLevel(int level);
    void onPress();
    // A touch that begins on the shot button.
    void onShoot();
    // Turns the grade of the stop into the shot's value and level and hands them to the driver.
    void startShoot(int grade);

    std::shared_ptr<PKBtnShootCD> pkShootCD;
    int skillLevel = 0;
    int probability = 0;
    bool isPlayShoot = false;
    int cooldown() const { return _btnCd; }
    int currentType() const { return _currentType; }
    bool pressEnabled() const { return fangshouBt->enabled(); }
    bool shotTouchable() const { return shemenBtn->touchable(); }
    bool levelShown() const { return level_->visible(); }

protected:
    void onDispose() override;

private:
    void onSecond(const EventPayload&);
    void onShotTouch(Event& event);
    void playOkEff();
    int _currentType = 0;
    int _btnCd = 0;
    std::shared_ptr<Button> fangshouBt;
    std::shared_ptr<Image> fangshouIcon_;
    std::shared_ptr<MovieClip> fangshouGlow_;
    std::shared_ptr<Sprite> shemenBtn;
    std::shared_ptr<Image> shemenBack_;
    std::shared_ptr<Image> shemenIcon_;
    std::shared_ptr<MovieClip> shemenGlow_;
    std::shared_ptr<Image> fire_;
    std::shared_ptr<TextField> level_;
    std::shared_ptr<TextField> cdText_;
    std::shared_ptr<DelayedCall> bannerTimer_;
};

}  // namespace dugout
