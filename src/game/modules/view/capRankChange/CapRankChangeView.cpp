/*
 * Runs the overtaking pop-up as a small loop over a static list of friends. show fills the list
 * and opens the view, play resets the two rows and animates their swap for the friend at current_,
 * and onArrived unlocks the buttons when the swap ends. Either button leads to next, which plays
 * the following friend or closes the view after the last one.
 */
#include "game/modules/view/capRankChange/CapRankChangeView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/capRankChange/CapRankChangeItem.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "services/FriendService.h"

namespace dugout {

namespace {
// The upper slot lies above and to the left of the lower one.
constexpr double kUpperX = 230, kUpperY = 150, kLowerX = 330, kLowerY = 300;
// Each button has its own handler, and neither handler reads these ids.
constexpr int kConfirm = 1, kTell = 2;
}  // namespace

// The friends are copied, so the caller's pointers need not outlive the call, and an earlier list
// is dropped. show(&a, &b) leaves {b, a}; with both null the view is not opened.
void CapRankChangeView::show(const Friend* friendA, const Friend* friendB) {
    pending_.clear();
    if (friendB) pending_.push_back(*friendB);
    if (friendA) pending_.push_back(*friendA);
    if (pending_.empty()) return;
    if (auto& views = GameManager::getInstance().viewManager) views->openView(UIType::CAP_RANK_CHANGE_VIEW, false);
}

CapRankChangeView::CapRankChangeView() : BaseView(UIType::CAP_RANK_CHANGE_VIEW) {
    setName("capRankChange");
    addAtlas("capRank");
    isDestroyAts = true;
}

void CapRankChangeView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.8, 0x000000, true);
    upArrow_ = UiFactory::creatImage(this, kUpperX - 110, kUpperY + 6, UiFactory::texture("capRankUpArrow"));
    upNumber_ = UiFactory::creatTextField(this, kUpperX - 116, kUpperY + 64, 90, 40, "", 30, 0x5FE07F, true, "center");
    downArrow_ = UiFactory::creatImage(this, kLowerX + 630, kLowerY + 6, UiFactory::texture("capRankDownArrow"));
    downNumber_ =
        UiFactory::creatTextField(this, kLowerX + 624, kLowerY + 64, 90, 40, "", 30, 0xFF6B5E, true, "center");
    own_ = CapRankChangeItem::create();
    friend_ = CapRankChangeItem::create();
    // The friend's row goes in first, so the own row is drawn above it where the two cross.
    addChild(friend_);
    addChild(own_);
    confirm_ = UiFactory::creatButton(this, 330, 470, UiFactory::texture("capRankConfirm"),
                                      Callback<const Value&>(this, &CapRankChangeView::onConfirm), {}, Value(kConfirm));
    confirm_->setName("capRankChange.confirm");
    tell_ = UiFactory::creatButton(this, 590, 470, UiFactory::texture("capRankTellHe"),
                                   Callback<const Value&>(this, &CapRankChangeView::onTell), {}, Value(kTell));
    tell_->setName("capRankChange.tell");
    current_ = 0;
    play();
}

// Must run after initView has made both buttons, as play does.
void CapRankChangeView::setButtons(bool on) {
    confirm_->setEnabled(on);
    tell_->setEnabled(on);
    confirm_->setTouchable(on);
    tell_->setTouchable(on);
}

// Starts a round from scratch: the last swap left the rows in each other's slots and the arrows
// visible, so places and alphas are set back before the tweens begin. The own row starts low and
// the friend's high, the order before the overtaking.
void CapRankChangeView::play() {
    if (current_ >= static_cast<int>(pending_.size())) return;
    const Friend& other = pending_[static_cast<std::size_t>(current_)];
    own_->setPosition(kLowerX, kLowerY);
    friend_->setPosition(kUpperX, kUpperY);
    // Locked until onArrived, so a press cannot move on to the next friend while the rows are
    // still travelling.
    setButtons(false);
    DisplayObject* faded[] = {upArrow_.get(),    downArrow_.get(), upNumber_.get(),
                              downNumber_.get(), confirm_.get(),   tell_.get()};
    for (auto* o : faded) o->setAlpha(0);
    const auto& players = gm.playerManager;
    // The up number stands by the upper slot, where the own row ends, and the down number by the
    // lower one, where the friend's row ends. Without a team the own rank reads 0.
    upNumber_->setText(std::to_string(players && players->team ? players->team->capRank : 0));
    downNumber_->setText(std::to_string(other.capRank));
    own_->setData(CapRankChangeItem::KIND_OWN, nullptr);
    friend_->setData(CapRankChangeItem::KIND_FRIEND, &other);

    auto& j = Juggler::main();
    j.tween(own_, kSwapSeconds)->moveTo(kUpperX, kUpperY);
    // Both moves last kSwapSeconds, so one completion callback, on the friend's row, is enough to
    // end the round.
    j.tween(friend_, kSwapSeconds)
        ->moveTo(kLowerX, kLowerY)
        .onComplete(Callback<>(this, &CapRankChangeView::onArrived));
    // The arrows, numbers and buttons fade in over the same second as the swap.
    for (const auto& o :
         {std::static_pointer_cast<DisplayObject>(upArrow_), std::static_pointer_cast<DisplayObject>(downArrow_),
          std::static_pointer_cast<DisplayObject>(upNumber_), std::static_pointer_cast<DisplayObject>(downNumber_),
          std::static_pointer_cast<DisplayObject>(confirm_), std::static_pointer_cast<DisplayObject>(tell_)})
        j.tween(o, kSwapSeconds)->fadeTo(1);
}

void CapRankChangeView::onArrived() {
    setButtons(true);
}

// With two friends the first call moves current_ from 0 to 1 and plays again; the second makes it
// 2, the list's size, and closes the view.
void CapRankChangeView::next() {
    ++current_;
    if (current_ >= static_cast<int>(pending_.size())) {
        if (gm.viewManager) gm.viewManager->closeView(viewId);
        return;
    }
    play();
}

void CapRankChangeView::onConfirm(const Value&) {
    next();
}

void CapRankChangeView::onTell(const Value&) {
    // The friend is read before next raises current_, or the news would go to the wrong one.
    // Without a friend service the pop-up still moves on.
    if (current_ < static_cast<int>(pending_.size()))
        if (auto& friends = NetManager::friendService)
            friends->shareBrio(Value(kShareOvertaken), Value(pending_[static_cast<std::size_t>(current_)].friendId));
    next();
}

void CapRankChangeView::close() {
    // The rows exist from initView on, so a close before that finds them null.
    if (own_) own_->release();
    if (friend_) friend_->release();
    BaseView::close();
}

}  // namespace dugout
