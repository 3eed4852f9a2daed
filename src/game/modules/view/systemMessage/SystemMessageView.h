// The message screen: the first page of the received mail box, and below it every system message or
// mail the server pushes while the screen is open. Reached from the main face; back leads there.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"

namespace dugout {

class MessageBar;
class ScrollSprint;
class TextField;

class SystemMessageView : public BaseView {
public:
    static constexpr const char* kEmptyHint = "你近期没有收到系统消息";
    SystemMessageView();

    const std::vector<std::shared_ptr<MessageBar>>& rows() const { return rows_; }
    TextField* hint() const { return hint_.get(); }
    ScrollSprint* list() const { return scroll_.get(); }
    void close() override;

protected:
    void initView() override;

private:
    void onFill(const EventPayload&);
    void onPushed(const EventPayload& payload);
    void place(const std::shared_ptr<MessageBar>& row);
    void unlisten();

    std::shared_ptr<ScrollSprint> scroll_;
    std::shared_ptr<TextField> hint_;
    std::vector<std::shared_ptr<MessageBar>> rows_;
    double nextY_ = 0;
};

}  // namespace dugout
