// The answer to one work order, over the list: the agent and the time of the answer, the answer (or
// that none has come yet), the question, its date and the club that asked. Made once and reused.
#pragma once

#include <memory>

#include "platform/data/Value.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class ScrollSprint;
class TextField;

class ViewReplyDialog : public Sprite {
public:
    static constexpr double kAnswerW = 631, kAnswerH = 190, kScrollFrom = 80;
    static std::shared_ptr<ViewReplyDialog> create();

    void info(const Value& order);
    TextField* answer() const { return answer_.get(); }
    TextField* agent() const { return agent_.get(); }
    TextField* question() const { return question_.get(); }
    // Whether the answer is long enough to be scrolled.
    bool scrollable() const { return scrollable_; }

private:
    void build();
    std::shared_ptr<TextField> agent_, replyTime_, answer_, question_, date_, player_;
    std::shared_ptr<ScrollSprint> scroll_;
    bool scrollable_ = false;
};

}  // namespace dugout
