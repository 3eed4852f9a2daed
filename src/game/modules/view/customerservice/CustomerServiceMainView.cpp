/*
 * Shows the list of work orders and keeps it in step with the server's replies. The screen and a
 * first set of rows are built before the orders are asked for; the reply replaces orders_ and
 * redraws. Row i shows orders_[i], and redraw() is the one place that fills rows and puts them in
 * the scroll area, so a change to orders_ has to be followed by it. A delete passes through a
 * question to the player and a server call before the order leaves the list. The header drawn here
 * is shared with the quiz form.
 */
#include "game/modules/view/customerservice/CustomerServiceMainView.h"

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/TextId.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/customerservice/CustomerMsgItem.h"
#include "game/modules/view/customerservice/CustomerServiceQuizView.h"
#include "game/modules/view/customerservice/ViewReplyDialog.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "net/ServiceManager.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr TextId kTitle{50001030}, kLine{50001031}, kQuestionHead{50001032}, kStateHead{50002113}, kDateHead{50002114},
    kDeleteAsk{50002128}, kOk{50000195};
// The delete question is cancelled with the plain "cancel": the shop's "not now" reads wrongly here.
constexpr TextId kCancel{100355};
// The list window is 330 high, room for five whole rows with their gaps (5 * 56 + 4 * 8 = 312);
// further rows are reached by scrolling.
constexpr double kListX = 300, kListY = 214, kListH = 330, kRowGap = 8;
constexpr int kSettings = 168;

// Without a service manager the request is dropped and the reply never runs, so callers must leave
// the screen in a usable state before calling this.
void invoke(std::string_view id, Value params, ServiceManager::Reply reply) {
    if (NetManager::serviceManager) NetManager::serviceManager->invoke(id, std::move(params), std::move(reply));
}
}  // namespace

// Both customer service screens call this first in initView(), so that what they add afterwards
// lies over the 1136 by 640 backdrop.
void addCustomerServiceHeader(BaseView& view) {
    UiFactory::creatImage(&view, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    UiFactory::creatImage(&view, Core::leftEdge(40), 120, UiFactory::texture("cs_agent"));
    UiFactory::creatImage(&view, Core::leftEdge(60), 200, UiFactory::texture("cs_agentIcon"));
    UiFactory::creatImage(&view, 280, 96, UiFactory::texture("cs_panel"));
    UiFactory::creatTextField(&view, 300, 104, 260, 40, LanguageBag::getWords(kTitle), 30, 0xFFD34D, true);
    auto line = UiFactory::creatTextField(&view, 560, 110, 440, 32, LanguageBag::getWords(kLine), 20, 0xCFE0FF);
    line->setAutoScale(true);
}

CustomerServiceMainView::CustomerServiceMainView() : BaseView(UIType::CUSTOMERSERVICEMAIN_VIEW) {
    setName("customerService");
    addAtlas("customerServiceResource");
    isDestroyAts = true;
}

void CustomerServiceMainView::initView() {
    addCustomerServiceHeader(*this);
    // The three heads repeat the x offsets and widths of the row's own fields (20, 380 and 540
    // from the left edge), which is what keeps the columns in line. A column moved here has to be
    // moved in CustomerMsgItem::build() too.
    UiFactory::creatTextField(this, kListX + 20, 170, 340, 32, LanguageBag::getWords(kQuestionHead), 22, 0xFFFFFF,
                              true);
    UiFactory::creatTextField(this, kListX + 380, 170, 150, 32, LanguageBag::getWords(kStateHead), 22, 0xFFFFFF, true,
                              "center");
    UiFactory::creatTextField(this, kListX + 540, 170, 140, 32, LanguageBag::getWords(kDateHead), 22, 0xFFFFFF, true,
                              "center");
    scroll_ = ScrollSprint::create(CustomerMsgItem::kWidth, static_cast<int>(kListH), false, 0, 0, -1, -1, false);
    scroll_->setPosition(kListX, kListY);
    addChild(scroll_);
    // The rows are made before any order is known and are not put on screen yet; redraw() attaches
    // as many as there are orders.
    for (int i = 0; i < kRows; ++i)
        items_.push_back(CustomerMsgItem::create(Callback<const Value&>(this, &CustomerServiceMainView::onDelete),
                                                 Callback<const Value&>(this, &CustomerServiceMainView::onOpen)));

    UiFactory::creatButton(this, Core::leftEdge(30), 548, UiFactory::texture("funBtn_back"),
                           Callback<const Value&>::bind(this, [this](const Value&) { closeBtnHandler(kSettings); }))
        ->setName("customerService.back");
    UiFactory::creatButton(this, 820, 560, UiFactory::texture("cs_askBtn"),
                           Callback<const Value&>(this, &CustomerServiceMainView::onAsk))
        ->setName("customerService.ask");
    addChild(TeamInfoFace::getInstance());
    // Asked for last, because the reply ends in redraw(), which needs both scroll_ and items_ to
    // exist.
    invoke("WorkOrderService.queryWorkOrder", Value::object(),
           ServiceManager::Reply(this, &CustomerServiceMainView::onOrders));
}

void CustomerServiceMainView::onOrders(const Value& msg) {
    // The old orders are dropped first, so a reply replaces the list instead of adding to it.
    orders_.clear();
    for (const auto& order : msg["rsp"]["data"].elements()) orders_.push_back(order);
    redraw();
}

void CustomerServiceMainView::redraw() {
    // Every row is detached before the needed ones go back. When a delete takes the list from five
    // orders to four, the fifth row would otherwise stay on screen with an order that is no longer
    // there.
    for (auto& item : items_) item->removeFromParent();
    // Twenty rows are made with the screen; a longer list gets more rather than losing its last orders.
    while (items_.size() < orders_.size())
        items_.push_back(CustomerMsgItem::create(Callback<const Value&>(this, &CustomerServiceMainView::onDelete),
                                                 Callback<const Value&>(this, &CustomerServiceMainView::onOpen)));
    for (std::size_t i = 0; i < orders_.size(); ++i) {
        items_[i]->info(orders_[i]);
        // Rows stand 64 apart, 56 of height and 8 of gap: row 0 is at 0 and row 3 at 192.
        items_[i]->setY(static_cast<double>(i) * (CustomerMsgItem::kHeight + kRowGap));
        scroll_->addItem(items_[i]);
    }
    // The list returns to its start after each redraw, including one caused by a delete further
    // down.
    scroll_->setContentXY(0);
}

void CustomerServiceMainView::onOpen(const Value& order) {
    // The dialog is made on the first tap and kept, so later taps only refill it with another
    // order.
    if (!dialog_) dialog_ = ViewReplyDialog::create();
    dialog_->info(order);
    addChild(dialog_);
}

void CustomerServiceMainView::onDelete(const Value& order) {
    // The id is copied out because order refers to the row's own value, and the row may be
    // refilled with another order before the player confirms or the server replies.
    const Value id = order["id"];
    Alert::show(LanguageBag::getWords(kDeleteAsk),
                Callback<>::bind(this,
                                 [this, id] {
                                     Value params = Value::object();
                                     params.set("id", id);
                                     // The order is taken out in the reply and not on the player's
                                     // confirmation, so it stays in the list until the server has
                                     // answered.
                                     invoke("WorkOrderService.deleteOrder", std::move(params),
                                            ServiceManager::Reply::bind(this, [this, id](const Value&) {
                                                // The order is looked up again by id, since orders_
                                                // may have changed while the request was under way
                                                // and a remembered index could then point at a
                                                // different order. If the id is gone already,
                                                // nothing is erased.
                                                auto it = std::find_if(orders_.begin(), orders_.end(),
                                                                       [&](const Value& o) { return o["id"] == id; });
                                                if (it != orders_.end()) orders_.erase(it);
                                                redraw();
                                            }));
                                 }),
                LanguageBag::getWords(kOk), LanguageBag::getWords(kCancel));
}

void CustomerServiceMainView::onAsk(const Value&) {
    // The server is asked on each tap whether a question may be put. The limits named in
    // kAskRefused, 20 questions and one in ten minutes, are not counted on this side; a refusal
    // only shows that text.
    invoke("WorkOrderService.isCanAsk", Value::object(), ServiceManager::Reply::bind(this, [this](const Value& msg) {
               if (msg["rsp"]["result"].asBool()) {
                   if (gm.viewManager) gm.viewManager->openView(UIType::CUSTOMERSERVICEQUIZ_VIEW);
               } else {
                   UpClew::addClew(kAskRefused);
               }
           }));
}

}  // namespace dugout
