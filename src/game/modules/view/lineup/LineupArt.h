// The pictures the lineup screens share: textures by name, the looping frame animations of combinations that
// start on a random frame so that neighbours do not pulse in step, and the stretching of a beam between two
// points.
#pragma once

#include <memory>
#include <string>

#include "platform/display/Geometry.h"

namespace dugout {

class MovieClipL;
class Texture;

class LineupArt {
public:
    static std::shared_ptr<Texture> texture(const std::string& name);
    // A looping, untouchable animation of the frames named `prefix` + 0, 1, ... at 10 frames a second.
    static std::shared_ptr<MovieClipL> loop(const std::string& prefix);
    // Lays `beam` from `from` to `to`: stretched to their whole distance, turned toward `to`, centred on its
    // height.
    static void stretch(MovieClipL& beam, Point from, Point to);
    // A whole number from 0 to 3 from the game's chance source.
    static int startFrame();
};

}  // namespace dugout
