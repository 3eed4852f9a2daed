/*
 * Fills a grid with pooled cells for the current page and moves between pages in two ways. A turn
 * or setCurrentPage goes through show, which slides the old cells out and schedules the new
 * layout; updateCurrentPage swaps them at once without animation. Both end in layOutPage, which
 * takes cells from free_, fills and places them, and then calls changPage_.
 */
#include "game/uiComponent/pageList/PageListSprint.h"

#include <algorithm>

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

std::shared_ptr<PageListSprint> PageListSprint::make(double w, int h, CellFactory factory, int gap, int vGap,
                                                     int pageItemCount, int rows, double itemScale,
                                                     Callback<> changPage) {
    auto grid = std::make_shared<PageListSprint>();
    grid->factory_ = std::move(factory);
    grid->gap_ = gap;
    grid->vGap_ = vGap;
    grid->perPage_ = std::max(1, pageItemCount);
    // Columns are the page size divided by the rows, rounded up: 10 cells in 3 rows give 4
    // columns. Both values are held to at least 1, so neither this nor place divides by zero.
    grid->perRow_ = std::max(1, (grid->perPage_ + std::max(1, rows) - 1) / std::max(1, rows));
    grid->itemScale_ = itemScale;
    grid->changPage_ = std::move(changPage);
    grid->setUp(w, h, true);
    return grid;
}

void PageListSprint::updateDatas(Data value, int showPage, bool isShow) {
    data_ = std::move(value);
    markEmpty(data_.empty());
    maxPage_ = std::max(1, (dataCount() + perPage_ - 1) / perPage_);
    page_ = std::clamp(showPage, 1, maxPage_);
    if (isShow) updateCurrentPage();
}

void PageListSprint::updateCurrentPage() {
    // A layout still pending from a turn would otherwise add the page's cells a second time.
    cancelLayout();
    for (auto& cell : shown_) {
        Juggler::main().removeTweens(cell.get());
        cell->removeFromParent();
        cell->clear();
        free_.push_back(cell);
    }
    shown_.clear();
    layOutPage(true, false);
}

void PageListSprint::setCurrentPage(int page) {
    page = std::clamp(page, 1, maxPage_);
    bool forward = page >= page_;
    page_ = page;
    show(forward);
}

void PageListSprint::turn(bool forward) {
    page_ += forward ? 1 : -1;
    show(forward);
}

void PageListSprint::show(bool forward) {
    double wait = 0.15;
    int i = 0;
    int n = static_cast<int>(shown_.size());
    for (int j = 0; j < n; ++j) {
        // Forward, the last cell leaves first; backward, the first.
        auto cell = shown_[static_cast<std::size_t>(forward ? n - 1 - j : j)];
        Juggler::main().removeTweens(cell.get());
        if (cell->visible()) {
            auto t = Juggler::main().tween(cell, 0.15);
            t->setDelay(0.05 * i);
            t->animate(TweenProperty::X, forward ? -gap_ : w_);
            t->onComplete(Callback<>::bind(this, [this, cell] {
                // The base cell's clear() does nothing, unlike a row's, so the cell has to be
                // detached separately.
                cell->clear();
                cell->removeFromParent();
                free_.push_back(cell);
            }));
            wait += 0.05;
            ++i;
        } else {
            cell->clear();
            cell->removeFromParent();
            free_.push_back(cell);
        }
    }
    shown_.clear();
    scheduleLayout(wait, [this, forward] {
        // With no data the layout is skipped and changPage_ is not called, whereas
        // updateCurrentPage calls it even for an empty page.
        if (!data_.empty()) layOutPage(forward, true);
    });
}

std::shared_ptr<PageListBaseItem> PageListSprint::takeCell() {
    if (free_.empty()) return factory_();
    auto cell = free_.back();
    free_.pop_back();
    Juggler::main().removeTweens(cell.get());
    return cell;
}

// With 4 columns, cell 6 lands in column 2 of row 1; at gap 150 and vGap 200 that is (300, 200).
void PageListSprint::place(PageListBaseItem& cell, int k) const {
    cell.setPosition((k % perRow_) * gap_, (k / perRow_) * vGap_);
}

void PageListSprint::layOutPage(bool forward, bool animate) {
    ++layouts_;
    content_->setPosition(0, 0);
    int from = (page_ - 1) * perPage_;
    int to = std::min(from + perPage_, dataCount());
    for (int k = 0; from + k < to; ++k) {
        auto cell = takeCell();
        cell->setScale(itemScale_);
        cell->setData(data_[static_cast<std::size_t>(from + k)]);
        // A pooled cell may have been hidden by scrolling on its last page.
        cell->setVisible(true);
        place(*cell, k);
        content_->addChild(cell);
        shown_.push_back(cell);
        if (animate) {
            // The place just set is the slide's end, so it is read before the cell is moved to the
            // edge.
            double x = cell->x();
            cell->setX(forward ? w_ : -gap_);
            // Backward, the last cell comes in first: on a page of six, cell 5 has no delay and
            // cell 0 waits 0.25 s.
            double delay = forward ? 0.05 * k : 0.05 * (to - 1 - (from + k));
            Juggler::main().tween(cell, 0.15)->setDelay(delay).animate(TweenProperty::X, x);
        }
    }
    if (changPage_) changPage_();
}

// The band is twice the window's height: at height 400 with the content at y -300, cells between
// 100 and 900 show.
void PageListSprint::updateVisibility() {
    double top = -content_->y() - (h_ >> 1);
    double bottom = top + 2 * h_;
    for (auto& cell : shown_) cell->setVisible(top < cell->y() && cell->y() < bottom);
}

// The test is tried on the touched object and then on its direct parent, no higher. Once a
// function and a test are set the result is true, even when neither object matched.
bool PageListSprint::handOff(DisplayObject* touched, const Touch& touch) {
    if (!moveFun_ || !moveClass_) return false;
    DisplayObject* hit = touched;
    if (hit && !moveClass_(*hit)) hit = hit->rawParent();
    if (hit && moveClass_(*hit)) moveFun_(*hit, touch);
    return true;
}

void PageListSprint::onDispose() {
    cancelLayout();
    for (auto* list : {&shown_, &free_})
        for (auto& cell : *list) {
            Juggler::main().removeTweens(cell.get());
            cell->removeFromParent(true);
        }
    shown_.clear();
    free_.clear();
    content_->removeChildren(0, -1, true);
    changPage_.reset();
    moveFun_.reset();
    data_.clear();
    PagedLayer::onDispose();
}

}  // namespace dugout
