/*
 * Lays out one page of cards at a time and moves it under the finger. A card passes between three
 * lists: showItems_ for the page on show, leaving_ while it slides out, and freeItems_ once
 * release() has cleared it for takeCard() to hand out again. updateCurrentPage() draws a page at
 * once, while changePage() slides the old cards out and schedules buildPage() through pending_ to
 * bring the new ones in; both routes end in the changPage_ callback. A gesture starts in
 * onContentTouch() and is followed on the stage by onStageTouch(), which ends it as a tap, a page
 * change, a drag handed to moveHandler_, or settle().
 */
#include "game/modules/view/teamplayer/PlayerListSprint.h"

#include <algorithm>
#include <cmath>

#include "game/core/Core.h"
#include "platform/anim/Clock.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Stage.h"

namespace dugout {

std::shared_ptr<PlayerListSprint> PlayerListSprint::create(double width, int height, int gap, int pageItemCount,
                                                           int rows, double itemScale, Callback<> changPage) {
    auto l = std::make_shared<PlayerListSprint>();
    l->showWidth_ = width;
    l->showHeight_ = height;
    // Gap and page size are kept at 1 or more, because the page size is a divisor in the page
    // arithmetic.
    l->gap_ = std::max(1, gap);
    l->pageItemCount_ = std::max(1, pageItemCount);
    // rowCount_ is the number of cards in one row, rounded up: 10 cards in 2 rows give (10 + 2 -
    // 1) / 2 = 5. columnX() and rowY() take the remainder and the quotient by it.
    l->rowCount_ = (l->pageItemCount_ + std::max(1, rows) - 1) / std::max(1, rows);
    l->itemScale_ = itemScale;
    l->changPage_ = std::move(changPage);
    // A page turns after a third of the width or 100, whichever is less: width 940 gives 100,
    // width 240 gives 80.
    l->changPageOffxy_ = std::min(static_cast<int>(width / 3), 100);
    l->moveR_ = static_cast<int>(20 * Core::scale);
    // The main-force badge sticks out at a card's left: the clip reaches that far left of the first column,
    // so that the first card's badge is not cut through its first character.
    const double overhang = NewPlayerCardPanel::BADGE_OVERHANG * itemScale;
    l->setClipRect(Rectangle{-overhang, 0, width + overhang, static_cast<double>(height)});
    // The backdrop lets a swipe start between the cards.
    l->backdrop_ = std::make_shared<Quad>(width, height, 0x000000);
    l->backdrop_->setAlpha(0.0001);
    l->content_->addChild(l->backdrop_);
    l->addChild(l->content_);
    l->content_->addEventListener(Event::kTouch, EventListener(l, &PlayerListSprint::onContentTouch));
    return l;
}

// With isShow false the cards on screen stay as they were, and the new data appears with the next
// draw or page change.
void PlayerListSprint::updateDatas(std::vector<Entry> datas, int showPage, bool isShow) {
    datas_ = std::move(datas);
    int n = static_cast<int>(datas_.size());
    // Rounded up, and 1 for an empty list: 11 entries at 5 a page make (11 + 4) / 5 = 3 pages.
    maxPage_ = std::max(1, (n + pageItemCount_ - 1) / pageItemCount_);
    currentPage_ = std::clamp(showPage, 1, maxPage_);
    if (isShow) updateCurrentPage();
}

// Half-open range of indices into datas_, cut at the end of the data: page 3 of 11 entries at 5 a
// page is 10 to 11. With no data page 1 is 0 to 0, so the loops over it do nothing.
PlayerListSprint::Range PlayerListSprint::pageRange(int page) const {
    int from = (page - 1) * pageItemCount_;
    return {from, std::min(page * pageItemCount_, static_cast<int>(datas_.size()))};
}

// Prefers a spare card, which release() has already cleared, unhooked and made visible. made_
// grows only when none is spare.
std::shared_ptr<NewPlayerCardPanel> PlayerListSprint::takeCard() {
    if (!freeItems_.empty()) {
        auto card = freeItems_.back();
        freeItems_.pop_back();
        return card;
    }
    ++made_;
    return NewPlayerCardPanel::borrow();
}

// Makes a card ready for reuse. Its tweens go first, or an old slide could still move the card
// after it has been given a new place; visibility is restored because cull() may have hidden it.
// The caller must take the card out of showItems_ or leaving_ itself.
void PlayerListSprint::release(const std::shared_ptr<NewPlayerCardPanel>& card) {
    Juggler::main().removeTweens(card.get());
    card->removeFromParent();
    card->clear();
    card->setVisible(true);
    freeItems_.push_back(card);
}

void PlayerListSprint::releaseShown() {
    // The list is moved into a local before the cards are released, and the clear() gives the
    // moved-from vector a definite empty state.
    auto shown = std::move(showItems_);
    showItems_.clear();
    for (auto& card : shown) release(card);
    auto leaving = std::move(leaving_);
    leaving_.clear();
    for (auto& card : leaving) release(card);
}

// Puts the cards straight at their final places without a slide. With withEmpty true a null entry
// still gets a card, set to no player; otherwise its place is left bare.
void PlayerListSprint::layoutPage(bool withEmpty) {
    auto [from, to] = pageRange(currentPage_);
    for (int i = from; i < to; ++i) {
        const Entry& entry = datas_[static_cast<std::size_t>(i)];
        if (!entry && !withEmpty) continue;
        auto card = takeCard();
        card->setScale(itemScale_);
        card->setTeamPlayer(entry);
        int k = i - from;
        card->setPosition(columnX(k), rowY(k));
        content_->addChild(card);
        showItems_.push_back(card);
    }
}

void PlayerListSprint::updateCurrentPage() {
    // A page build still waiting from a slide must be cancelled, or it would later add a second
    // set of cards over the ones laid out here.
    if (pending_) Juggler::main().remove(pending_.get());
    pending_.reset();
    releaseShown();
    Juggler::main().removeTweens(content_.get());
    content_->setPosition(0, 0);
    layoutPage(true);
    // Called last, so that a listener reading showItems() finds the new cards.
    if (changPage_) changPage_();
}

void PlayerListSprint::setCurrentPage(int page) {
    // The inner max keeps the upper bound at 1 or more even before updateDatas() has run, when
    // maxPage_ is still 0; std::clamp needs its bounds in order.
    int target = std::clamp(page, 1, std::max(1, maxPage_));
    changePage(target, target < currentPage_);
}

void PlayerListSprint::changePage(int page, bool backwards) {
    auto keep = sharedFrom(this);
    // A change during another cancels it: the cards still sliding away go at once, and the cards that were
    // coming in leave from where they stand.
    if (pending_) Juggler::main().remove(pending_.get());
    pending_.reset();
    for (auto& card : leaving_) release(card);
    leaving_.clear();

    backwards_ = backwards;
    // The page number changes at once, so currentPage() already gives the target while the old
    // cards are sliding out.
    currentPage_ = page;
    auto shown = std::move(showItems_);
    showItems_.clear();
    // Forwards, the last card of the page leaves first, towards the left; backwards, the first
    // card leaves first, towards the right.
    if (!backwards) std::reverse(shown.begin(), shown.end());
    int slid = 0;
    for (auto& card : shown) {
        Juggler::main().removeTweens(card.get());
        // Cards hidden by cull() are released without a slide and take no step in the stagger.
        if (!card->visible()) {
            release(card);
            continue;
        }
        leaving_.push_back(card);
        auto tw = Juggler::main().tween(card, SLIDE_SECONDS);
        tw->setDelay(STEP_SECONDS * slid);
        tw->animate(TweenProperty::X, backwards ? showWidth_ : -static_cast<double>(gap_));
        std::weak_ptr<NewPlayerCardPanel> weak = card;
        // The callback holds the card weakly, so it does not keep it alive. The search in leaving_
        // makes sure that a card already released by another route is not put among the spares
        // twice.
        tw->onComplete(Callback<>::bind(this, [this, weak] {
            auto c = weak.lock();
            if (!c) return;
            auto it = std::find(leaving_.begin(), leaving_.end(), c);
            if (it == leaving_.end()) return;
            leaving_.erase(it);
            release(c);
        }));
        ++slid;
    }
    // The build waits until one step after the last slide has ended: with 5 cards the last starts
    // at 0.2 s and ends at 0.35 s, and the build comes at 0.15 + 5 * 0.05 = 0.4 s. With no cards
    // to slide it comes after 0.15 s.
    pending_ =
        Juggler::main().delayCall(Callback<>(this, &PlayerListSprint::buildPage), SLIDE_SECONDS + STEP_SECONDS * slid);
}

// Second half of a page change. The content goes back to 0, 0 here, after the old cards have gone,
// because a swipe leaves it shifted by the distance it was dragged.
void PlayerListSprint::buildPage() {
    pending_.reset();
    for (auto& card : leaving_) release(card);
    leaving_.clear();
    Juggler::main().removeTweens(content_.get());
    content_->setPosition(0, 0);
    auto [from, to] = pageRange(currentPage_);
    int placed = 0;
    for (int i = from; i < to; ++i) {
        const Entry& entry = datas_[static_cast<std::size_t>(i)];
        if (!entry) continue;
        // The place comes from the entry's index and not from the number of cards placed, so null
        // entries leave their gaps.
        int k = i - from;
        auto card = takeCard();
        card->setScale(itemScale_);
        card->setTeamPlayer(entry);
        // New cards start beyond the edge opposite to the one the old cards left by: at the right
        // when paging forwards, at the left when paging backwards.
        card->setPosition(backwards_ ? -static_cast<double>(gap_) : showWidth_, rowY(k));
        content_->addChild(card);
        showItems_.push_back(card);
        int after = 0;
        // Counts the real cards still to come on this page. Backwards that is the delay in steps,
        // so the last card comes in first: of 5 cards the first waits 4 steps, or 0.2 s.
        for (int j = i + 1; j < to; ++j) after += datas_[static_cast<std::size_t>(j)] ? 1 : 0;
        auto tw = Juggler::main().tween(card, SLIDE_SECONDS);
        tw->setDelay(STEP_SECONDS * (backwards_ ? after : placed));
        tw->animate(TweenProperty::X, columnX(k));
        ++placed;
    }
    if (changPage_) changPage_();
}

// Turns screen pixels into whole design pixels, cutting towards zero: 301 at scale 1.5 is 200.
Point PlayerListSprint::designPoint(const Touch& t) const {
    return {std::trunc(t.globalX / Core::scale), std::trunc(t.globalY / Core::scale)};
}

void PlayerListSprint::onContentTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    const Touch* t = te ? te->getTouch(*content_, TouchPhase::Began) : nullptr;
    // A set stage_ means that a gesture is already being followed, so a second finger does not
    // restart it.
    if (!t || stage_) return;
    Stage* st = stage();
    if (!st) return;
    Point p = designPoint(*t);
    touchDownX = curX = static_cast<int>(p.x);
    touchDownY = curY = static_cast<int>(p.y);
    touchDownTime = Clock::main().millis();
    // Stops a settling move, so that the drag goes on from where the content stands now.
    Juggler::main().removeTweens(content_.get());
    line_ = false;
    moveing_ = false;
    stage_ = st;
    // Listening on the stage keeps the gesture alive when the finger leaves the list.
    st->addEventListener(Event::kTouch, EventListener(this, &PlayerListSprint::onStageTouch));
}

// Finds the shown card that was touched, looking at the target and its direct parent only. Cards
// in leaving_ are not found, and the result is a borrowed pointer.
NewPlayerCardPanel* PlayerListSprint::cardOf(const Touch& t) const {
    auto target = t.target.lock();
    if (!target) return nullptr;
    auto isCard = [this](DisplayObject* o) -> NewPlayerCardPanel* {
        for (auto& card : showItems_)
            if (card.get() == o) return card.get();
        return nullptr;
    };
    if (auto* c = isCard(target.get())) return c;
    return isCard(target->rawParent());
}

void PlayerListSprint::stopFollowing() {
    if (stage_) stage_->removeEventListener(Event::kTouch, EventListener(this, &PlayerListSprint::onStageTouch));
    stage_ = nullptr;
}

void PlayerListSprint::onStageTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te || te->touches().empty()) return;
    const Touch& t = te->touches().front();
    // Holds the list alive through this call, since the click and drag-out callbacks run in the
    // middle of it.
    auto keep = sharedFrom(this);
    Point p = designPoint(t);
    int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    int dx = std::abs(x - touchDownX), dy = std::abs(y - touchDownY);
    if (t.phase == TouchPhase::Moved) {
        int lastX = curX;
        curX = x;
        curY = y;
        if (!moveing_) {
            // Until a direction is settled, a mostly vertical move goes to moveHandler_ at once,
            // with no start distance, and the list lets go of the gesture. Without a handler the
            // gesture stays undecided and may still turn sideways.
            if (dy > dx) {
                if (!moveHandler_) return;
                stopFollowing();
                Juggler::main().tween(content_, SETTLE_SECONDS)->animate(TweenProperty::X, 0);
                if (auto* card = cardOf(t)) moveHandler_(*card, t);
                return;
            }
            // The start distance is scaled for the screen while the finger is measured in design pixels.
            if (dx > moveR_ || dy > moveR_) {
                moveing_ = true;
                // An exact diagonal, such as 25 by 25 with a start distance of 20, leaves line_
                // false, and the content then stays put for the rest of the gesture.
                line_ = dx > dy;
            }
            return;
        }
        // Moves by the step since the last event, so the start distance is not made up and the
        // content does not jump when the drag begins.
        if (line_) content_->setX(content_->x() + (x - lastX));
        return;
    }
    if (t.phase != TouchPhase::Ended) return;
    // Comes before the callbacks and the page change, so they run with no gesture in progress.
    stopFollowing();
    curX = x;
    curY = y;
    if (clickFun_ && Clock::main().millis() - touchDownTime < TAP_MS && dx < TAP_SLOP && dy < TAP_SLOP) {
        if (auto* card = cardOf(t)) clickFun_(*card);
    }
    if (line_) {
        // The page turn is judged by the content's own offset, not the finger's travel: at a limit
        // of 100 it must pass 100. On the first or last page a swipe outwards falls through to
        // settle().
        double off = content_->x();
        if (off < -changPageOffxy_ && currentPage_ < maxPage_) {
            line_ = moveing_ = false;
            return changePage(currentPage_ + 1, false);
        }
        if (off > changPageOffxy_ && currentPage_ > 1) {
            line_ = moveing_ = false;
            return changePage(currentPage_ - 1, true);
        }
    }
    line_ = moveing_ = false;
    settle(y - touchDownY);
}

// Eases the content back to x 0 and applies the finger's whole vertical travel at once, as the
// content does not follow it during the drag. The limits keep the content covering the window: 790
// high in a window of 290 may go up to -500, while content that fits returns to 0.
void PlayerListSprint::settle(double releaseDy) {
    double contentH = content_->height();
    double low = contentH > showHeight_ ? -(contentH - showHeight_) : 0;
    double targetY = std::clamp(content_->y() + releaseDy, low, 0.0);
    auto tw = Juggler::main().tween(content_, SETTLE_SECONDS);
    tw->moveTo(0, targetY);
    tw->onComplete(Callback<>(this, &PlayerListSprint::cull));
}

// Hides cards more than half a window above the view or half a window below it. With a height of
// 290 and the content at -250 the range is 105 to 685, so rows at 250 and 500 show and rows at 0
// and 750 do not.
void PlayerListSprint::cull() {
    double top = -content_->y();
    for (auto& card : showItems_) {
        double y = card->y();
        card->setVisible(y >= top - showHeight_ / 2 && y <= top + showHeight_ * 1.5);
    }
}

void PlayerListSprint::onDispose() {
    stopFollowing();
    if (pending_) Juggler::main().remove(pending_.get());
    pending_.reset();
    Juggler::main().removeTweens(content_.get());
    // The cards of all three lists are gathered without repeats, so that none is disposed twice,
    // and the lists are emptied before the first is disposed.
    std::vector<std::shared_ptr<NewPlayerCardPanel>> all;
    for (auto* list : {&showItems_, &leaving_, &freeItems_})
        for (auto& card : *list)
            if (std::find(all.begin(), all.end(), card) == all.end()) all.push_back(card);
    showItems_.clear();
    leaving_.clear();
    freeItems_.clear();
    for (auto& card : all) {
        Juggler::main().removeTweens(card.get());
        card->dispose();
    }
    currentPage_ = 1;
    maxPage_ = 1;
    content_->setPosition(0, 0);
    datas_.clear();
    clickFun_.reset();
    moveHandler_.reset();
    changPage_.reset();
    Sprite::onDispose();
}

}  // namespace dugout
