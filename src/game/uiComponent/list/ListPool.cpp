/*
 * Scrolls equally spaced rows inside a clipped window and builds a row only when it first comes
 * near the window. setDataArr makes one empty slot for each data entry, computeLimit finds how far
 * the content may move, and layout fills and shows the slots around the current offset, which
 * grows more negative as the list scrolls on. A press enters through onContentTouch, is followed
 * by onStageTouch, and a drag ends in settle, whose tween calls layout again. rows_ and data_
 * share their indexes, so they must change together.
 */
#include "game/uiComponent/list/ListPool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/core/Core.h"
#include "game/modules/DataModules/PackageCenter.h"
#include "game/uiComponent/ButtonL.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace dugout {

std::shared_ptr<ListPool> ListPool::make(int w, int h, int gap, RowFactory factory,
                                         std::function<bool(const DisplayObject&)> isRow, int creatNum, int offxy,
                                         bool line) {
    auto list = std::make_shared<ListPool>();
    list->w_ = w;
    list->h_ = h;
    // The gap divides the offset in layout and settle, so it must not be zero.
    list->gap_ = std::max(1, gap);
    list->factory_ = std::move(factory);
    list->isRow_ = std::move(isRow);
    list->creatNum_ = creatNum;
    list->line_ = line;
    list->setClipRect(
        Rectangle{line ? static_cast<double>(-offxy) : 0.0, 0, static_cast<double>(w), static_cast<double>(h)});
    if (!line) list->content_->setY(-offxy);
    // The window catches touches between and after the rows too.
    auto catcher = std::make_shared<Quad>(w, h, 0x000000);
    catcher->setAlpha(0.0001);
    list->backdrop_ = catcher;
    list->addChild(catcher);
    list->addChild(list->content_);
    list->addEventListener(Event::kTouch, EventListener(list, &ListPool::onContentTouch));
    return list;
}

void ListPool::setPos(double v) {
    if (line_)
        content_->setX(v);
    else
        content_->setY(v);
}

void ListPool::setDataArr(std::shared_ptr<Data> data, bool resetPosition) {
    // The old rows are disposed only once the new ones are built, so that a picture both show (an item's
    // icon) passes from one row to the next instead of being freed with its last use and loaded again: the
    // list would otherwise show its rows without their pictures after every refill.
    auto old = std::move(rows_);
    rows_.clear();
    for (auto& r : old)
        if (r) r->removeFromParent(false);
    // rows_ is already empty here, so this drops the old data and, if asked, the position, without
    // disposing the rows held in old.
    removeAll(resetPosition);
    data_ = data ? std::move(data) : std::make_shared<Data>();
    // The type of the first entry decides whether the whole list is treated as packages.
    if (!data_->empty() && std::any_cast<std::shared_ptr<PackageCenter>>(&data_->front())) {
        auto status = [](const std::any& a) {
            auto* p = std::any_cast<std::shared_ptr<PackageCenter>>(&a);
            return p && *p ? (*p)->receiveStatus : 0;
        };
        for (auto& e : *data_)
            if (auto* p = std::any_cast<std::shared_ptr<PackageCenter>>(&e); p && *p && packageReceiveStatus)
                (*p)->receiveStatus = packageReceiveStatus(**p);
        // Higher statuses come first and equal ones keep their order: 0, 2, 1, 2 becomes 2, 2, 1,
        // 0. The shared data itself is reordered, so row indexes match the sorted order.
        std::stable_sort(data_->begin(), data_->end(),
                         [&](const std::any& a, const std::any& b) { return status(a) > status(b); });
    }
    rows_.assign(data_->size(), nullptr);
    computeLimit();
    layout();
    for (auto& r : old)
        if (r) r->dispose();
}

void ListPool::shortenWindow(double by) {
    // A part of a point is rounded up, so 10.2 cuts 11; a cut of nothing or of the whole window is
    // ignored.
    const int cut = static_cast<int>(std::ceil(by));
    if (cut <= 0 || cut >= windowLength()) return;
    Rectangle clip = clipRect().value_or(Rectangle{0, 0, double(w_), double(h_)});
    (line_ ? w_ : h_) -= cut;
    (line_ ? clip.width : clip.height) -= cut;
    setClipRect(clip);
    if (backdrop_) {
        if (auto* catcher = dynamic_cast<Quad*>(backdrop_.get())) catcher->setSize(w_, h_);
    }
    computeLimit();
    layout();
}

void ListPool::computeLimit() {
    double L = line_ ? w_ : h_;
    double n = rows_.size();
    // Ten rows of gap 50 in a window of 300 give -200; four rows fit, so the limit is 0 and the
    // list rests at its start.
    limit_ = std::min(0.0, -(n * gap_ - L));
    if (contentXY() < limit_) setPos(limit_);
}

void ListPool::layout() {
    int n = static_cast<int>(rows_.size());
    // About a third of creatNum_ lies before the window: at offset -250 with gap 50 and creatNum_
    // 9, first is 5 - 3 = 2 and the range ends before row 11.
    int first = std::abs(static_cast<int>(contentXY() / gap_)) - creatNum_ / 3;
    first = std::max(first, 0);
    int last = std::min(first + creatNum_, n);
    for (int i = first; i < last; ++i) {
        auto& slot = rows_[static_cast<std::size_t>(i)];
        // A row gets its data once, when it is built; later passes only show or hide it.
        if (slot) continue;
        slot = factory_();
        if (line_)
            slot->setPosition(i * gap_, 0);
        else
            slot->setPosition(0, i * gap_);
        content_->addChild(slot);
        slot->update((*data_)[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < n; ++i)
        if (auto& r = rows_[static_cast<std::size_t>(i)]) r->setVisible(i >= first && i < last);
}

int ListPool::createdRows() const {
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const auto& r) { return r != nullptr; }));
}

ListPoolItem* ListPool::getItemByIndex(int index) const {
    // Null also comes back for a valid index whose row has not been built yet.
    if (index < 0 || index >= static_cast<int>(rows_.size())) return nullptr;
    return rows_[static_cast<std::size_t>(index)].get();
}

const std::any* ListPool::getDataByIndex(int index) const {
    if (!data_ || index < 0 || index >= static_cast<int>(data_->size())) return nullptr;
    return &(*data_)[static_cast<std::size_t>(index)];
}

void ListPool::gotoItemByIndex(int index, double, bool) {
    setPos(-index * gap_);
    layout();
}

void ListPool::showItemByIndex(int index) {
    // The list moves just far enough to show the whole row. With gap 50 and a window of 300, row 8
    // has p = -400; from offset 0 the list goes to -150, which puts the row in the last place, at
    // 250 to 300.
    double p = -index * gap_;
    double L = line_ ? w_ : h_;
    double c = contentXY();
    if (c < p) {
        setPos(p);
        layout();
    } else if (c > p + L - gap_) {
        setPos(p + L - gap_);
        layout();
    }
}

void ListPool::removeItem(ListPoolItem& row) {
    auto it = std::find_if(rows_.begin(), rows_.end(), [&](const auto& r) { return r.get() == &row; });
    if (it == rows_.end()) return;
    auto index = static_cast<std::size_t>(it - rows_.begin());
    data_->erase(data_->begin() + static_cast<std::ptrdiff_t>(index));
    // This reference keeps the row alive after its slot is erased, until it has been removed from
    // the content.
    auto keep = *it;
    rows_.erase(it);
    computeLimit();
    keep->removeFromParent(true);
    // Later rows now have an index one lower and move up by one gap; slots not yet built get their
    // place in layout.
    for (std::size_t i = index; i < rows_.size(); ++i)
        if (rows_[i]) {
            if (line_)
                rows_[i]->setX(static_cast<double>(i) * gap_);
            else
                rows_[i]->setY(static_cast<double>(i) * gap_);
        }
}

void ListPool::removeAll(bool resetPoint) {
    for (auto& r : rows_)
        if (r) r->removeFromParent(true);
    rows_.clear();
    data_.reset();
    if (resetPoint) content_->setPosition(0, 0);
}

Point ListPool::designPoint(const Touch& t) const {
    return {std::trunc(t.globalX / Core::scale), std::trunc(t.globalY / Core::scale)};
}

void ListPool::onContentTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    const Touch* t = te->getTouch(*this, TouchPhase::Began);
    if (!t) return;
    downTime_ = uiNowMs();
    pressed_ = true;
    if (sampler_) Juggler::main().remove(sampler_.get());
    sampler_.reset();
    Stage* st = stage();
    if (!st) return;
    // A press stops a settling list, so the tween does not pull against the finger.
    Juggler::main().removeTweens(content_.get());
    down_ = current_ = designPoint(*t);
    lastSample_ = line_ ? current_.x : current_.y;
    speed_ = 0;
    dragging_ = false;
    sampler_ = Juggler::main().delayCall(Callback<>(this, &ListPool::sample), 0.1, 0);
    // Listening on the stage lets a drag go on outside the window; the check prevents a second
    // registration while one is in place.
    if (st != stageListened_) {
        stageListened_ = st;
        st->addEventListener(Event::kTouch, EventListener(this, &ListPool::onStageTouch));
    }
}

void ListPool::sample() {
    if (!dragging_) return;
    double pos = line_ ? current_.x : current_.y;
    // The speed is the distance moved between two timer samples, cut to a whole number.
    speed_ = static_cast<int>(pos - lastSample_);
    lastSample_ = pos;
}

void ListPool::onStageTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te || te->touches().empty()) return;
    event.stopImmediatePropagation();
    const Touch& t = te->touches().front();
    // A click handler may let go of the list, so this reference keeps it alive until the method
    // returns.
    auto keep = sharedFrom(this);
    if (t.phase == TouchPhase::Moved) {
        Point p = designPoint(t);
        dragging_ = true;
        // The content moves by the step since the last event, so current_ is updated only
        // afterwards.
        setPos(contentXY() + (line_ ? p.x - current_.x : p.y - current_.y));
        current_ = p;
    } else if (t.phase == TouchPhase::Ended) {
        current_ = designPoint(t);
        if (sampler_) Juggler::main().remove(sampler_.get());
        sampler_.reset();
        if (dragging_) settle();
        dragging_ = false;
        stopStage();
        // A click is a release within 500 ms and less than 20 points from the press on both axes,
        // even if the finger moved a little.
        if (clickFun_ && pressed_ && uiNowMs() - downTime_ < 500 && std::abs(current_.x - down_.x) < 20 &&
            std::abs(current_.y - down_.y) < 20) {
            auto target = t.target.lock();
            DisplayObject* hit = target.get();
            // The touch may land on the row itself or on a direct child, so one step up is tried.
            if (hit && !isRow_(*hit)) hit = hit->rawParent();
            if (hit && isRow_(*hit)) clickFun_(static_cast<ListPoolItem&>(*hit));
        }
        pressed_ = false;
    }
}

void ListPool::stopStage() {
    if (stageListened_) {
        stageListened_->removeEventListener(Event::kTouch, EventListener(this, &ListPool::onStageTouch));
        stageListened_ = nullptr;
    }
}

void ListPool::settle() {
    double L = line_ ? w_ : h_;
    // The throw is twice the last sampled speed, at most one window length: a speed of 30 adds 60
    // points.
    double throwBy = std::min(std::abs(2.0 * speed_), L);
    bool backward = line_ ? current_.x < down_.x : current_.y < down_.y;
    double p = contentXY() + (backward ? -throwBy : throwBy);
    double target = 0;
    int index = 0;
    if (p <= 0) {
        int ip = static_cast<int>(p);
        // The target snaps to the nearest row edge. With gap 50, -130 leaves r = 30 and goes to
        // -150, index 3; -120 leaves 20 and goes back to -100, index 2. A position above 0 returns
        // to the start.
        int r = std::abs(ip % gap_);
        target = r >= gap_ - (gap_ >> 1) ? ip - (gap_ - r) : ip + r;
        index = static_cast<int>(-target / gap_);
    }
    if (selectFun_) selectFun_(index);
    // With a limit of -200, a target of -250 stops at -200, so the last row ends at the window's
    // edge.
    target = std::max(target, limit_);
    if (line_)
        content_->setY(0);
    else
        content_->setX(0);
    auto tw = Juggler::main().tween(content_, 0.2);
    tw->animate(line_ ? TweenProperty::X : TweenProperty::Y, target);
    tw->onComplete(Callback<>(this, &ListPool::layout));
}

void ListPool::onDispose() {
    removeAll();
    // The timer, the tween and the stage listener all call back into this list, so they are taken
    // off before the base class disposes it.
    if (sampler_) Juggler::main().remove(sampler_.get());
    sampler_.reset();
    Juggler::main().removeTweens(content_.get());
    stopStage();
    if (stage()) removeFromParent();
    clickFun_.reset();
    selectFun_.reset();
    BaseSprint::onDispose();
}

}  // namespace dugout
