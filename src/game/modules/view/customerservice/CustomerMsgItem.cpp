/*
 * Builds one row of the work-order list and fills it from an order. A row is made once through
 * create() and can then be refilled with info(order) whenever the list changes. The last order
 * given stays in info_, and both the delete button and a tap on the row hand that value to their
 * callbacks, so a reused row reports the order it shows now.
 */
#include "game/modules/view/customerservice/CustomerMsgItem.h"

#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/TextId.h"
#include "game/modules/view/customerservice/WorkOrder.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/utils/StringUtil.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr TextId kAnswered{50002119}, kWaiting{50002118};
}

std::shared_ptr<CustomerMsgItem> CustomerMsgItem::create(Callback<const Value&> onDelete,
                                                         Callback<const Value&> onOpen) {
    auto item = std::make_shared<CustomerMsgItem>();
    item->onDelete_ = std::move(onDelete);
    item->onOpen_ = std::move(onOpen);
    item->build();
    return item;
}

void CustomerMsgItem::build() {
    setName("customerMsg");
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("cs_row_bg"), true);
    question_ = UiFactory::creatTextField(this, 20, 12, 340, 34, "", 22, 0xFFFFFF);
    state_ = UiFactory::creatTextField(this, 380, 12, 150, 34, "", 22, 0xFFFFFF, true, "center");
    date_ = UiFactory::creatTextField(this, 540, 12, 140, 34, "", 22, 0xCFE0FF, false, "center");
    // The lambda reads info_ when the button is tapped, not when it is built, so one button serves
    // whichever order the row holds later.
    delete_ = UiFactory::creatButton(this, 700, 4, UiFactory::texture("cs_deleteBtn"),
                                     Callback<const Value&>::bind(this, [this](const Value&) { onDelete_(info_); }));
    delete_->setName("customerMsg.delete");
    addEventListener(Event::kTouch, EventListener(this, &CustomerMsgItem::onTouch));
}

const Value& CustomerMsgItem::info(const Value& order) {
    info_ = order;
    // Part 3 is the question: the quiz form passes date, name, number and question to describe()
    // in that order, which makes the question number 3 counting from 0.
    question_->setText(WorkOrder::shortQuestion(WorkOrder::part(order["description"].asString(), 3)));
    const int status = order["status"].asInt();
    const bool answered = status == WorkOrder::STATUS_ANSWERED;
    // Any state but answered reads as waiting for an answer.
    state_->setText(LanguageBag::getWords(answered ? kAnswered : kWaiting));
    state_->setColor(answered ? 0x00FF00 : 0xFF0000);
    date_->setText(StringUtil::dateFormat("yyyy-MM-dd", order["createTime"].asInt64()));
    return info_;
}

void CustomerMsgItem::onTouch(Event& event) {
    auto* touch = event.as<TouchEvent>();
    // Only the end of a touch on this row counts, so pressing down or dragging does not open the
    // order.
    if (!touch || !touch->getTouch(*this, TouchPhase::Ended)) return;
    // The delete button answers its own taps.
    if (touch->target() && delete_ && (touch->target() == delete_.get() || delete_->contains(touch->target()))) return;
    onOpen_(info_);
}

}  // namespace dugout
