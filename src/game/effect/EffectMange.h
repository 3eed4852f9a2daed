// The entry point for timeline effects and one-shot frame animations.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/effect/SWFeffect.h"
#include "platform/display/MovieClip.h"

namespace dugout {

class EffectMange {
public:
    // Plays the frames once at 12 a second at (xx, yy) in `parent`; the clip removes itself at its end.
    static std::shared_ptr<MovieClip> playMC(DisplayObjectContainer& parent, double xx, double yy,
                                             std::vector<std::shared_ptr<Texture>> textures, double sx = 1,
                                             double sy = 1);
    static std::shared_ptr<SWFeffect> playEffect(const std::shared_ptr<DisplayObjectContainer>& parentSp,
                                                 const std::string& dataUrl, std::vector<std::string> resourceUrlArr,
                                                 double times = 2, bool loader = true,
                                                 std::vector<std::string> imgArr = {},
                                                 std::vector<SWFeffect::TextEntry> textArr = {},
                                                 const Callback<>& callbak = {},
                                                 std::vector<std::shared_ptr<DisplayObject>> sparr = {});
    static std::string getName(const std::string& url) { return SWFeffect::getName(url); }
};

}  // namespace dugout
