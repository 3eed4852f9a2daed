/*
 * Scrolls by moving a content layer under a fixed clip rectangle; its position is 0 at the start
 * and negative further on. A press on the content starts a speed sampler and listens on the stage,
 * so a drag goes on outside the window. Moves shift the content, and the release of a drag lets
 * `settle()` choose the resting place and glide there. A short, still press goes to the click
 * callback, and a drag across the axis to the move callback. `stopListening()` undoes what a press
 * has set up, also on clearing and disposal.
 */
#include "game/uiComponent/ScrollSprint.h"

#include <algorithm>

#include <cmath>
#include <cstdlib>

#include "game/core/Core.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Stage.h"

namespace dugout {

std::shared_ptr<ScrollSprint> ScrollSprint::create(double w, int h, bool line, double homeOffSize, double endOffSize,
                                                   double childW, double childH, bool, double mover) {
    auto s = std::make_shared<ScrollSprint>();
    s->w_ = w;
    s->h_ = h;
    s->line_ = line;
    s->childW_ = childW;
    s->childH_ = childH;
    s->mover_ = mover;
    s->Sprite::addChild(s->content_);
    // The offsets make the clip differ from the window: width 300 with offsets -10 and 20 clips
    // from -10 to 310, so `clipLength()` is 320 and `windowLength()` 300.
    s->setClipRect(line ? Rectangle{homeOffSize, 0, w + endOffSize, static_cast<double>(h)}
                        : Rectangle{0, homeOffSize, w, h + endOffSize});
    s->openOrCloseTouch(true);
    return s;
}

std::shared_ptr<DisplayObject> ScrollSprint::addItem(std::shared_ptr<DisplayObject> child) {
    // The content layer can be emptied from outside, so the backdrop counts only while it is still
    // in there.
    if (!backdrop_ || backdrop_->rawParent() != content_.get()) {
        // The backdrop lets a drag start in the gaps between items. It is drawn at the least alpha that
        // hit tests still take, so it cannot be seen.
        backdrop_ = std::make_shared<Quad>(line_ ? 1 : w_, line_ ? h_ : 1, 0x000000);
        backdrop_->setAlpha(0.0001);
        // At index 0 it lies behind the items and leaves them their touches.
        content_->addChildAt(backdrop_, 0);
    }
    content_->addChild(child);
    applyVisibility(*child);
    updateEmptyLine();
    Rectangle b = content_->bounds(content_.get());
    if (line_)
        backdrop_->setSize(std::max(1.0, b.right()), h_);
    else
        backdrop_->setSize(w_, std::max(1.0, b.bottom()));
    notifyMoved();
    return child;
}

double ScrollSprint::contentXY() const {
    return line_ ? content_->x() : content_->y();
}

// Takes any position as it is; `moveToLast()` and `bringIntoView()` hold it within the ends
// beforehand.
void ScrollSprint::setContentXY(double v) {
    if (line_)
        content_->setX(v);
    else
        content_->setY(v);
    applyVisibility();
    notifyMoved();
}

void ScrollSprint::setWindowSize(double w, double h) {
    w_ = w;
    h_ = h;
    // The new clip starts at 0 and drops the offsets given to `create()`.
    setClipRect(Rectangle{0, 0, w, h});
}

void ScrollSprint::shortenWindow(double by) {
    if (by <= 0 || by >= windowLength()) return;
    // Window and clip lose the same length, so the offsets survive: 300 and 320 shortened by 40
    // become 260 and 280.
    Rectangle clip = clipRect().value_or(Rectangle{0, 0, w_, h_});
    if (line_) {
        w_ -= by;
        clip.width -= by;
    } else {
        h_ -= by;
        clip.height -= by;
    }
    setClipRect(clip);
    applyVisibility();
    notifyMoved();
}

void ScrollSprint::addClickFunction(Callback<DisplayObject&> fun, ClassTest clickClass) {
    clickFun_ = std::move(fun);
    clickClass_ = std::move(clickClass);
}

void ScrollSprint::addMoveFunction(Callback<DisplayObject&, const Touch&> fun, ClassTest moveClass) {
    moveFun_ = std::move(fun);
    moveClass_ = std::move(moveClass);
}

void ScrollSprint::setScrollSize(int size, Callback<int> changSizeFun) {
    size_ = size;
    changSizeFun_ = std::move(changSizeFun);
}

void ScrollSprint::openOrCloseTouch(bool open) {
    // The flag keeps the listener from being added twice.
    if (open == listeningContent_) return;
    listeningContent_ = open;
    if (open)
        content_->addEventListener(Event::kTouch, EventListener(this, &ScrollSprint::onContentTouch));
    else
        content_->removeEventListener(Event::kTouch, EventListener(this, &ScrollSprint::onContentTouch));
}

double ScrollSprint::contentLength() const {
    // Measured from the layer's origin to the far edge, so a gap before the first item counts: an
    // item at 50 that is 100 long gives 150.
    Rectangle b = content_->bounds(content_.get());
    return line_ ? b.right() : b.bottom();
}

double ScrollSprint::clipLength() const {
    const auto& c = clipRect();
    if (!c) return line_ ? w_ : h_;
    return line_ ? c->width : c->height;
}

void ScrollSprint::moveToLast() {
    // Content of 500 in a clip of 300 goes to -200; content shorter than the clip stays at 0.
    double to = std::min(0.0, -(contentLength() - clipLength()));
    setContentXY(to);
}

void ScrollSprint::bringIntoView(double start, double length) {
    const double window = clipLength();
    double pos = contentXY();
    // With a window of 300 at position 0, a stretch from 280 to 380 moves the content to -80, so
    // that its end meets the window's end. A stretch already in view moves nothing.
    if (start + pos < 0)
        pos = -start;
    else if (start + length + pos > window)
        pos = window - start - length;
    const double limit = std::min(0.0, -(contentLength() - window));
    setContentXY(std::clamp(pos, limit, 0.0));
}

Point ScrollSprint::designPoint(const Touch& t) const {
    // Whole design pixels, the unit of the positions and click distances here: 101 at scale 2
    // becomes 50.
    return {std::trunc(t.globalX / Core::scale), std::trunc(t.globalY / Core::scale)};
}

DisplayObject* ScrollSprint::pick(DisplayObject* touched, const ClassTest& test) const {
    if (!touched || !test) return nullptr;
    // Only the touched object and its direct parent are tried; a part nested deeper in an item
    // does not find it.
    if (test(*touched)) return touched;
    DisplayObject* parent = touched->rawParent();
    if (parent && test(*parent)) return parent;
    return nullptr;
}

void ScrollSprint::onContentTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    const Touch* t = te->getTouch(*content_);
    if (!t) return;
    // A callback may drop the last outside reference to this list, so it is held until the handler
    // ends.
    auto keep = sharedFrom(this);
    if (t->phase == TouchPhase::Began) {
        downTime_ = uiNowMs();
        pressed_ = true;
        if (sampler_) Juggler::main().remove(sampler_.get());
        sampler_.reset();
        if (!stage()) return;
        // A press catches content that is still gliding.
        Juggler::main().removeTweens(content_.get());
        down_ = current_ = previous_ = designPoint(*t);
        lastSample_ = line_ ? current_.x : current_.y;
        dragging_ = false;
        speed_ = 0;
        sampler_ = Juggler::main().delayCall(Callback<>(this, &ScrollSprint::sample), 0.03, 0);
        // The stage is remembered so that the listener comes off the same one, even if the list
        // has left it by then.
        if (Stage* st = stage(); st && st != stageListened_) {
            stageListened_ = st;
            st->addEventListener(Event::kTouch, EventListener(this, &ScrollSprint::onStageTouch));
        }
    } else if (t->phase == TouchPhase::Ended && clickFun_ && clickClass_ && pressed_) {
        Point p = designPoint(*t);
        // A click is shorter than 500 ms and ends less than 20 design pixels from the press on
        // both axes.
        if (uiNowMs() - downTime_ < 500 && std::abs(p.x - down_.x) < 20 && std::abs(p.y - down_.y) < 20) {
            auto target = t->target.lock();
            if (DisplayObject* item = pick(target.get(), clickClass_)) clickFun_(*item);
        }
        pressed_ = false;
    }
}

void ScrollSprint::sample() {
    if (!dragging_) return;
    double pos = line_ ? current_.x : current_.y;
    // The speed is the distance along the axis since the last sample, not per second. Until the
    // drag begins `lastSample_` stays at the press, so the first sample counts from there.
    speed_ = static_cast<int>(pos - lastSample_);
    lastSample_ = pos;
}

// Sets no limits, so the content can be pulled past its ends until `settle()` brings it back.
void ScrollSprint::moveBy(double d) {
    if (line_)
        content_->setX(content_->x() + d);
    else
        content_->setY(content_->y() + d);
    notifyMoved();
}

void ScrollSprint::onStageTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te || te->touches().empty()) return;
    const Touch& t = te->touches().front();
    auto keep = sharedFrom(this);
    if (t.phase == TouchPhase::Moved) {
        Point p = designPoint(t);
        double along = line_ ? p.x - current_.x : p.y - current_.y;
        // Until the drag is locked in, each move compares its distance from the press on both
        // axes; equal distances count as along.
        if (moveFun_ && !dragging_) {
            double dx = std::abs(p.x - down_.x);
            double dy = std::abs(p.y - down_.y);
            bool across = line_ ? dx < dy : dy < dx;
            double lock = std::trunc(mover_ * Core::scale);
            if (across) {
                // Settling needs the drag's speed and points, and the stage listener must be gone
                // before the callback starts a drag of its own.
                settle();
                stopListening();
                auto target = t.target.lock();
                if (DisplayObject* item = pick(target.get(), moveClass_)) moveFun_(*item, t);
                return;
            }
            // From here on the gesture stays a scroll, and movement across the axis no longer
            // hands the item over.
            if (dx > lock || dy > lock) dragging_ = true;
            moveBy(along);
        } else {
            dragging_ = true;
            moveBy(along);
        }
        // Each step is measured from the last point, so this must follow the move.
        current_ = p;
    } else if (t.phase == TouchPhase::Ended) {
        current_ = designPoint(t);
        endGesture();
    }
}

void ScrollSprint::endGesture() {
    // `settle()` reads `speed_`, so the reset comes after it. A press without a drag leaves the
    // content where it is.
    if (dragging_) settle();
    speed_ = 0;
    stopListening();
}

// May be called with nothing running; a second call does nothing more.
void ScrollSprint::stopListening() {
    dragging_ = false;
    if (stageListened_) {
        stageListened_->removeEventListener(Event::kTouch, EventListener(this, &ScrollSprint::onStageTouch));
        stageListened_ = nullptr;
    }
    if (sampler_) Juggler::main().remove(sampler_.get());
    sampler_.reset();
}

void ScrollSprint::settle() {
    double window = line_ ? w_ : h_;
    limit_ = std::min(0.0, -(contentLength() - window));
    int throwBy = std::abs(speed_);
    // A sample above 30 pixels counts as a fling of half the window: 45 in a window of 300 throws
    // by 150, while 12 throws by 12.
    if (throwBy > 30) throwBy = static_cast<int>(window) / 2;
    double pos = contentXY();
    // The direction comes from the whole gesture, press to release, not from the last sample.
    bool backward = line_ ? current_.x < down_.x : current_.y < down_.y;
    double p = backward ? pos - throwBy : pos + throwBy;
    double target = p;
    int index = 0;
    if (p > 0) {
        target = 0;
    } else if (size_ > 0) {
        // Rounds to the nearest step. With `size_` 100, -130 leaves 30 over and goes back to -100,
        // step 1; -160 leaves 60 and goes on to -200, step 2.
        int ip = static_cast<int>(p);
        int r = std::abs(ip % size_);
        int half = size_ >> 1;
        bool onward = line_ ? r >= half : r >= size_ - half;
        target = onward ? ip - (size_ - r) : ip + r;
        index = static_cast<int>(-target / size_);
    }
    if (size_ > 0 && p > 0) index = 0;
    // The step is reported before the glide starts, and is 0 when no step size is set.
    if (changSizeFun_) changSizeFun_(index);
    target = std::max(target, limit_);
    if (line_)
        content_->setY(0);
    else
        content_->setX(0);
    // Content already in place gets no tween, so the closing work is done at once.
    if (target != pos) {
        auto tw = Juggler::main().tween(content_, 0.2);
        tw->animate(line_ ? TweenProperty::X : TweenProperty::Y, target);
        tw->onComplete(Callback<>::bind(this, [this] {
            applyVisibility();
            notifyMoved();
        }));
    } else {
        applyVisibility();
        notifyMoved();
    }
}

void ScrollSprint::applyVisibility() {
    for (const auto& c : content_->children())
        if (c != backdrop_) applyVisibility(*c);
}

void ScrollSprint::applyVisibility(DisplayObject& child) {
    if (&child == backdrop_.get()) return;
    // A reference, so an unset size is taken from the first item measured and then serves for
    // every later one.
    double& e = line_ ? childW_ : childH_;
    if (e == -1) e = line_ ? child.width() : child.height();
    double L = clipLength();
    double q = line_ ? child.x() : child.y();
    double c = contentXY();
    // With a window of 300 at position -400 and items of 100, those from 0 up to but not including
    // 1000 are shown: one window length of spare on either side.
    child.setVisible(q + e + c >= -L && q < 2 * L - c);
}

void ScrollSprint::clear(bool resetPoint, bool dispose) {
    speed_ = 0;
    if (resetPoint) content_->setPosition(0, 0);
    limit_ = 0;
    stopListening();
    content_->removeChildren(0, -1, dispose);
    // The backdrop left with the items; the next `addItem()` builds a new one.
    backdrop_.reset();
    updateEmptyLine();
    notifyMoved();
}

bool ScrollSprint::moreBefore() const {
    // Half a pixel of slack keeps a rounding remainder from counting as more content.
    return contentXY() < -0.5;
}

bool ScrollSprint::moreAfter() const {
    return contentLength() + contentXY() > clipLength() + 0.5;
}

void ScrollSprint::stepBy(double by) {
    const double limit = std::min(0.0, -(contentLength() - clipLength()));
    // Content of 1000 in a clip of 300 has its end at -700, so a step of 200 from -600 stops
    // there.
    const double target = std::clamp(contentXY() - by, limit, 0.0);
    Juggler::main().removeTweens(content_.get());
    if (target == contentXY()) return;
    if (size_ > 0 && changSizeFun_) changSizeFun_(static_cast<int>(std::lround(-target / size_)));
    // The items within a window's length beyond it are already shown, so the glide brings no blank in.
    auto tw = Juggler::main().tween(content_, 0.2);
    tw->animate(line_ ? TweenProperty::X : TweenProperty::Y, target);
    tw->onComplete(Callback<>::bind(this, [this] {
        applyVisibility();
        notifyMoved();
    }));
}

void ScrollSprint::setMovedFunction(Callback<> fun) {
    movedFun_ = std::move(fun);
    // The listener hears at once, so it can show the present state without waiting for a move.
    notifyMoved();
}

void ScrollSprint::notifyMoved() {
    if (movedFun_) movedFun_();
}

void ScrollSprint::setEmptyText(const std::string& text) {
    constexpr double kLineHeight = 40;
    if (!emptyLine_) {
        emptyLine_ = UiFactory::creatEmptyLine(nullptr, 0, (h_ - kLineHeight) / 2, w_, kLineHeight, text);
        // Added to the list itself, not to the content, so it neither scrolls nor counts as an
        // item.
        Sprite::addChild(emptyLine_);
    } else {
        emptyLine_->setText(text);
    }
    updateEmptyLine();
}

bool ScrollSprint::showsEmptyLine() const {
    return emptyLine_ && emptyLine_->visible();
}

// The content holds the backdrop once an item has come, so an item is any child but the backdrop.
void ScrollSprint::updateEmptyLine() {
    if (!emptyLine_) return;
    const int items = content_->numChildren() - (backdrop_ && backdrop_->rawParent() == content_.get() ? 1 : 0);
    emptyLine_->setVisible(items <= 0);
}

void ScrollSprint::onDispose() {
    // The callbacks go first, so nothing in the teardown can reach the screen through them.
    clickFun_.reset();
    moveFun_.reset();
    changSizeFun_.reset();
    Juggler::main().removeTweens(content_.get());
    stopListening();
    openOrCloseTouch(false);
    content_->removeFromParent(true);
    BaseSprint::onDispose();
}

}  // namespace dugout
