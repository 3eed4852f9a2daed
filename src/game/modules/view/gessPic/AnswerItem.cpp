/*
 * Keeps a slot's button, text colour and blink in step with a record it shares with its owner. A
 * tap empties the record and announces the return on the event bus. Every slot listens to that
 * bus, so a character taken back from one slot ends the warning in all of them.
 */
#include "game/modules/view/gessPic/AnswerItem.h"

#include "game/events/EventDrive.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

std::shared_ptr<AnswerItem> AnswerItem::create() {
    auto item = std::make_shared<AnswerItem>();
    // The click captures a plain pointer: the item owns the button, so a shared one would keep
    // both alive for good.
    item->button_ = UiFactory::creatButton(item.get(), 0, 0, UiFactory::texture("haveNoWordBg"),
                                           ButtonL::Click::bind(item.get(), [i = item.get()] { i->onTap(); }), "",
                                           UiFactory::noId(), kWhite, 50);
    item->button_->setName("slot");
    auto& label = item->button_->ensureLabel();
    label.setFontSize(50);
    label.setBold(true);
    EventDrive::registerEvent(AnswerEvent::ANSWER_ERROE, EventHandler(item, &AnswerItem::onWrong));
    EventDrive::registerEvent(AnswerEvent::RETURN_WORD, EventHandler(item, &AnswerItem::onReturned));
    return item;
}

void AnswerItem::setObj(std::shared_ptr<WordPick> record) {
    obj_ = std::move(record);
    showColor(kWhite);
    button_->setText(obj_ ? obj_->txt : std::string());
}

void AnswerItem::clear() {
    // Writes through the shared pointer, so the owner's record loses its character and its id
    // returns to -1, while the slot stays attached to it.
    if (obj_) *obj_ = WordPick{};
    endWarning();
    button_->setText("");
}

std::uint32_t AnswerItem::textColor() const {
    auto* label = button_->textField();
    return label ? label->color() : kWhite;
}

void AnswerItem::onTap() {
    if (empty()) return;
    // The candidate's index stays with the record, so the board knows which one to show again.
    obj_->txt.clear();
    button_->setText("");
    WordPick returned = *obj_;
    EventDrive::doEvent(AnswerEvent::RETURN_WORD, returned);
}

void AnswerItem::onWrong(const std::any&) {
    if (empty()) return;
    // Stops a blink still running from an earlier wrong answer, so two timers never switch the
    // same slot.
    endWarning();
    switches_ = 0;
    blink_ = Juggler::main().delayCall(Callback<>(this, &AnswerItem::blinkStep), kBlinkStep, kBlinkSwitches);
}

void AnswerItem::blinkStep() {
    ++switches_;
    // Odd steps paint red and even ones white; the ninth and last is odd, which is why the blink
    // ends on red.
    showColor(switches_ % 2 == 1 ? kRed : kWhite);
    // The last switch leaves the character red until a character is taken back.
    if (switches_ >= kBlinkSwitches) blink_.reset();
}

void AnswerItem::onReturned(const std::any&) {
    endWarning();
}

void AnswerItem::endWarning() {
    if (blink_) Juggler::main().remove(blink_.get());
    blink_.reset();
    // Done even when no blink is running, because a finished one has left the character red.
    showColor(kWhite);
}

void AnswerItem::showColor(std::uint32_t color) {
    if (!button_) return;
    button_->ensureLabel().setColor(color);
}

void AnswerItem::onDispose() {
    // The pending call targets this item, so it is taken off the juggler before the item goes.
    if (blink_) Juggler::main().remove(blink_.get());
    blink_.reset();
    EventDrive::removeEvent(AnswerEvent::ANSWER_ERROE, EventHandler(this, &AnswerItem::onWrong));
    EventDrive::removeEvent(AnswerEvent::RETURN_WORD, EventHandler(this, &AnswerItem::onReturned));
    Sprite::onDispose();
}

}  // namespace dugout
