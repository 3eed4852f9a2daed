/*
 * Builds a two-picture hint and keeps one endless fade running on it through the main juggler,
 * from init until disposal.
 */
#include "game/modules/view/guide/layer/GuideArrow2.h"

#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

GuideArrow2::GuideArrow2() {
    setName("guideHint");
    setTouchable(false);
}

void GuideArrow2::init(int info, int) {
    removeChildren(0, -1, true);
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("guideImg_52"));
    UiFactory::creatImage(this, 10, 120, UiFactory::texture("guideimg_" + std::to_string(info)));
    // A repeated init may land in mid-fade: without this and the alpha reset, the new tween would
    // start half-faded beside the old one.
    Juggler::main().removeTweens(this);
    setAlpha(1);
    Juggler::main().tween(sharedFrom(this), 2)->fadeTo(0).setReverse(true).setRepeatCount(0);
    blinking_ = true;
}

void GuideArrow2::onDispose() {
    Juggler::main().removeTweens(this);
    blinking_ = false;
    BaseSprint::onDispose();
}

}  // namespace dugout
