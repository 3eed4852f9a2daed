// Places rectangles on one page without overlap: the maximal-free-rectangles method, best short side fit.
#pragma once

#include <optional>
#include <vector>

#include "Image.h"

namespace dugout::pack {

class MaxRectsPacker {
public:
    MaxRectsPacker(int width, int height);

    // The place for a width × height rectangle, or nothing when it does not fit.
    std::optional<Rect> insert(int width, int height);

private:
    void split(const Rect& used);
    void prune();

    std::vector<Rect> free_;
};

// Places every size on the smallest power-of-two page up to maxSide that holds them all (largest first), with
// padding pixels kept free around each; a shorter or narrower page that still holds them is taken where it leaves
// less empty, and the page is then cut to the textures' extent, to a multiple of 4. Returns the page size and the
// places in the order of sizes, or nothing.
struct Packing {
    int width = 0;
    int height = 0;
    std::vector<Rect> places;
};
std::optional<Packing> packAll(const std::vector<std::pair<int, int>>& sizes, int padding, int maxSide);

}  // namespace dugout::pack
