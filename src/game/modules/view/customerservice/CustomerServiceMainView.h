// The work-order list: the club's questions to customer service with their state, a tap to read the
// answer, a delete per row, and the button to ask a new question (when the server allows one).
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class CustomerMsgItem;
class ScrollSprint;
class ViewReplyDialog;
class Sprite;

class CustomerServiceMainView : public BaseView {
public:
    static constexpr int kRows = 20;
    static constexpr const char* kAskRefused = "最多提20个问题,并且10分钟内只能提交一个问题";

    CustomerServiceMainView();
    const std::vector<Value>& orders() const { return orders_; }
    const std::vector<std::shared_ptr<CustomerMsgItem>>& items() const { return items_; }
    ViewReplyDialog* replyDialog() const { return dialog_.get(); }

protected:
    void initView() override;

private:
    void onOrders(const Value& msg);
    void redraw();
    void onDelete(const Value& order);
    void onOpen(const Value& order);
    void onAsk(const Value&);

    std::vector<Value> orders_;
    std::vector<std::shared_ptr<CustomerMsgItem>> items_;
    std::shared_ptr<ScrollSprint> scroll_;
    std::shared_ptr<ViewReplyDialog> dialog_;
};

}  // namespace dugout
