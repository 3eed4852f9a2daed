/*
 * Builds a fixed dialog once and then refills it from a work order. create() calls build(), which
 * makes the fields empty and keeps pointers to them; info() writes all six on each call, so
 * nothing of an earlier order stays behind. The answer sits in a scroll area whose height and
 * touch follow the measured text.
 */
#include "game/modules/view/customerservice/ViewReplyDialog.h"

#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/TextId.h"
#include "game/modules/view/customerservice/WorkOrder.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr TextId kAgent{50002123}, kQuestion{50002124}, kDate{50002125}, kPlayer{50002126}, kNoAnswer{50001029};
// Centred on the 1136 by 640 stage: (1136 - 800) / 2 = 168 and (640 - 520) / 2 = 60.
constexpr double kX = 168, kY = 60, kW = 800, kH = 520;
}  // namespace

std::shared_ptr<ViewReplyDialog> ViewReplyDialog::create() {
    auto d = std::make_shared<ViewReplyDialog>();
    d->build();
    return d;
}

void ViewReplyDialog::build() {
    setName("replyDialog");
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.4, 0x000000, true);
    auto* frame = this;
    UiFactory::creatImage(frame, kX, kY, UiFactory::texture("cs_reply_bg"), true);
    UiFactory::creatButton(frame, kX + kW - 74, kY + 10, UiFactory::texture("containerclosebtn"),
                           Callback<const Value&>::bind(this, [this](const Value&) { removeFromParent(); }))
        ->setName("replyDialog.close");
    agent_ = UiFactory::creatTextField(frame, kX + 50, kY + 30, 420, 34, "", 22, 0x2F5EA8, true);
    replyTime_ = UiFactory::creatTextField(frame, kX + 470, kY + 30, 240, 34, "", 20, 0x6C7789, false, "right");
    scroll_ = ScrollSprint::create(kAnswerW, static_cast<int>(kAnswerH), false, 0, 0, -1, -1, false);
    scroll_->setPosition(kX + (kW - kAnswerW) / 2, kY + 80);
    addChild(scroll_);
    answer_ = UiFactory::creatTextField(nullptr, 0, 0, kAnswerW, kAnswerH, "", 22, 0x4F4F4F);
    answer_->setWordWrap(true);
    scroll_->addItem(answer_);
    // Draws a caption and returns the empty value field beside it, which shrinks long text to fit.
    auto label = [&](double y, TextId id) {
        UiFactory::creatTextField(frame, kX + 50, y, 110, 32, LanguageBag::getWords(id), 22, 0x1B2F52, true);
        auto value = UiFactory::creatTextField(frame, kX + 170, y, kW - 230, 32, "", 22, 0x1B2F52);
        value->setAutoScale(true);
        return value;
    };
    question_ = label(kY + 300, kQuestion);
    // The question wraps inside a box 90 high instead of shrinking to one line.
    question_->setAutoScale(false);
    question_->setWordWrap(true);
    question_->setHeight(90);
    question_->setVAlign(VAlign::Top);
    date_ = label(kY + 400, kDate);
    player_ = label(kY + 444, kPlayer);
}

void ViewReplyDialog::info(const Value& order) {
    const Value& admin = order["adminId"];
    agent_->setText(admin.isNull() || admin.asString().empty() ? "" : LanguageBag::getWords(kAgent, {admin}));
    replyTime_->setText(order["replayTime"].isNull() ? "" : order["replayTime"].asString());
    const bool answered = order["status"].asInt() == WorkOrder::STATUS_ANSWERED;
    answer_->setHeight(2000);  // measured in a tall box, which holds every line
    answer_->setText(answered ? order["reply"].asString() : LanguageBag::getWords(kNoAnswer));
    answer_->setColor(answered ? 0x4F4F4F : 0x9A9A9A);
    // A text 240 high gives 250: the field grows to 250 and can be scrolled. One of 40 gives 50:
    // the field stays at 190 and scrolling is off.
    const double height = answer_->textHeight() + 10;
    answer_->setHeight(std::max(height, kAnswerH));
    scrollable_ = height > kScrollFrom;
    scroll_->openOrCloseTouch(scrollable_);
    // Back to the top, or a reused dialog would open where the last answer was left.
    scroll_->setContentXY(0);
    const std::string description = order["description"].asString();
    question_->setText(WorkOrder::part(description, 3));
    date_->setText(WorkOrder::part(description, 0));
    player_->setText(order["teamName"].asString());
}

}  // namespace dugout
