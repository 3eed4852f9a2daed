// The banner of a foul, a corner, a free ball or a kick-off: a whistle and the event's caption sweep
// across a dark band; the first kick-off of a match opens on its lettering first.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/Object.h"

namespace dugout {

class DisplayObjectContainer;

class EventClewTxt : public Object {
public:
    // `running` says whether the match still runs; `firstKickOff` is asked, and set, for the opening picture.
    EventClewTxt(std::function<bool()> running, bool* firstKickOffShown);
    // Shows the banner of the event on `screen` (the live match screen); nothing without its caption. While
    // a banner is shown, the event waits for it to go, and only the latest event waits.
    void show(int eventId, DisplayObjectContainer* screen);
    void clear();
    // True while a banner crosses the band.
    bool showing() const;
    // The event waiting for the shown banner to go; 0 when none waits.
    int waiting() const { return waiting_; }

protected:
    void onDispose() override { clear(); }

private:
    void showWaiting();
    std::function<bool()> running_;
    bool* liyiShown_;
    std::weak_ptr<DisplayObjectContainer> banner_;
    int waiting_ = 0;
    std::weak_ptr<DisplayObjectContainer> waitingScreen_;
};

}  // namespace dugout
