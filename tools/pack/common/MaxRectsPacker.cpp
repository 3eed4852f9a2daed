#include "MaxRectsPacker.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace dugout::pack {
namespace {

bool contains(const Rect& a, const Rect& b) {
    return b.x >= a.x && b.y >= a.y && b.x + b.width <= a.x + a.width && b.y + b.height <= a.y + a.height;
}

}  // namespace

MaxRectsPacker::MaxRectsPacker(int width, int height) {
    free_.push_back({0, 0, width, height});
}

std::optional<Rect> MaxRectsPacker::insert(int width, int height) {
    int bestShort = INT_MAX, bestLong = INT_MAX;
    std::optional<Rect> best;
    for (const auto& f : free_) {
        if (f.width < width || f.height < height) continue;
        int leftoverX = f.width - width, leftoverY = f.height - height;
        int s = std::min(leftoverX, leftoverY), l = std::max(leftoverX, leftoverY);
        if (s < bestShort || (s == bestShort && l < bestLong)) {
            bestShort = s;
            bestLong = l;
            best = Rect{f.x, f.y, width, height};
        }
    }
    if (best) {
        split(*best);
        prune();
    }
    return best;
}

void MaxRectsPacker::split(const Rect& u) {
    std::vector<Rect> next;
    for (const auto& f : free_) {
        bool overlaps = u.x < f.x + f.width && u.x + u.width > f.x && u.y < f.y + f.height && u.y + u.height > f.y;
        if (!overlaps) {
            next.push_back(f);
            continue;
        }
        if (u.x > f.x) next.push_back({f.x, f.y, u.x - f.x, f.height});
        if (u.x + u.width < f.x + f.width)
            next.push_back({u.x + u.width, f.y, f.x + f.width - u.x - u.width, f.height});
        if (u.y > f.y) next.push_back({f.x, f.y, f.width, u.y - f.y});
        if (u.y + u.height < f.y + f.height)
            next.push_back({f.x, u.y + u.height, f.width, f.y + f.height - u.y - u.height});
    }
    free_ = std::move(next);
}

void MaxRectsPacker::prune() {
    for (size_t i = 0; i < free_.size(); ++i)
        for (size_t j = 0; j < free_.size(); ++j)
            if (i != j && contains(free_[j], free_[i])) {
                free_.erase(free_.begin() + static_cast<long>(i));
                --i;
                break;
            }
}

namespace {

// Packs every size onto a w × h page, cut to the textures' extent; nothing when one does not fit.
std::optional<Packing> packOn(const std::vector<std::pair<int, int>>& sizes, const std::vector<size_t>& order,
                              int padding, int w, int h) {
    MaxRectsPacker packer(w, h);
    Packing result{w, h, std::vector<Rect>(sizes.size())};
    for (size_t i : order) {
        auto r = packer.insert(sizes[i].first + 2 * padding, sizes[i].second + 2 * padding);
        if (!r) return std::nullopt;
        result.places[i] = {r->x + padding, r->y + padding, sizes[i].first, sizes[i].second};
    }
    // The page ends at its lowest and rightmost textures: pages need not be powers of two.
    int bottom = 0, right = 0;
    for (const auto& r : result.places) {
        bottom = std::max(bottom, r.y + r.height + padding);
        right = std::max(right, r.x + r.width + padding);
    }
    result.height = std::min(h, (bottom + 3) / 4 * 4);
    result.width = std::min(w, (right + 3) / 4 * 4);
    return result;
}

long areaOf(const Packing& p) {
    return static_cast<long>(p.width) * p.height;
}

}  // namespace

std::optional<Packing> packAll(const std::vector<std::pair<int, int>>& sizes, int padding, int maxSide) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        int ma = std::max(sizes[a].first, sizes[a].second), mb = std::max(sizes[b].first, sizes[b].second);
        if (ma != mb) return ma > mb;
        return sizes[a].first * sizes[a].second > sizes[b].first * sizes[b].second;
    });
    long area = 0;
    for (const auto& [w, h] : sizes) area += static_cast<long>(w + 2 * padding) * (h + 2 * padding);

    // Pages grow alternately in width and height: 64x64, 128x64, 128x128, ...
    for (int w = 64, h = 64; w <= maxSide && h <= maxSide; (w <= h ? w : h) *= 2) {
        if (static_cast<long>(w) * h < area) continue;
        auto best = packOn(sizes, order, padding, w, h);
        if (!best) continue;
        // The packer spreads the textures over the page it is given, and a page is held whole in memory:
        // a page as wide but shorter, or as tall but narrower, that still holds them all may leave less
        // empty. Each side is narrowed by halving the span between what held and what did not.
        auto narrow = [&](bool height) {
            int fits = height ? h : w, fails = 0;
            while (fits - fails > 4) {
                int mid = (fits + fails) / 2;
                auto p = height ? packOn(sizes, order, padding, w, mid) : packOn(sizes, order, padding, mid, h);
                if (p) {
                    fits = mid;
                    if (areaOf(*p) < areaOf(*best)) best = std::move(p);
                } else {
                    fails = mid;
                }
            }
        };
        narrow(true);
        narrow(false);
        return best;
    }
    return std::nullopt;
}

}  // namespace dugout::pack
