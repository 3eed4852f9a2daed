// The settings screen: the background-music, sound-effect and system-notice switches, the version, the way
// to customer service, the logout, and for a guest account the binding to a platform account.
//
// A switch is tapped or its knob dragged; the knob slides to its end and only then is the choice applied.
#pragma once

#include <array>
#include <memory>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class DelayedCall;
class Event;
class Image;
class Scale3ButtonL;
class Sprite;
class TextField;

class SetView : public BaseView {
public:
    static constexpr int kMusic = 1, kEffects = 2, kLogout = 3, kNotices = 4;
    // The knob's travel inside its switch, and the point past which a release means on.
    static constexpr double kKnobOff = 12, kKnobOn = 144, kKnobMiddle = 78;

    SetView();

    bool soundBgOpen() const { return _soundBgOpen; }
    bool soundEffOpen() const { return _soundEffOpen; }
    bool sysmsgOpen() const { return _sysmsgOpen; }
    void setSoundBgOpen(bool on);
    void setSoundEffOpen(bool on);
    void setSysmsgOpen(bool on);

    // Shows the binding button for a guest account and hides it otherwise.
    void updateShow();

    // Where a switch's knob stands, 12 to 144.
    double knobX(int id) const;

protected:
    void initView() override;
    void onDispose() override;

private:
    struct Row {
        std::shared_ptr<Sprite> track;
        std::shared_ptr<Image> lit;  // the track's lit face, showing as far as the knob stands toward on
        std::shared_ptr<Image> knob;
        std::shared_ptr<TextField> state;
        std::shared_ptr<DelayedCall> pending;
    };
    Row& row(int id);
    const Row* findRow(int id) const;
    void addSwitchRow(int id, const char* label, double y);
    void setSwitch(int id, bool on, bool slide);
    void apply(int id, bool on);
    static void applyTo(GameManager& gm, int id, bool on);
    void onSwitchTap(const Value& id);
    void onKnobTouch(int id, Event& event);
    void onBack(const Value&);
    void onService(const Value&);
    void onLogout(const Value&);
    void onBind(int);
    void onPlatform(const Value& id);

    bool _soundBgOpen = true;
    bool _soundEffOpen = true;
    bool _sysmsgOpen = true;
    std::array<Row, 3> rows_;
    bool dragging_ = false;
    std::shared_ptr<Scale3ButtonL> bind_;
};

}  // namespace dugout
