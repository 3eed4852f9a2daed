// The time left until a moment on the server clock, redrawn every frame while the panel is on show. When
// the moment has passed it stops at zero and calls its time-out once.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/anim/Animatable.h"
#include "platform/core/Callback.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace dugout {

class CountDownPanel : public Sprite, public Animatable {
public:
    static std::shared_ptr<CountDownPanel> create();

    // Starts counting to `timestampMs`; a new call replaces the moment and the time-out.
    void setData(std::int64_t timestampMs, Callback<> timeOut = {});
    std::string shown() const { return text_->text(); }
    bool running() const { return running_; }
    void advanceTime(double seconds) override;

protected:
    void onDispose() override;

private:
    void build();
    void onStage(Event&);
    void offStage(Event&);
    void start();
    void stop();
    void redraw();
    std::shared_ptr<TextField> text_;
    std::int64_t until_ = 0;
    Callback<> timeOut_;
    bool running_ = false;
};

}  // namespace dugout
