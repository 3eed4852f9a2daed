/*
 * Starts one-shot animations in two ways: a frame clip built, placed and cleaned up here, or a
 * timeline effect handed whole to SWFeffect::create. Both remove themselves when they end, so a
 * caller may drop the returned pointer.
 */
#include "game/effect/EffectMange.h"

namespace dugout {

std::shared_ptr<MovieClip> EffectMange::playMC(DisplayObjectContainer& parent, double xx, double yy,
                                               std::vector<std::shared_ptr<Texture>> textures, double sx, double sy) {
    // Without frames there is nothing to play, and the caller gets null.
    if (textures.empty()) return nullptr;
    auto clip = std::make_shared<MovieClip>(std::move(textures), 12);
    clip->setLoop(false);
    clip->setScaleX(sx);
    clip->setScaleY(sy);
    clip->setPosition(xx, yy);
    parent.addChild(clip);
    // The clip's own completion signal stores this closure, so a strong pointer in it would keep
    // the clip alive through itself.
    std::weak_ptr<MovieClip> weak = clip;
    clip->onComplete.add(Callback<>::bind(clip, [weak] {
        if (auto c = weak.lock()) c->removeFromParent(true);
    }));
    clip->play();
    return clip;
}

std::shared_ptr<SWFeffect> EffectMange::playEffect(const std::shared_ptr<DisplayObjectContainer>& parentSp,
                                                   const std::string& dataUrl, std::vector<std::string> resourceUrlArr,
                                                   double times, bool loader, std::vector<std::string> imgArr,
                                                   std::vector<SWFeffect::TextEntry> textArr, const Callback<>& callbak,
                                                   std::vector<std::shared_ptr<DisplayObject>> sparr) {
    return SWFeffect::create(parentSp, dataUrl, std::move(resourceUrlArr), times, loader, std::move(imgArr),
                             std::move(textArr), callbak, std::move(sparr));
}

}  // namespace dugout
