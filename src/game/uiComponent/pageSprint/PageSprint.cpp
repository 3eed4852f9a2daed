/*
 * Slides a strip of page items under a clip window and keeps items only around the current page.
 * `updateDatas` stores the entries and empties the strip, and nothing is built until
 * `setCurrentPage` follows. A touch on the content subscribes to the stage, whose moves drag the
 * strip and whose end picks the page and tweens to it. `rebuild` then runs when that slide
 * completes, while `setCurrentPage` runs it at once. Every resting position derives from `page_`
 * and `gap_`.
 */
#include "game/uiComponent/pageSprint/PageSprint.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/core/Core.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Stage.h"

namespace dugout {

std::shared_ptr<PageSprint> PageSprint::make(double w, int h, ItemFactory factory, int gap,
                                             Callback<PageBaseItem&> changPage, bool line, double itemOffxy) {
    auto p = std::make_shared<PageSprint>();
    p->w_ = w;
    p->h_ = h;
    p->factory_ = std::move(factory);
    p->gap_ = std::max(1, gap);
    p->changPage_ = std::move(changPage);
    p->line_ = line;
    p->itemOff_ = itemOffxy;
    // Whole-number division: a pitch of 90 turns after more than 30 design pixels, a pitch of 600
    // after more than 50.
    p->threshold_ = std::min(p->gap_ / 3, 50);
    p->setClipRect(Rectangle{0, 0, w, static_cast<double>(h)});
    p->addChild(p->content_);
    p->content_->addEventListener(Event::kTouch, EventListener(p, &PageSprint::onContentTouch));
    return p;
}

void PageSprint::updateDatas(Data value) {
    clear();
    data_ = std::move(value);
    // Set after `clear`, which puts it back to 1. An empty list still counts as one page, whose
    // item is updated with an empty value.
    maxPage_ = std::max(1, static_cast<int>(data_.size()));
}

void PageSprint::setCurrentPage(int page) {
    page_ = std::clamp(page, 1, maxPage_);
    rebuild();
    place();
}

void PageSprint::place() {
    // Page 3 at a pitch of 600 rests at -1200. `itemOff_` shifts the items inside the strip and
    // plays no part here.
    double pos = -(page_ - 1) * static_cast<double>(gap_);
    content_->setPosition(line_ ? pos : 0, line_ ? 0 : pos);
}

PageBaseItem* PageSprint::itemOfPage(int page) const {
    auto it = items_.find(page);
    return it == items_.end() ? nullptr : it->second.get();
}

void PageSprint::rebuild() {
    // Going from page 3 to 4 drops page 2, keeps 3 and 4 as they are without a new update, and
    // creates 5.
    for (auto it = items_.begin(); it != items_.end();) {
        if (std::abs(it->first - page_) > 1) {
            it->second->removeFromParent(true);
            it = items_.erase(it);
        } else {
            ++it;
        }
    }
    for (int p = std::max(1, page_ - 1); p <= std::min(maxPage_, page_ + 1); ++p) {
        if (items_.count(p)) continue;
        auto item = factory_();
        // Set before `update`, so the item can already read its page number there.
        item->currentPage = p;
        std::size_t i = static_cast<std::size_t>(p - 1);
        item->update(i < data_.size() ? data_[i] : std::any());
        double at = (p - 1) * static_cast<double>(gap_) + itemOff_;
        item->setPosition(line_ ? at : 0, line_ ? 0 : at);
        content_->addChild(item);
        items_[p] = item;
    }
    // Runs on every rebuild, even for an unchanged page, once the neighbours exist.
    if (auto* current = itemOfPage(page_); current && changPage_) changPage_(*current);
    // The backdrop lets a swipe start anywhere on the layer.
    if (!backdrop_ || backdrop_->rawParent() != content_.get()) {
        // Made anew after `clear`, which takes all children out of the content. Index 0 keeps it
        // beneath the items, and its length spans all pages, so 5 pages at a pitch of 600 give
        // 3000.
        backdrop_ = std::make_shared<Quad>(1, 1, 0x000000);
        backdrop_->setAlpha(0.0001);
        content_->addChildAt(backdrop_, 0);
    }
    double length = maxPage_ * static_cast<double>(gap_);
    backdrop_->setSize(line_ ? length : w_, line_ ? h_ : length);
}

Point PageSprint::designPoint(const Touch& t) const {
    return {std::trunc(t.globalX / Core::scale), std::trunc(t.globalY / Core::scale)};
}

// Signed travel since the touch began; negative means a drag toward later pages.
double PageSprint::along() const {
    return line_ ? current_.x - down_.x : current_.y - down_.y;
}

void PageSprint::onContentTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    const Touch* t = te ? te->getTouch(*content_, TouchPhase::Began) : nullptr;
    if (!t) return;
    Stage* st = stage();
    if (!st) return;
    down_ = current_ = designPoint(*t);
    // Arms the test for a move across the axis, which is made once per gesture.
    firstMove_ = true;
    if (st != stageListened_) {
        stageListened_ = st;
        st->addEventListener(Event::kTouch, EventListener(this, &PageSprint::onStageTouch));
    }
}

void PageSprint::onStageTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te || te->touches().empty()) return;
    const Touch& t = te->touches().front();
    // The move handler may drop the last other reference to the pager, which still has to finish
    // this call.
    auto keep = sharedFrom(this);
    Point p = designPoint(t);
    // The exchange comes before the handler check, so the first move uses up the flag either way
    // and later moves never hand off. A first move of 3 along and 8 across is handed off; a tie
    // stays with the pager.
    if (t.phase == TouchPhase::Moved && std::exchange(firstMove_, false) && moveHandler_) {
        const double along = std::abs(line_ ? p.x - down_.x : p.y - down_.y);
        const double across = std::abs(line_ ? p.y - down_.y : p.x - down_.x);
        if (across > along) {
            // The pager stops listening before the receiver is called, and `page_` is unchanged,
            // so the strip slides back to where it rested.
            stageListened_->removeEventListener(Event::kTouch, EventListener(this, &PageSprint::onStageTouch));
            stageListened_ = nullptr;
            const double pos = -(page_ - 1) * static_cast<double>(gap_);
            Juggler::main().tween(content_, 0.2)->moveTo(line_ ? pos : 0, line_ ? 0 : pos);
            if (auto touched = t.target.lock()) moveHandler_(*touched, t);
            return;
        }
    }
    if (t.phase == TouchPhase::Moved) {
        if (line_)
            content_->setX(content_->x() + p.x - current_.x);
        else
            content_->setY(content_->y() + p.y - current_.y);
        current_ = p;
    } else if (t.phase == TouchPhase::Ended) {
        // Lets `along` count the release point too.
        current_ = p;
        stageListened_->removeEventListener(Event::kTouch, EventListener(this, &PageSprint::onStageTouch));
        stageListened_ = nullptr;
        double d = along();
        // With a threshold of 50, a travel of -60 on page 2 gives page 3, while +60 on page 1 is
        // clamped and slides back.
        int before = page_;
        // One page a gesture, however long the swipe.
        if (std::abs(d) > threshold_) page_ = std::clamp(page_ + (d < 0 ? 1 : -1), 1, maxPage_);
        double pos = -(page_ - 1) * static_cast<double>(gap_);
        auto tw = Juggler::main().tween(content_, 0.3);
        tw->moveTo(line_ ? pos : 0, line_ ? 0 : pos);
        // `currentPage` reports the new page at once, but items are dropped and `changPage_` is
        // called only after the slide, so the leaving page stays visible on its way out.
        if (page_ != before) tw->onComplete(Callback<>(this, &PageSprint::rebuild));
    }
}

void PageSprint::clear() {
    for (auto& [page, item] : items_) item->removeFromParent(true);
    items_.clear();
    page_ = maxPage_ = 1;
    content_->setPosition(0, 0);
    content_->removeChildren();
    // `removeChildren` has already taken it out of the content; the next `rebuild` creates
    // another.
    backdrop_.reset();
}

void PageSprint::onDispose() {
    clear();
    if (stageListened_)
        stageListened_->removeEventListener(Event::kTouch, EventListener(this, &PageSprint::onStageTouch));
    stageListened_ = nullptr;
    Juggler::main().removeTweens(content_.get());
    changPage_.reset();
    BaseSprint::onDispose();
}

}  // namespace dugout
