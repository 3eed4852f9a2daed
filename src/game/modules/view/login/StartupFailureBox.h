// The box that start-up shows when a file it cannot start without does not load. It is drawn without
// atlases and with fixed wording, because it may be the language table that failed.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Callback.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class StartupFailureBox : public Sprite {
public:
    static constexpr const char* kMessage = "游戏资源加载失败，请检查网络后重试";

    // A box over the whole stage; `retry` and `quit` run after it has taken itself away.
    static std::shared_ptr<StartupFailureBox> create(Callback<> retry, Callback<> quit);

private:
    void build();
    void onRetry();
    void onQuit();
    Callback<> retry_;
    Callback<> quit_;
};

}  // namespace dugout
