/*
 * Fetches the lineup screens' textures from the main asset manager, and prepares the looping clips
 * and stretched beams that mark combinations.
 */
#include "game/modules/view/lineup/LineupArt.h"

#include <cmath>

#include "game/effect/MovieClipL.h"
#include "game/utils/MathUtil.h"
#include "platform/assets/AssetManager.h"
#include "soccerengine/util/Random.h"

namespace dugout {

std::shared_ptr<Texture> LineupArt::texture(const std::string& name) {
    return AssetManager::main().getTexture(name);
}

int LineupArt::startFrame() {
    static auto source = soccerengine::Random::fromEntropy();
    // A draw of 0.8 gives 3.2, cut to 3; min holds the result at 3.
    return std::min(3, static_cast<int>(source.nextDouble() * 4));
}

std::shared_ptr<MovieClipL> LineupArt::loop(const std::string& prefix) {
    auto frames = AssetManager::main().getTextures(prefix);
    if (frames.empty()) AssetManager::main().getTexture(prefix + "0");  // reports the missing frames
    auto clip = std::make_shared<MovieClipL>(frames, 10, false);
    clip->setTouchable(false);
    // A clip of two frames turns a drawn 3 into frame 1, and an empty clip is left alone.
    if (clip->numFrames() > 0) clip->setCurrentFrame(std::min(startFrame(), clip->numFrames() - 1));
    clip->playL(0);
    return clip;
}

void LineupArt::stretch(MovieClipL& beam, Point from, Point to) {
    const int length = GameUtil::getDistance(static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x),
                                             static_cast<int>(to.y));
    // Measured unscaled: the beam's own width is that of its frames.
    beam.setScale(1);
    beam.setRotation(0);
    const double w = beam.width();
    // With the pivot at the middle of the left edge, the beam turns and stretches about `from`.
    beam.setPivot(0, beam.height() / 2);
    beam.setPosition(from.x, from.y);
    // A beam 50 wide over a distance of 120 is scaled by 2.4; a beam without width is not divided
    // by.
    if (w > 0) beam.setScaleX(length / w);
    beam.setRotation(std::atan2(to.y - from.y, to.x - from.x));
}

}  // namespace dugout
