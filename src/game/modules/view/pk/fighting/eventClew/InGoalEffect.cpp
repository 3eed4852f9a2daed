/*
 * Plays a banner once, with its whole timeline queued up front. The play method builds the
 * streaks, band and caption and gives them tweens whose delays all count from the same moment. The
 * parts are in place by 0.8 s and start to leave at 2.0 s, and the last tween disposes the banner.
 */
#include "game/modules/view/pk/fighting/eventClew/InGoalEffect.h"

#include "game/modules/view/pk/PKDraw.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Quad.h"

namespace dugout {

InGoalEffect::InGoalEffect() {
    setTouchable(false);
}

void InGoalEffect::play() {
    auto& j = Juggler::main();
    auto self = sharedFrom(this);
    // Streaks: the second lies over the band, the others under it.
    const double alphas[] = {0.5, 1, 0.5, 0.3};
    std::vector<std::shared_ptr<DisplayObject>> streaks;
    auto band = std::make_shared<Quad>(1136, 115, 0x000000);
    band->setAlpha(0.6);
    // Half the band's height; with y at 320 the band opens and closes about its own middle line.
    band->setPivotY(57.5);
    band->setY(320);
    band->setScaleY(0);
    for (int i = 0; i < 4; ++i) {
        std::shared_ptr<DisplayObject> s = pkdraw::clip(nullptr, "inGoal_", 12);
        // A plain quad stands in when there is no clip, so the four indexed streaks below always
        // exist.
        if (!s) s = std::make_shared<Quad>(216, 80, 0xFFE27A);
        s->setPivot(108, 160);
        s->setScale(2);
        s->setPosition(210, 320);
        s->setAlpha(alphas[i]);
        streaks.push_back(s);
    }
    addChild(streaks[3]);
    addChild(streaks[0]);
    addChild(streaks[2]);
    addChild(band);
    addChild(streaks[1]);
    auto caption = pkdraw::image(this, "inGoalImg1", 1000, 270);
    caption->setAlpha(0);
    // The tweens of one part must not overlap: streak 3 reaches 440 at 0.35 s, 670 at 0.6 s and
    // 900 at 0.8 s. Changing a duration means shifting the delays after it.
    for (auto& s : streaks) j.tween(s, 0.35)->moveTo(440, 320);
    j.tween(streaks[0], 0.25)->setDelay(0.35).moveTo(210, 320);
    j.tween(streaks[2], 0.25)->setDelay(0.35).moveTo(670, 320);
    j.tween(streaks[3], 0.25)->setDelay(0.35).moveTo(670, 320);
    j.tween(band, 0.2)->setDelay(0.35).animate(TweenProperty::ScaleY, 1);
    j.tween(caption, 0.2)->setDelay(0.55).moveTo(620, 270).fadeTo(1);
    j.tween(streaks[3], 0.2)->setDelay(0.6).moveTo(900, 320);
    j.tween(caption, 0.2)->setDelay(2.0).moveTo(150, 270).fadeTo(0);
    j.tween(band, 0.2)->setDelay(2.2).animate(TweenProperty::ScaleY, 0);
    j.tween(streaks[1], 0.3)->setDelay(2.0).scaleTo(4).fadeTo(0);
    j.tween(streaks[0], 0.3)->setDelay(2.1).moveTo(0, 320).fadeTo(0);
    j.tween(streaks[2], 0.3)->setDelay(2.1).moveTo(1200, 320).fadeTo(0);
    std::weak_ptr<InGoalEffect> weak = self;
    // This has to finish last: it ends at 2.6 s, the others by 2.4 s.
    j.tween(streaks[3], 0.2)->setDelay(2.4).moveTo(1200, 320).fadeTo(0).onComplete(Callback<>::bind(self, [weak] {
        if (auto e = weak.lock()) e->dispose();
    }));
}

void InGoalEffect::onDispose() {
    // Stops whatever is still queued when the banner is disposed early.
    for (const auto& c : children()) Juggler::main().removeTweens(c.get());
    removeFromParent();
    Sprite::onDispose();
}

}  // namespace dugout
