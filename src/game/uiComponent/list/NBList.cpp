/*
 * Keeps cards one gap apart in a row and derives each card's scale and fade from its distance to
 * the centre slot. After a move, layout restyles the cards and reports one standing exactly in the
 * centre, and sortDepths puts the larger ones in front. A touch that begins on the list is
 * followed through the stage until it ends; if it moved, a short snap runs with touch turned off,
 * and snapDone turns it on again. items_ owns the cards and depth_ holds raw pointers to the same
 * ones, so both must be filled and emptied together.
 */
#include "game/uiComponent/list/NBList.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Stage.h"

namespace dugout {

std::shared_ptr<NBList> NBList::create(double w, int h, int gap, ItemCallback clickHandler, double offx) {
    auto list = std::make_shared<NBList>();
    // At least 1, because snap divides by the gap in fmod.
    list->gap_ = std::max(1, gap);
    list->halfGap_ = list->gap_ / 2;
    list->click_ = std::move(clickHandler);
    list->setClipRect(Rectangle{offx, 0, w, static_cast<double>(h)});
    // The backdrop lets a drag start between the cards.
    list->backdrop_ = std::make_shared<Quad>(w, h, 0x000000);
    list->backdrop_->setAlpha(0.0001);
    list->backdrop_->setX(offx);
    list->addChild(list->backdrop_);
    list->addChild(list->content_);
    list->addEventListener(Event::kTouch, EventListener(list, &NBList::onTouch));
    return list;
}

void NBList::addItem(std::shared_ptr<NBListItem> item) {
    // Places count from x = 0, not from the centre: with a gap of 100 the third card lands at 200,
    // which is centerX(), so layout already reports it as selected while the row is being filled.
    item->setPosition(static_cast<double>(items_.size()) * gap_, ROW_Y);
    items_.push_back(item);
    depth_.push_back(item.get());
    content_->addChild(item);
    layout(*item);
    sortDepths();
}

void NBList::layout(NBListItem& item) {
    double d = std::abs(item.x() - centerX());
    item.setScale(scaleAt(d));
    // With a gap of 100, cards up to 100 from the centre are opaque, those up to 220 are half
    // faded and farther ones vanish.
    item.setAlpha(d <= gap_ ? 1 : d <= 2.0 * gap_ + 20 ? 0.5 : 0);
    const auto& clip = clipRect();
    constexpr double kAll = 1e9;
    item.placed(item.x() - centerX(), gap_, clip ? clip->x - item.x() : -kAll, clip ? clip->right() - item.x() : kAll);
    // The match is exact, so a drag that carries a card through the centre position reports it
    // too, before any release.
    if (item.x() == centerX() && selectHandler) selectHandler(item);
}

std::pair<double, double> NBList::shownSpan(double width, double scale, double offset, int gap, double drawnFrom,
                                            double drawnTo) {
    double lo = 0, hi = width;
    const double d = std::abs(offset);
    // Past half a gap, the neighbour on the centre's side is nearer the centre, hence larger and
    // in front. For width 200, scale 0.8, offset 100 and gap 100, that neighbour stands in the
    // centre with its edge at 100, so covered is 0 / 0.8 + 100 = 100 and only the outer half, 100
    // to 200, shows.
    if (gap > 0 && d > gap / 2.0 && scale > 0) {
        const double front = d - gap;
        const double frontEdge = front + width / 2 * scaleAt(std::abs(front));
        const double covered = std::clamp((frontEdge - d) / scale + width / 2, 0.0, width);
        if (offset > 0) {
            lo = covered;
        } else {
            hi = width - covered;
        }
    }
    // The drawn limits are measured from the card's middle in carousel units; dividing by the
    // scale and adding half the width turns them into card units. A card wholly outside gets an
    // empty span, not a reversed one.
    if (scale > 0) {
        lo = std::max(lo, drawnFrom / scale + width / 2);
        hi = std::min(hi, drawnTo / scale + width / 2);
        if (hi < lo) hi = lo;
    }
    return {lo, hi};
}

void NBList::sortDepths() {
    std::stable_sort(depth_.begin(), depth_.end(),
                     [](const NBListItem* a, const NBListItem* b) { return a->scaleX() < b->scaleX(); });
    // Ascending scale gives the largest card the highest child index, so it is drawn over its
    // neighbours.
    for (std::size_t i = 0; i < depth_.size(); ++i) content_->setChildIndex(depth_[i], static_cast<int>(i));
    setTouchable(true);
}

void NBList::setCurShowIdex(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i]->setX(centerX() + (static_cast<int>(i) - index) * static_cast<double>(gap_));
    // Copied: a selection handler may refill the carousel.
    auto cards = items_;
    // The positions are all set before the first layout, so a selection handler sees the whole row
    // in its new place.
    for (auto& card : cards) layout(*card);
    sortDepths();
}

void NBList::setCurShow(const NBListItem& item) {
    setCurShowIdex(getItemIndex(item));
}

int NBList::getItemIndex(const NBListItem& item) const {
    auto it = std::find_if(items_.begin(), items_.end(), [&](auto& p) { return p.get() == &item; });
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

NBListItem* NBList::getDataByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(index)].get();
}

void NBList::removeAll() {
    // Both lists are emptied before any card is disposed, so depth_ never points at a destroyed
    // card.
    auto cards = std::move(items_);
    items_.clear();
    depth_.clear();
    for (auto& card : cards) {
        Juggler::main().removeTweens(card.get());
        card->removeFromParent(true);
    }
}

void NBList::onTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    const Touch* t = te ? te->getTouch(*this, TouchPhase::Began) : nullptr;
    // A second touch is ignored while one is being followed; stage_ is set only during that time.
    if (!t || stage_) return;
    Stage* st = stage();
    if (!st) return;
    downX_ = lastX_ = static_cast<int>(t->globalX);
    downY_ = lastY_ = static_cast<int>(t->globalY);
    stage_ = st;
    st->addEventListener(Event::kTouch, EventListener(this, &NBList::onStageTouch));
}

void NBList::onStageTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te || te->touches().empty()) return;
    const Touch& t = te->touches().front();
    // Holds the list alive to the end of this call, since the handlers run from here may drop it.
    auto keep = sharedFrom(this);
    if (t.phase == TouchPhase::Moved) {
        moved_ = true;
        if (moveHandlerFun) moveHandlerFun();
        int x = static_cast<int>(t.globalX);
        // Stage pixels, as the row was designed to follow the finger on a phone's own screen.
        int dx = x - lastX_;
        lastX_ = x;
        lastY_ = static_cast<int>(t.globalY);
        auto cards = items_;
        for (auto& card : cards) card->setX(card->x() + dx);
        for (auto& card : cards) layout(*card);
        sortDepths();
    } else if (t.phase == TouchPhase::Ended) {
        lastX_ = static_cast<int>(t.globalX);
        lastY_ = static_cast<int>(t.globalY);
        stopStage();
        if (moved_) snap();
        moved_ = false;
        // Only the release point is compared with the press point, so a movement within 5 pixels
        // both snaps the row and counts as a click.
        if (click_ && std::abs(lastX_ - downX_) <= CLICK_SLOP && std::abs(lastY_ - downY_) <= CLICK_SLOP) {
            auto target = t.target.lock();
            DisplayObject* parent = target ? target->rawParent() : nullptr;
            DisplayObject* grand = parent ? parent->rawParent() : nullptr;
            NBListItem* card = nullptr;
            // The touched picture may be a card's direct child or grandchild; anything deeper
            // finds no card and gives no click.
            for (DisplayObject* candidate : {parent, grand}) {
                auto it = std::find_if(items_.begin(), items_.end(), [&](auto& p) { return p.get() == candidate; });
                if (it != items_.end()) {
                    card = it->get();
                    break;
                }
            }
            if (card) click_(*card);
        }
    }
}

void NBList::stopStage() {
    if (stage_) stage_->removeEventListener(Event::kTouch, EventListener(this, &NBList::onStageTouch));
    stage_ = nullptr;
}

void NBList::snap() {
    setTouchable(false);
    if (snapTimer_) Juggler::main().remove(snapTimer_.get());
    // Armed before the empty check, so touch comes back even when there are no cards to move.
    snapTimer_ = Juggler::main().delayCall(Callback<>(this, &NBList::snapDone), SNAP_SECONDS);
    if (items_.empty()) return;
    const double c = centerX();
    const int n = static_cast<int>(items_.size());
    std::vector<double> targets(items_.size());
    // A row dragged past an end returns until its end card is centred: with five cards and a gap
    // of 100, the last goes to 200 and the first to -200.
    if (items_.front()->x() > c) {
        for (int i = 0; i < n; ++i) targets[static_cast<std::size_t>(i)] = c + i * static_cast<double>(gap_);
    } else if (items_.back()->x() < c) {
        for (int i = 0; i < n; ++i) targets[static_cast<std::size_t>(i)] = c - (n - 1 - i) * static_cast<double>(gap_);
    } else {
        // Bring the first card, and so the row, to the nearest multiple of the gap. An exact half gap goes
        // right, like a remainder above half.
        int r = static_cast<int>(std::fmod(items_.front()->x(), static_cast<double>(gap_)));
        int a = std::abs(r);
        double shift = 0;
        // For a gap of 100, a first card at -130 moves by 30 to -100, and one at -170 by -30 to
        // -200. The centre is itself a multiple of the gap, so some card ends there. The zero test
        // matters for a gap of 1, where halfGap_ is 0 and an aligned row would otherwise shift.
        if (a >= halfGap_ && a != 0)
            shift = r < 0 ? -(gap_ - a) : gap_ - a;
        else
            shift = r > 0 ? -a : a;
        for (int i = 0; i < n; ++i)
            targets[static_cast<std::size_t>(i)] = items_[static_cast<std::size_t>(i)]->x() + shift;
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto card = items_[i];
        Juggler::main().removeTweens(card.get());
        auto tw = Juggler::main().tween(card, SNAP_SECONDS);
        tw->animate(TweenProperty::X, targets[i]);
        std::weak_ptr<NBListItem> weak = card;
        tw->onUpdate(Callback<>::bind(this, [this, weak] {
            // A card removed during the snap is no longer in content_ and must not be laid out or
            // reported.
            if (auto c = weak.lock(); c && c->rawParent() == content_.get()) layout(*c);
        }));
    }
}

void NBList::snapDone() {
    snapTimer_.reset();
    // Drawing order is left alone during the snap and settled here; this call also makes the list
    // touchable again.
    sortDepths();
}

void NBList::onDispose() {
    removeAll();
    // The stage and the juggler outlive the list, so its listener and timer are withdrawn here.
    stopStage();
    if (snapTimer_) Juggler::main().remove(snapTimer_.get());
    snapTimer_.reset();
    removeChildren(0, -1, true);
    removeFromParent();
    click_.reset();
    selectHandler.reset();
    moveHandlerFun.reset();
    Sprite::onDispose();
}

}  // namespace dugout
