#include "game/uiComponent/NumberFontUtil.h"

#include <algorithm>
#include <unordered_map>

#include "platform/assets/AssetManager.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace dugout {

namespace {

// The inked columns [left, right) of a glyph's picture, in its shown pixels. A glyph is drawn centred in a
// cell as wide as the family's widest figure, so a narrow one ("1") carries wide blank sides.
struct Ink {
    double left = 0, right = 0;
};

Ink scanInk(const Texture& tex) {
    Ink whole{0, tex.width()};
    if (tex.rotated() || !tex.base()) return whole;
    const Bitmap& px = tex.base()->pixels();
    const Rectangle& r = tex.region();
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    int first = w, last = -1;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            // A faint fringe of the glyph's smoothing does not count as its figure.
            if ((px.pixel(x0 + x, y0 + y) >> 24) >= 48) {
                first = std::min(first, x);
                last = x;
                break;
            }
        }
    }
    if (last < first) return whole;
    const double offset = tex.frame() ? -tex.frame()->x : 0;
    return {offset + first, offset + last + 1};
}

// Glyph pictures keep their size for a run, and reading them back from an atlas that let go of its pixels
// costs a decode, so each glyph's ink is measured once.
const Ink& inkOf(const std::string& name, const Texture& tex) {
    static std::unordered_map<std::string, Ink> measured;
    auto found = measured.find(name);
    if (found == measured.end()) found = measured.emplace(name, scanInk(tex)).first;
    return found->second;
}

}  // namespace

std::shared_ptr<Sprite> NumberFontUtil::getFontSprite(const std::string& text, const std::string& prefix,
                                                      double padding, std::shared_ptr<Sprite> reuse) {
    auto out = reuse ? std::move(reuse) : std::make_shared<Sprite>();
    out->removeChildren();
    struct Glyph {
        std::shared_ptr<Image> image;
        Ink ink;
    };
    std::vector<Glyph> glyphs;
    double cellMargin = -1, height = 0;
    for (char c : text) {
        std::string name = prefix + c;
        auto tex = AssetManager::main().findTexture(name);
        if (!tex) {
            log::debug("ui", "can't find texture:{}", name);
            continue;
        }
        Glyph g{std::make_shared<Image>(tex), inkOf(name, *tex)};
        const double margin = tex->width() - (g.ink.right - g.ink.left);
        cellMargin = cellMargin < 0 ? margin : std::min(cellMargin, margin);
        height = std::max(height, tex->height());
        glyphs.push_back(std::move(g));
    }
    // A number of narrow figures alone ("111") is spaced as the family's nought would be.
    if (auto nought = AssetManager::main().findTexture(prefix + '0')) {
        const Ink& ink = inkOf(prefix + '0', *nought);
        const double margin = nought->width() - (ink.right - ink.left);
        cellMargin = cellMargin < 0 ? margin : std::min(cellMargin, margin);
    }
    // Glyphs stand by their ink, not their cells, so that a narrow figure does not open a hole in the number.
    // The space between two figures is what the text's widest figure would have beside its twin under the
    // caller's padding (a negative padding still overlaps outlined glyphs as asked), but never more than a
    // twentieth of the glyph's height: a number reads as one word.
    const double gap = std::min(padding + std::max(cellMargin, 0.0), 0.05 * height);
    double x = padding, inkEnd = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        auto& g = glyphs[i];
        if (i > 0) x = inkEnd + gap - g.ink.left;
        g.image->setPosition(x, 0);
        inkEnd = x + g.ink.right;
        out->addChild(g.image);
    }
    out->setTouchable(false);
    return out;
}

}  // namespace dugout
