/*
 * Lays out one page of pooled rows at a time and animates the change between pages. A page change
 * sets page_ and calls show, which slides the old rows out and schedules layOutPage for when they
 * are gone. Rows move from shown_ to free_ as they leave, and layOutPage takes them from there
 * before asking the factory for new ones.
 */
#include "game/uiComponent/pageList/PageList.h"

#include <algorithm>

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

std::shared_ptr<PageList> PageList::make(double w, int h, RowFactory factory, int gap, int pageItemCount,
                                         Callback<> changPage) {
    auto list = std::make_shared<PageList>();
    list->initList(w, h, std::move(factory), gap, pageItemCount, std::move(changPage));
    return list;
}

void PageList::initList(double w, int h, RowFactory factory, int gap, int pageItemCount, Callback<> changPage) {
    factory_ = std::move(factory);
    gap_ = gap;
    perPage_ = std::max(1, pageItemCount);
    changPage_ = std::move(changPage);
    setUp(w, h, false);
}

void PageList::updateDatas(Data value, int showPage) {
    data_ = std::move(value);
    markEmpty(data_.empty());
    // Rounds up: 21 elements at 10 a page make 3 pages, and an empty list still has one.
    maxPage_ = std::max(1, (dataCount() + perPage_ - 1) / perPage_);
    page_ = std::clamp(showPage, 1, maxPage_);
    show(true);
}

void PageList::setCurrentPage(int page) {
    page = std::clamp(page, 1, maxPage_);
    bool forward = page >= page_;
    page_ = page;
    show(forward);
}

void PageList::turn(bool forward) {
    page_ += forward ? 1 : -1;
    show(forward);
}

// Each visible row starts 0.05 s after the one before, and the wait grows to match: with three
// rows the last ends at 0.25 s and the layout comes at 0.30 s.
void PageList::show(bool forward) {
    double wait = 0.15;
    int i = 0;
    for (auto& row : shown_) {
        Juggler::main().removeTweens(row.get());
        if (row->visible()) {
            auto t = Juggler::main().tween(row, 0.15);
            t->setDelay(0.05 * i);
            t->animate(TweenProperty::X, forward ? -w_ : w_);
            auto r = row;
            // The row joins the pool only once it is off screen; until then it is in neither list.
            t->onComplete(Callback<>::bind(this, [this, r] {
                r->clear();
                free_.push_back(r);
            }));
            wait += 0.05;
            ++i;
        } else {
            row->clear();
            free_.push_back(row);
        }
    }
    shown_.clear();
    scheduleLayout(wait, [this, forward] { layOutPage(forward); });
}

void PageList::layOutPage(bool forward) {
    ++layouts_;
    content_->setPosition(0, 0);
    auto [from, to] = pageRange();
    for (int k = 0; from + k < to; ++k) {
        std::shared_ptr<PageBaseItem> row;
        if (!free_.empty()) {
            row = free_.back();
            free_.pop_back();
            Juggler::main().removeTweens(row.get());
        } else {
            row = factory_();
        }
        row->update(data_[static_cast<std::size_t>(from + k)]);
        double y = k * gap_;
        row->setPosition(0, y);
        content_->addChild(row);
        shown_.push_back(row);
        // The same band updateVisibility uses, with the content at 0: for a height of 400, rows
        // with y between -200 and 600 slide in, while the others wait hidden at x 0.
        bool visible = -(h_ >> 1) < y && y < 2 * h_ - (h_ >> 1);
        row->setVisible(visible);
        if (visible) {
            row->setX(forward ? w_ : -w_);
            Juggler::main().tween(row, 0.15)->setDelay(0.05 * k).animate(TweenProperty::X, 0);
        }
    }
    // Announced last, so a listener already sees the new rows in shownRows.
    if (!announce_) return;
    if (changPage_) changPage_();
    dispatchEventWith(CHANGE_PAGE);
}

// Page 3 of 21 elements at 10 a page is {20, 21}.
std::pair<int, int> PageList::pageRange() const {
    int from = (page_ - 1) * perPage_;
    return {from, std::min(from + perPage_, dataCount())};
}

void PageList::updateVisibility() {
    double top = -content_->y() - (h_ >> 1);
    double bottom = top + 2 * h_;
    for (auto& row : shown_) row->setVisible(top < row->y() && row->y() < bottom);
}

void PageList::onDispose() {
    cancelLayout();
    for (auto* list : {&shown_, &free_})
        for (auto& row : *list) {
            Juggler::main().removeTweens(row.get());
            row->removeFromParent(true);
        }
    shown_.clear();
    free_.clear();
    // Catches the rows still sliding out, which neither list holds.
    content_->removeChildren(0, -1, true);
    changPage_.reset();
    netChangPage_.reset();
    PagedLayer::onDispose();
}

}  // namespace dugout
