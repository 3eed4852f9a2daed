/*
 * Lays cards out in a row around one fractional position, offset_, from which layout derives each
 * card's place, size, alpha and depth. A drag shifts offset_, its release glides to the nearest
 * card, and centreOn then reports that card to selectHandler. A press that hardly moves goes to
 * tapHandler instead.
 */
#include "game/modules/view/wordCircuit/NBList.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace dugout {

namespace {
constexpr double kTapSlop = 5;
// Two steps from the centre a card has scale 0.72 and alpha 0.56; at four steps both floors apply.
constexpr double kScaleStep = 0.14, kMinScale = 0.5;
constexpr double kAlphaStep = 0.22, kMinAlpha = 0.25;
}  // namespace

NBList::NBList(double width, double height, double gap, double cardY, int centreSlot)
    : width_(width), height_(height), gap_(gap), cardY_(cardY), centreSlot_(centreSlot), offset_(centreSlot) {
    auto pad = std::make_shared<Quad>(width, height, 0x000000);
    pad->setAlpha(0);
    addChild(pad);
    row_ = std::make_shared<Sprite>();
    addChild(row_);
    // The centred card rises above the line it stands on; the clip keeps the row's ends only.
    setClipRect(Rectangle{0, -60, width, height + 60});
}

std::shared_ptr<NBList> NBList::create(double width, double height, double gap, double cardY, int centreSlot) {
    auto list = std::make_shared<NBList>(width, height, gap, cardY, centreSlot);
    // Attached here and not in the constructor, because the listener takes the shared pointer,
    // which exists only once the object is made.
    list->addEventListener(Event::kTouch, EventListener(list, &NBList::onTouch));
    return list;
}

void NBList::addItem(const std::shared_ptr<NBListItem>& item) {
    items_.push_back(item);
    row_->addChild(item);
    layout();
}

void NBList::clear() {
    for (auto& item : items_) item->removeFromParent(true);
    items_.clear();
    centred_ = -1;
    offset_ = centreSlot_;
}

void NBList::centreOn(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    offset_ = index;
    layout();
    centred_ = index;
    selectHandler(*items_[static_cast<std::size_t>(index)]);
}

void NBList::layout() {
    // While offset_ equals centreSlot_, as it does at the start, card i stands at i * gap_.
    const double centreX = centreSlot_ * gap_;
    std::vector<std::pair<double, NBListItem*>> order;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const double d = static_cast<double>(i) - offset_;
        auto& item = *items_[i];
        item.setPosition(centreX + d * gap_, cardY_);
        item.setScale(std::max(kMinScale, 1 - kScaleStep * std::abs(d)));
        item.setAlpha(std::max(kMinAlpha, 1 - kAlphaStep * std::abs(d)));
        order.emplace_back(std::abs(d), &item);
    }
    // The nearer a card stands to the centre, the higher it lies.
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < order.size(); ++i) row_->setChildIndex(order[i].second, static_cast<int>(i));
}

void NBList::onTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    const Touch* t = te->getTouch(*this);
    if (!t) return;
    if (t->phase == TouchPhase::Began) {
        // Stops a glide still running from settle, so it doesn't pull against the finger.
        Juggler::main().removeTweens(this);
        downX_ = lastX_ = t->globalX;
        downY_ = t->globalY;
        dragging_ = false;
        return;
    }
    if (t->phase == TouchPhase::Moved) {
        // Until the slop is passed lastX_ stays at the press point, so the first drag step covers
        // the whole distance from there.
        if (!dragging_ && std::abs(t->globalX - downX_) <= kTapSlop) return;
        if (!dragging_) moveHandler();
        dragging_ = true;
        const Point a = globalToLocal({lastX_, 0}), b = globalToLocal({t->globalX, 0});
        lastX_ = t->globalX;
        // Dragging right by half a gap lowers offset_ by 0.5, towards the earlier cards. The inner
        // max keeps the upper bound at 0 for an empty list, since clamp needs its bounds in order.
        offset_ =
            std::clamp(offset_ - (b.x - a.x) / gap_, 0.0, std::max(0.0, static_cast<double>(items_.size()) - 1.0));
        layout();
        return;
    }
    if (t->phase != TouchPhase::Ended) return;
    if (dragging_ || std::abs(t->globalX - downX_) > kTapSlop || std::abs(t->globalY - downY_) > kTapSlop) {
        dragging_ = false;
        settle();
        return;
    }
    // A tap: the card is the touched element's parent or grandparent.
    auto target = t->target.lock();
    for (const DisplayObject* o = target.get(); o; o = o->rawParent()) {
        for (auto& item : items_) {
            if (item.get() == o) {
                tapHandler(*item);
                return;
            }
        }
        // A touch beside the cards climbs to the list itself without meeting a card, and no
        // handler is called.
        if (o == this) break;
    }
}

void NBList::settle() {
    if (items_.empty()) return;
    const int index = std::clamp(static_cast<int>(std::lround(offset_)), 0, static_cast<int>(items_.size()) - 1);
    const double from = offset_;
    auto self = sharedFrom(this);
    // The tween runs a share from 0 to 1: gliding from 1.4 to card 1, a share of 0.5 puts offset_
    // at 1.2. centreOn at the end sets the exact index and reports the selection.
    auto t = Juggler::main().tween(self, 0.25, Transition::EaseOut);
    auto progress = std::make_shared<double>(0);
    t->animate([progress](Object&) { return *progress; },
               [this, progress, from, index](Object&, double v) {
                   *progress = v;
                   offset_ = from + (index - from) * v;
                   layout();
               },
               1);
    t->onComplete(Callback<>::bind(this, [this, index] { centreOn(index); }));
}

}  // namespace dugout
