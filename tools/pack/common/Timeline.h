// An effect's timeline as written in resources/effects/<name>.frames, and its frames as the effect player
// reads them.
//
//   frames 46                        the number of frames the effect's time is cut into
//   layer image_0_attacker           a layer; its name gives its kind (image, text, sprite, else a texture)
//   set w=180 h=200                  values that every key of the layer starts from
//   key 0 x=-200 y=180 alpha=0       the layer's values at a frame; between keys they move in a straight line,
//   key 8 x=120 alpha=1 ease=out     eased when the later key says so (in, out, inout)
//   key 40 alpha=0                   a layer shows from its first key to its last
//
// Values: x, y, sx, sy (scale), rot (degrees), alpha, depth, w, h; a text layer also takes color (0xRRGGBB)
// and size; a texture layer names its texture with texture=name (its layer name otherwise).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace dugout::pack {

struct TimelineKey {
    int frame = 0;
    std::map<std::string, double> values;
    std::string ease;
};

struct TimelineLayer {
    std::string name;
    std::string texture;
    std::vector<TimelineKey> keys;
    int line = 0;
};

struct Timeline {
    int frames = 0;
    std::vector<TimelineLayer> layers;
};

// Throws SourceError naming file and line.
Timeline parseTimeline(const std::string& file, const std::string& text);

// The frame list: an array of objects, each mapping the layers shown in that frame to their value arrays.
Value frameData(const Timeline& timeline);

}  // namespace dugout::pack
