/*
 * Shakes an object by setting its position to one of four corners and asking the juggler for the
 * next step after a pause. A shared list of weak references marks the targets in motion, and it is
 * cleared of a target when its last step is done.
 */
#include "game/effect/VibrationScreen.h"

#include <algorithm>
#include <vector>

#include "platform/anim/Juggler.h"

namespace dugout {
namespace {
// The targets shaking now, held weakly so that a shake keeps no target alive.
std::vector<std::weak_ptr<DisplayObject>>& shaking() {
    static std::vector<std::weak_ptr<DisplayObject>> list;
    return list;
}
// Also drops entries whose target has died; with null it does nothing else.
void unmark(const DisplayObject* target) {
    auto& l = shaking();
    l.erase(std::remove_if(l.begin(), l.end(),
                           [&](const std::weak_ptr<DisplayObject>& w) {
                               auto p = w.lock();
                               return !p || p.get() == target;
                           }),
            l.end());
}
}  // namespace

bool VibrationScreen::isShaking(const DisplayObject& target) {
    for (const auto& w : shaking())
        if (w.lock().get() == &target) return true;
    return false;
}

std::shared_ptr<VibrationScreen> VibrationScreen::start(const std::shared_ptr<DisplayObject>& par, int ti, int tt,
                                                        double offx) {
    // A null or already shaking target gives a null result.
    if (!par || isShaking(*par)) return nullptr;
    auto s = std::make_shared<VibrationScreen>();
    shaking().push_back(par);
    s->target_ = par;
    s->steps_ = ti;
    s->pause_ = tt / 1000.0;
    double x = par->x(), y = par->y();
    s->corners_[0] = {x + offx, y - offx};
    s->corners_[1] = {x - offx, y - offx};
    s->corners_[2] = {x - offx, y + offx};
    s->corners_[3] = {x + offx, y + offx};
    // Holds the shake between steps, even if the caller drops the result.
    s->self_ = s;
    s->step();
    return s;
}

void VibrationScreen::step() {
    auto target = target_.lock();
    if (!target) {
        unmark(nullptr);
        self_.reset();
        return;
    }
    if (steps_ > 0) {
        // Counting down from 4 visits corners 0, 3, 2 and 1.
        const Point& c = corners_[steps_ % 4];
        target->setPosition(c.x, c.y);
        --steps_;
        Juggler::main().delayCall(Callback<>(this, &VibrationScreen::step), pause_);
        return;
    }
    target->setPosition(0, 0);
    unmark(target.get());
    // Moving the reference into a local delays destruction until the method returns.
    auto keep = std::move(self_);
}

}  // namespace dugout
