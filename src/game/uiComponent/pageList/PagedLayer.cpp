/*
 * Turns the touches on a clipped layer into taps, drags and page turns, while derived classes
 * supply the layout of a page. A touch that begins on the layer records its starting point and
 * subscribes to the stage, whose later moves drag the content and whose end goes to `release`.
 * That either calls the derived `turn` or tweens the content back into range. Both touch handlers
 * share the points `down_` and `current_`, kept in whole design pixels. `setUp` has to run first,
 * since the sizes it stores feed the thresholds, the settle and the empty line.
 */
#include "game/uiComponent/pageList/PagedLayer.h"

#include <algorithm>
#include <cmath>

#include "game/core/Core.h"
#include "game/uiComponent/ButtonL.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace dugout {

void PagedLayer::setUp(double w, int h, bool gridLock) {
    w_ = w;
    h_ = h;
    gridLock_ = gridLock;
    setClipRect(Rectangle{0, 0, w, static_cast<double>(h)});
    auto backdrop = std::make_shared<Quad>(w, h, 0x000000);
    backdrop->setAlpha(0.0001);  // catches touches without being seen
    // Added ahead of the content, so it lies beneath the rows and receives only the touches they
    // leave.
    addChild(backdrop);
    addChild(content_);
    addEventListener(Event::kTouch, EventListener(this, &PagedLayer::onContentTouch));
}

Point PagedLayer::designPoint(const Touch& t) const {
    return {std::trunc(t.globalX / Core::scale), std::trunc(t.globalY / Core::scale)};
}

void PagedLayer::scheduleLayout(double wait, std::function<void()> layOut) {
    // A second show before the first one's layout lays the page out once, not twice.
    cancelLayout();
    layOut_ = std::move(layOut);
    pending_ = Juggler::main().delayCall(Callback<>::bind(this,
                                                          [this] {
                                                              // Both slots are emptied before the layout runs, so
                                                              // a layout that schedules another one keeps it, and
                                                              // `layoutPending` is already false inside it.
                                                              pending_.reset();
                                                              auto f = std::move(layOut_);
                                                              if (f) f();
                                                          }),
                                         wait);
}

void PagedLayer::cancelLayout() {
    if (pending_) Juggler::main().remove(pending_.get());
    pending_.reset();
    layOut_ = nullptr;
}

void PagedLayer::onContentTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    const Touch* t = te->getTouch(*this);
    if (!t) return;
    // Keeps the layer alive to the end of the handler even if the click callback drops the last
    // other reference.
    auto keep = sharedFrom(this);
    if (t->phase == TouchPhase::Began) {
        horizontal_ = false;
        locked_ = false;
        downTime_ = uiNowMs();
        pressed_ = true;
        Stage* st = stage();
        if (!st) return;
        // A settle still running from the last gesture would pull the content against the finger.
        Juggler::main().removeTweens(content_.get());
        down_ = current_ = designPoint(*t);
        if (st != stageListened_) {
            stageListened_ = st;
            st->addEventListener(Event::kTouch, EventListener(this, &PagedLayer::onStageTouch));
        }
    } else if (t->phase == TouchPhase::Ended && clickFun_ && clickClass_ && pressed_) {
        Point p = designPoint(*t);
        // A tap ends within 500 ms and less than 20 design pixels from its start on both axes: 300
        // ms and (12, 5) counts, (20, 0) does not. Only the touched object and its direct parent
        // are tried against the class test.
        if (uiNowMs() - downTime_ < 500 && std::abs(p.x - down_.x) < 20 && std::abs(p.y - down_.y) < 20) {
            auto target = t->target.lock();
            DisplayObject* hit = target.get();
            if (hit && !clickClass_(*hit)) hit = hit->rawParent();
            if (hit && clickClass_(*hit)) clickFun_(*hit);
        }
        pressed_ = false;
    }
}

void PagedLayer::onStageTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te || te->touches().empty()) return;
    const Touch& t = te->touches().front();
    auto keep = sharedFrom(this);
    if (t.phase == TouchPhase::Moved) {
        Point p = designPoint(t);
        if (!locked_) {
            double dx = std::abs(p.x - down_.x);
            double dy = std::abs(p.y - down_.y);
            // At a scale of 1.5 the drag has to exceed 30 design pixels on one axis before it
            // locks. Equal distances lock vertically.
            double lock = std::trunc(20 * Core::scale);
            if (gridLock_ && dx < dy) {
                auto target = t.target.lock();
                current_ = down_;
                if (handOff(target.get(), t)) {
                    // Once the gesture is handed off, the stage listener goes without a call to
                    // `release`, so neither a page turn nor a settle follows.
                    stopStage();
                    return;
                }
            }
            if (dx > lock || dy > lock) {
                locked_ = true;
                horizontal_ = dy < dx;
            }
        }
        // The grid moves only once it has locked sideways; the lists follow vertically until then.
        bool moves = gridLock_ ? (locked_ && horizontal_) : true;
        if (moves) {
            if (horizontal_)
                content_->setX(content_->x() + p.x - current_.x);
            else
                content_->setY(content_->y() + p.y - current_.y);
        }
        // Advances even while the content stands still, so a grid that locks after 20 pixels moves
        // by the latest step only and does not jump the whole way.
        current_ = p;
    } else if (t.phase == TouchPhase::Ended) {
        current_ = designPoint(t);
        // The listener is gone before `release` can reach the derived `turn`.
        stopStage();
        release();
    }
}

void PagedLayer::setEmptyText(const std::string& text) {
    if (!emptyText_) {
        TextFormat f;
        f.style.size = 26;
        f.style.color = 0xC9D8EE;
        f.hAlign = HAlign::Center;
        f.vAlign = VAlign::Center;
        emptyText_ = std::make_shared<TextField>(w_, std::min(h_, 120), "", f);
        emptyText_->setName("emptyText");
        // Touches pass through the line to whatever lies below it.
        emptyText_->setTouchable(false);
        emptyText_->setY((h_ - emptyText_->height()) / 2);
        addChild(emptyText_);
    }
    emptyText_->setText(text);
    // Needs both the empty state and a text, as `markEmpty` does, so the two may be called in
    // either order.
    emptyText_->setVisible(empty_ && !text.empty());
}

bool PagedLayer::showsEmptyText() const {
    return emptyText_ && emptyText_->visible();
}

void PagedLayer::markEmpty(bool empty) {
    empty_ = empty;
    if (emptyText_) emptyText_->setVisible(empty && !emptyText_->text().empty());
}

void PagedLayer::turnPage(bool forward) {
    // `release` makes the same checks, so `turn` is called from here only when there is a page in
    // that direction.
    if (forward ? page_ < maxPage_ : page_ > 1) turn(forward);
}

void PagedLayer::release() {
    // A window 240 wide turns past 80, one 600 wide past 100.
    double threshold = std::min(static_cast<int>(w_ / 3), 100);
    double x = content_->x();
    if (horizontal_ && std::abs(x) > threshold) {
        if (x < 0 && page_ < maxPage_) return turn(true);
        if (x > 0 && page_ > 1) return turn(false);
    }
    // Adds the gesture's vertical travel once more, so the content glides on: dragged from 0 to
    // -50, it aims for -100. The clamps then keep it in the window: content 900 high in a window
    // of 600 stays between -300 and 0, and content shorter than the window returns to 0. The tween
    // also brings x back to 0 after a sideways drag that turned no page.
    double target = content_->y() + (current_.y - down_.y);
    double bottom = -(content_->bounds(content_.get()).bottom() - h_);
    target = std::max(target, std::min(bottom, 0.0));
    target = std::min(target, 0.0);
    auto tw = Juggler::main().tween(content_, 0.2);
    tw->moveTo(0, target);
    tw->onComplete(Callback<>::bind(this, [this] { updateVisibility(); }));
}

void PagedLayer::stopStage() {
    if (stageListened_) {
        stageListened_->removeEventListener(Event::kTouch, EventListener(this, &PagedLayer::onStageTouch));
        stageListened_ = nullptr;
    }
}

void PagedLayer::onDispose() {
    // The pending layout, the stage listener and the tweens are withdrawn before the base class is
    // disposed of.
    cancelLayout();
    stopStage();
    Juggler::main().removeTweens(content_.get());
    clickFun_.reset();
    BaseSprint::onDispose();
}

}  // namespace dugout
