/*
 * Lays out the common parts of a friendly-match row and governs its right-hand slot, which shows
 * one thing at a time: button, online label, count-down or score. A subclass calls build once,
 * then setEntry for each entry, then one of the show methods, which clear the slot through
 * hideSlot first. Taps are passed on to the subclass's handlers, which read the entry kept here.
 */
#include "game/modules/view/friendly/FriendlyRow.h"

#include "game/core/Core.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/friendly/CountDownPanel.h"
#include "game/modules/view/friendly/FriendlyHead.h"
#include "game/modules/view/friendly/FriendlyMatchView.h"
#include "game/modules/view/friendly/ScorePanel.h"
#include "game/modules/view/pk/PKDraw.h"
#include "platform/display/Touch.h"

namespace dugout {

namespace {
constexpr int kOnlineText = 102566;
}  // namespace

// A row 40 narrower than kWidth takes the whole 40 off four of its measures (460 becomes 420) and
// half of it off two (300 becomes 280).
FriendlyRow::Layout FriendlyRow::Layout::of(double width) {
    const double cut = kWidth - width;
    return {width, 460 - cut, 300 - cut / 2, 480 - cut, 330 - cut / 2, 660 - cut, 440 - cut};
}

void FriendlyRow::build(const std::string& buttonTexture, const std::string& buttonLabel) {
    buttonTexture_ = buttonTexture;
    buttonLabel_ = buttonLabel;
    layout_ = Layout::of(FriendlyMatchView::rowWidth());
    const Layout& l = layout_;
    bg_ = pkdraw::image(this, "friendMatch__alpha_bg");
    bg_->setWidth(l.width);
    bg_->setTouchable(true);  // the row's tap lands on it
    // The listener is on the background, not on the row, so a tap on the head or the button, which
    // are its siblings, does not count as a row tap too.
    bg_->addEventListener(Event::kTouch, EventListener(this, &FriendlyRow::onBgTouch));

    head_ = FriendlyHead::create();
    head_->onTap = Callback<>::bind(this, [this] { onHeadTap(); });
    addChild(head_);

    line1_ = pkdraw::text(this, 176, 8, l.line1W, 32, "", 24, 0xFFFFFF, true);
    bar_ = pkdraw::image(this, "friendMatch__bar_bg", 170, 46);
    bar_->setWidth(l.barW);
    bar_->setTouchable(false);
    line2_ = pkdraw::text(this, 180, 46, l.line2W, 30, "", 20, 0xDCE6F5);
    right2_ = pkdraw::text(this, l.capX, 46, 160, 30, "", 20, 0xFFD34D, true, HAlign::Right);
    extra_ = std::make_shared<Sprite>();
    // Touches pass through to the background beneath, so a tap on these parts still counts as the
    // row's.
    extra_->setTouchable(false);
    addChild(extra_);

    button_ = Button::create(pkdraw::texture(buttonTexture));
    button_->setPosition(l.slotX + 10, 12);
    button_->setScaleWhenDown(0.95);
    buttonText_ = pkdraw::text(nullptr, 0, 0, 150, 62, buttonLabel, 26, 0xFFFFFF, true, HAlign::Center);
    button_->setLabel(buttonText_);
    button_->onTriggered.add(Callback<>::bind(this, [this] { onButton(); }));
    addChild(button_);
    online_ = pkdraw::text(this, l.slotX, 26, 170, 34, LanguageBag::getWords(kOnlineText), 24, 0x5FE07F, true,
                           HAlign::Center);
    countDown_ = CountDownPanel::create();
    countDown_->setPosition(l.slotX, 18);
    addChild(countDown_);
    score_ = ScorePanel::create();
    score_->setPosition(l.slotX, 16);
    addChild(score_);
    hideSlot();
    addEventListener(Event::kRemovedFromStage, EventListener(this, &FriendlyRow::onOffStage));
}

void FriendlyRow::setEntry(const Value& entry, int logoId, const std::string& figureUrl) {
    data_ = entry;
    head_->setClub(logoId, figureUrl);
    // Rows are reused: what the last entry drew here would otherwise pile up under the new one.
    extra_->removeChildren();
    right2_->setText("");
}

void FriendlyRow::hideSlot() {
    slot_ = Slot::None;
    button_->setVisible(false);
    online_->setVisible(false);
    // The empty callback replaces the old time-out, so an earlier entry's count-down cannot turn
    // the slot later.
    countDown_->setData(0);
    countDown_->setVisible(false);
    score_->setVisible(false);
}

void FriendlyRow::setButton(const std::string& texture, const std::string& label) {
    button_->setUpState(pkdraw::texture(texture));
    buttonText_->setText(label);
    button_->setVisible(true);
    slot_ = Slot::Button;
}

void FriendlyRow::showChallengeOrWait(std::int64_t beginPkTime, bool online) {
    hideSlot();
    // Runs at once or when the count-down ends; the online state is the one the entry came with,
    // not a fresh one.
    auto ready = [this, online] {
        countDown_->setVisible(false);
        if (online) {
            online_->setVisible(true);
            slot_ = Slot::Online;
        } else {
            // The stored texture and label are put back, as showButtonOnly may have changed them
            // for an earlier entry.
            setButton(buttonTexture_, buttonLabel_);
        }
    };
    // A moment equal to the server time still counts down: with 5000 the row turns at 5001.
    if (beginPkTime < Core::getServerTime()) {
        ready();
        return;
    }
    // The protection runs out on the server's clock; the row turns without asking the server again.
    countDown_->setVisible(true);
    slot_ = Slot::CountDown;
    countDown_->setData(beginPkTime, Callback<>::bind(this, ready));
}

void FriendlyRow::showScore(int first, int second) {
    hideSlot();
    score_->setData(first, second);
    score_->setVisible(true);
    slot_ = Slot::Score;
}

void FriendlyRow::showButtonOnly(const std::string& texture, const std::string& label) {
    hideSlot();
    setButton(texture, label);
}

void FriendlyRow::onBgTouch(Event& event) {
    auto* touch = event.as<TouchEvent>();
    if (touch && touch->getTouch(*bg_, TouchPhase::Ended)) onRowTap();
}

// A row off the display lets its downloaded portrait go; the next update loads it again.
void FriendlyRow::onOffStage(Event&) {
    if (head_) head_->clear();
}

void FriendlyRow::clear() {
    hideSlot();
    PageBaseItem::clear();
}

void FriendlyRow::onDispose() {
    // A row that never got an entry was never built and has no head.
    if (head_) head_->clear();
    PageBaseItem::onDispose();
}

}  // namespace dugout
