#include "game/core/WindowFill.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/uiComponent/ScrollWindow.h"
#include "platform/anim/Juggler.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

namespace dugout::windowfill {
namespace {

// From the root: its layers and the boxes it holds itself (a message box, the wait overlay), their screens,
// the screens' children, and two levels inside those.
constexpr int kDepth = 5;
// A backdrop laid at whole pixels may fall short of an edge by a rounding.
constexpr double kSlack = 1;

// The game area on the stage, in stage pixels, and whether the window shows anything beside it.
struct Area {
    Rectangle game;
    double width = 0, height = 0;
    bool bars() const {
        return game.x > 0.5 || game.y > 0.5 || game.right() < width - 0.5 || game.bottom() < height - 0.5;
    }
};

bool areaOf(DisplayObject& any, Area& out) {
    Game* game = Game::instance();
    Stage* stage = any.stage();
    if (!game || !stage) return false;
    out.game = game->transformationTo(stage).transformBounds({0, 0, Core::maxWidth, Core::maxHeight});
    out.width = stage->stageWidth();
    out.height = stage->stageHeight();
    return true;
}

bool coversTheStage(const DisplayObject& o, const DisplayObject& game) {
    const Rectangle r = o.bounds(&game);
    return r.x <= kSlack && r.y <= kSlack && r.right() >= Core::maxWidth - kSlack &&
           r.bottom() >= Core::maxHeight - kSlack;
}

// Whether `o` runs across the whole stage from side to side (or from top to foot), lying on it the other
// way: a panel parked beside the stage, or sliding onto it, is no band.
bool spansWidth(const DisplayObject& o, const DisplayObject& game) {
    const Rectangle r = o.bounds(&game);
    return r.x <= kSlack && r.right() >= Core::maxWidth - kSlack && r.y >= -kSlack &&
           r.bottom() <= Core::maxHeight + kSlack;
}

bool spansHeight(const DisplayObject& o, const DisplayObject& game) {
    const Rectangle r = o.bounds(&game);
    return r.y <= kSlack && r.bottom() >= Core::maxHeight - kSlack && r.x >= -kSlack &&
           r.right() <= Core::maxWidth + kSlack;
}

// A picture as tall as the stage (or as wide) that lies partly on it and runs on past it: scenery, a match's
// pitch panned by its camera. It runs on into the bars as a backdrop does: as it is where it reaches into
// them, mirrored beyond its own edges. A panel parked beside the stage, not on it, is none.
bool scenery(const DisplayObject& o, const DisplayObject& game) {
    const Rectangle r = o.bounds(&game);
    const bool overlaps = r.x < Core::maxWidth && r.right() > 0 && r.y < Core::maxHeight && r.bottom() > 0;
    const bool down = r.x <= kSlack && r.right() >= Core::maxWidth - kSlack &&
                      (r.y < -kSlack || r.bottom() > Core::maxHeight + kSlack);
    const bool across = r.y <= kSlack && r.bottom() >= Core::maxHeight - kSlack &&
                        (r.x < -kSlack || r.right() > Core::maxWidth + kSlack);
    return overlaps && (across || down);
}

// A plain colour (a dim, a shade round a hole, a caption's backing) lying on the stage and along one of its
// edges: it runs on past that edge whatever its length, so that a shade left of a tutorial's hole darkens the
// bar beside it too. A picture has to span the stage to be carried, or a panel's art would be mirrored out.
bool plainOnStage(const DisplayObject& o, const DisplayObject& game) {
    if (dynamic_cast<const Image*>(&o)) return false;
    const Rectangle r = o.bounds(&game);
    return r.x >= -kSlack && r.y >= -kSlack && r.right() <= Core::maxWidth + kSlack &&
           r.bottom() <= Core::maxHeight + kSlack && r.width > 0 && r.height > 0;
}

bool alongAnEdge(const DisplayObject& o, const DisplayObject& game) {
    const Rectangle r = o.bounds(&game);
    return plainOnStage(o, game) && (r.x <= kSlack || r.y <= kSlack || r.right() >= Core::maxWidth - kSlack ||
                                     r.bottom() >= Core::maxHeight - kSlack);
}

// How a band's picture ends along its length: the lines at each end that differ from its middle line (a rim
// drawn round it, a rounded corner, a fade), in the picture's pixels, and whether its middle covers what lies
// beneath it. A band without ends is the same all along and may be mirrored into the bars; one with ends has
// its middle run on into them instead, with the ends at the window's edges.
// Across a band's thickness (the top bar's band carried up past the stage's top) its ends are its rims: the
// lines before the last sharp step within a quarter of it from each edge; what runs on is a line just inside
// the rim, not the middle.
struct Ends {
    bool known = false;
    double first = 0, last = 0, length = 0;
    // The line that runs on past each end, and whether it covers what lies beneath it.
    int innerFirst = 0, innerLast = 0;
    bool solidFirst = false, solidLast = false;
    // Across the thickness: whether that line is opaque and light.
    bool lightFirst = false, lightLast = false;
};

Ends endsOf(const Image& image, bool across, bool thickness = false) {
    const auto& texture = image.texture();
    const Rectangle& uv = image.texCoords();
    // A cropped, trimmed or turned frame is left to be mirrored as it is.
    if (!texture || !texture->base() || texture->rotated() || texture->frame() || uv.x != 0 || uv.y != 0 ||
        uv.width != 1 || uv.height != 1)
        return {};
    const TextureBase& base = *texture->base();
    const Rectangle region = texture->region();
    using Key = std::tuple<const TextureBase*, std::uint64_t, double, double, double, double, bool, bool>;
    static std::map<Key, Ends> known;
    const Key key{&base, base.stamp(), region.x, region.y, region.width, region.height, across, thickness};
    if (auto it = known.find(key); it != known.end()) return it->second;
    const int along = static_cast<int>(across ? region.width : region.height);
    const int thick = static_cast<int>(across ? region.height : region.width);
    Ends ends;
    if (along >= 8 && thick >= 1) {
        const bool held = base.holdsPixels();
        const Bitmap& pixels = base.pixels();
        // A line's pixels, read at up to 48 places across it.
        const int samples = std::min(thick, 48);
        const auto at = [&](int i, int j) {
            const int k = samples > 1 ? j * (thick - 1) / (samples - 1) : 0;
            const int x = static_cast<int>(region.x) + (across ? i : k);
            const int y = static_cast<int>(region.y) + (across ? k : i);
            return pixels.pixel(x, y);
        };
        const auto same = [](std::uint32_t p, std::uint32_t q) {
            for (int shift = 0; shift < 32; shift += 8)
                if (std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) > 6) return false;
            return true;
        };
        const int middle = along / 2;
        // A line differs where a quarter of it does: a fine rule along the band's edge that shades off toward
        // its ends (a gold line on a dark band) is no end of it.
        const auto differs = [&](int i, int from) {
            int n = 0;
            for (int j = 0; j < samples; ++j)
                if (!same(at(i, j), at(from, j))) ++n;
            return 4 * n > samples;
        };
        const auto solid = [&](int i) {
            for (int j = 0; j < samples; ++j)
                if ((at(i, j) >> 24) != 0xFF) return false;
            return true;
        };
        int first = 0, last = 0;
        if (thickness) {
            for (int i = 0; i + 1 < along / 4; ++i)
                if (differs(i, i + 1)) first = i + 1;
            for (int i = along - 1; i > along - along / 4; --i)
                if (differs(i, i - 1)) last = along - i;
        } else {
            for (int i = 0; i < middle; ++i)
                if (differs(i, middle)) first = i + 1;
            for (int i = along - 1; i > middle; --i)
                if (differs(i, middle)) last = along - i;
        }
        ends.known = true;
        ends.first = first;
        ends.last = last;
        ends.length = along;
        // One line further in than the first inside the rim, so that the rim never blends into what runs on.
        ends.innerFirst = thickness ? std::min(first + 1, middle) : middle;
        ends.innerLast = thickness ? std::max(along - 2 - last, middle) : middle;
        ends.solidFirst = solid(ends.innerFirst);
        ends.solidLast = solid(ends.innerLast);
        // Whether a line is opaque and light: on average three quarters of white or more.
        const auto light = [&](int i) {
            if (!solid(i)) return false;
            double sum = 0;
            for (int j = 0; j < samples; ++j) {
                const std::uint32_t p = at(i, j);
                sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
            }
            return sum >= 0.75 * 255 * 3 * samples;
        };
        if (thickness) {
            ends.lightFirst = light(ends.innerFirst);
            ends.lightLast = light(ends.innerLast);
        }
        // Pixels read again from their file for this are let go of again once they are on the graphics card.
        if (!held && !const_cast<TextureBase&>(base).gpu().dirty) const_cast<TextureBase&>(base).dropPixels();
    }
    known[key] = ends;
    return ends;
}

// Draws its source again, mirrored across each edge of the source that a bar lies beyond, only in that bar.
class Reflection : public DisplayObject {
public:
    explicit Reflection(const std::shared_ptr<Quad>& source) : source_(source) {
        setTouchable(false);
        setName("windowReflection");
    }
    const Quad* source() const { return source_.lock().get(); }

    // Where its source is: the parent's box does not grow by what is drawn in the bars.
    Rectangle bounds(const DisplayObject* target) const override {
        auto src = source_.lock();
        if (!src) return {};
        return src->bounds(target);
    }
    DisplayObject* hitTest(Point) override { return nullptr; }

    void render(Painter& painter) override {
        auto src = source_.lock();
        if (!src || src->isDisposed() || src->rawParent() != rawParent() || !src->visible() || src->alpha() <= 0 ||
            src->scaleX() == 0 || src->scaleY() == 0)
            return;
        Area area;
        if (!areaOf(*this, area) || !area.bars()) return;
        const Rectangle own = src->bounds(src.get());
        const Matrix place = src->transformationMatrix();
        // A band across the stage runs on into the bars at its ends, and only there: beside the stage in its
        // own rows, above and below it in its own columns.
        Game* game = Game::instance();
        if (!game) return;
        const bool covers = coversTheStage(*src, *game);
        const bool wide = spansWidth(*src, *game), tall = spansHeight(*src, *game);
        // A band lying along an edge of the stage (the top bar's band, a strip along the foot, a panel down
        // one side) also runs on past that edge, so that a bar beyond it goes on with the band rather than
        // with the backdrop behind it.
        const Rectangle onStage = src->bounds(game);
        const bool plain = plainOnStage(*src, *game);
        const bool atLeft = (tall || plain) && onStage.x <= kSlack;
        const bool atRight = (tall || plain) && onStage.right() >= Core::maxWidth - kSlack;
        const bool atTop = (wide || plain) && onStage.y <= kSlack;
        const bool atFoot = (wide || plain) && onStage.bottom() >= Core::maxHeight - kSlack;
        const bool world = scenery(*src, *game);
        const bool across = covers || wide || world, down = covers || tall || world;
        const Rectangle drawn = src->bounds(stage());
        // Each bar beyond a side the source runs on past: where the source itself reaches into the bar (a
        // picture larger than the stage, panning in a film) it is drawn as it is; beyond its own edge, mirrored.
        struct Side {
            bool runs;
            Matrix mirror;
            Rectangle direct, mirrored;
        };
        const Rectangle& g = area.game;
        const double w = area.width, h = area.height;
        const double leftEnd = std::min(g.x, std::max(0.0, drawn.x));
        const double rightStart = std::max(g.right(), std::min(w, drawn.right()));
        const double topEnd = std::min(g.y, std::max(0.0, drawn.y));
        const double footStart = std::max(g.bottom(), std::min(h, drawn.bottom()));
        // Only past an edge of the stage that the source reaches: half of a pitch lying right of the middle
        // has nothing to give the bar at the left.
        const bool reachesLeft = onStage.x <= kSlack, reachesRight = onStage.right() >= Core::maxWidth - kSlack;
        const bool reachesTop = onStage.y <= kSlack, reachesFoot = onStage.bottom() >= Core::maxHeight - kSlack;
        const Side sides[] = {
            {(across || atLeft) && reachesLeft,
             {-1, 0, 0, 1, 2 * own.x, 0},
             {leftEnd, drawn.y, g.x - leftEnd, drawn.height},
             {0, drawn.y, leftEnd, drawn.height}},
            {(across || atRight) && reachesRight,
             {-1, 0, 0, 1, 2 * own.right(), 0},
             {g.right(), drawn.y, rightStart - g.right(), drawn.height},
             {rightStart, drawn.y, w - rightStart, drawn.height}},
            {(down || atTop) && reachesTop,
             {1, 0, 0, -1, 0, 2 * own.y},
             {drawn.x, topEnd, drawn.width, g.y - topEnd},
             {drawn.x, 0, drawn.width, topEnd}},
            {(down || atFoot) && reachesFoot,
             {1, 0, 0, -1, 0, 2 * own.bottom()},
             {drawn.x, g.bottom(), drawn.width, footStart - g.bottom()},
             {drawn.x, footStart, drawn.width, h - footStart}},
        };
        const auto drawIn = [&](const Rectangle& bar, const Matrix& m) {
            if (bar.width < 0.5 || bar.height < 0.5) return;
            painter.pushStageClip(bar);
            painter.pushState(m, src->alpha(), src->blendMode());
            src->render(painter);
            painter.popState();
            painter.popClip();
        };
        // A band's picture with ends (a rim, rounded corners, a fade) is not mirrored at them, which would
        // stand two ends back to back at the stage's edge: its middle runs on to the window's edge and each
        // end is drawn there instead, over the end it has on the stage. Where its middle lets what lies
        // beneath show through, so that it cannot cover its own end, the band ends on the stage.
        const auto* image = dynamic_cast<const Image*>(src.get());
        const bool bandAcross = image && wide && !covers && !world;
        const bool bandDown = image && tall && !covers && !world;
        const Ends acrossEnds = bandAcross ? endsOf(*image, true) : Ends{};
        // A band across the stage carried past the top or the foot runs on across its thickness.
        const bool bandThick = image && wide && !tall && !covers && !world;
        const Ends downEnds = bandDown ? endsOf(*image, false) : bandThick ? endsOf(*image, false, true) : Ends{};
        const Matrix toStage = src->transformationTo(stage());
        for (int i = 0; i < 4; ++i) {
            const Side& side = sides[i];
            if (!side.runs) continue;
            const bool sideways = i < 2;
            const Ends& ends = sideways ? acrossEnds : downEnds;
            const double end = i % 2 == 0 ? ends.first : ends.last;
            // Across its thickness a see-through band is mirrored as before: ending it there would leave the
            // bar beyond it bright beside a dark band.
            const bool solidEnd = i % 2 == 0 ? ends.solidFirst : ends.solidLast;
            const bool acrossThickness = !sideways && !bandDown;
            // A band whose face is light at that edge (the top bar's pale face) is not carried across its
            // thickness: run on past the stage it would stand there as an empty pale strip. What lies beneath it
            // there, the backdrop, runs on instead.
            if (acrossThickness && (i % 2 == 0 ? ends.lightFirst : ends.lightLast)) continue;
            if (!ends.known || end <= 0 || (acrossThickness && !solidEnd)) {
                drawIn(side.direct, place);
                // A plain colour narrower than the bar (the shade between a lesson's hole and the stage's
                // edge) is drawn as far as the window's edge: mirrored, it would give the bar only its own
                // width and leave the rest of the bar bright beside it.
                const double length = sideways ? drawn.width : drawn.height;
                const double room = sideways ? side.mirrored.width : side.mirrored.height;
                if (plain && !covers && !world && length > 0 && room > length) {
                    const double k = room / length + 1;
                    const double edge = i == 0 ? own.x : i == 1 ? own.right() : i == 2 ? own.y : own.bottom();
                    const Matrix stretched =
                        sideways ? Matrix{-k, 0, 0, 1, (1 + k) * edge, 0} : Matrix{1, 0, 0, -k, 0, (1 + k) * edge};
                    drawIn(side.mirrored, stretched.concat(place));
                } else {
                    drawIn(side.mirrored, side.mirror.concat(place));
                }
                continue;
            }
            // A picture that changes along much of its length is no band with ends: it ends on the stage too.
            if (!solidEnd || end > ends.length / 4) continue;
            // Along the band's length, in its own units and in the stage's pixels.
            const double scale = sideways ? toStage.a : toStage.d, offset = sideways ? toStage.tx : toStage.ty;
            if (scale <= 0) continue;
            const double ownStart = sideways ? own.x : own.y, ownLength = sideways ? own.width : own.height;
            const double unit = ownLength / ends.length;
            const double endLength = end * unit * scale;
            const double drawnStart = sideways ? drawn.x : drawn.y,
                         drawnEnd = sideways ? drawn.right() : drawn.bottom();
            const double windowEnd = sideways ? w : h;
            const bool atStart = i % 2 == 0;
            // The stretch of the window the middle covers, and where the end goes.
            const double from = atStart ? endLength : drawnEnd - endLength;
            const double to = atStart ? drawnStart + endLength : windowEnd - endLength;
            if ((atStart && drawnStart <= 0) || (!atStart && drawnEnd >= windowEnd)) continue;
            const auto span = [&](double a, double b) {
                return sideways ? Rectangle{a, drawn.y, b - a, drawn.height}
                                : Rectangle{drawn.x, a, drawn.width, b - a};
            };
            const auto along = [&](double k, double move) {
                return sideways ? Matrix{k, 0, 0, 1, move, 0} : Matrix{1, 0, 0, k, 0, move};
            };
            // The line that runs on, stretched over the stretch: a fiftieth of one picture pixel about its
            // middle fills it, so that the line beside it (a rim) does not blend in.
            const double mid = ownStart + ((i % 2 == 0 ? ends.innerFirst : ends.innerLast) + 0.5) * unit;
            const double localFrom = (from - offset) / scale, localTo = (to - offset) / scale;
            const double k = std::max(1.0, (localTo - localFrom) / (unit * 0.02));
            drawIn(span(from, to), along(k, (localFrom + localTo) / 2 - k * mid).concat(place));
            // The end, moved out to the window's edge.
            const double shift =
                atStart ? (0 - offset) / scale - ownStart : (windowEnd - offset) / scale - (ownStart + ownLength);
            drawIn(atStart ? span(0, endLength) : span(windowEnd - endLength, windowEnd),
                   along(1, shift).concat(place));
        }
    }

private:
    std::weak_ptr<Quad> source_;
};

void visit(DisplayObjectContainer& box, const DisplayObject& game, int depth) {
    for (int i = 0; i < box.numChildren(); ++i) {
        auto child = box.childAt(i);
        if (auto quad = std::dynamic_pointer_cast<Quad>(child)) {
            auto* next = i + 1 < box.numChildren() ? dynamic_cast<Reflection*>(box.childAt(i + 1).get()) : nullptr;
            if (next && next->source() == quad.get()) {
                // It follows its source's visibility as it draws; a screen that hides all its children at once
                // to show one again hid it too.
                next->setVisible(true);
                continue;
            }
            if (!coversTheStage(*quad, game) && !spansWidth(*quad, game) && !spansHeight(*quad, game) &&
                !alongAnEdge(*quad, game) && !scenery(*quad, game))
                continue;
            box.addChildAt(std::make_shared<Reflection>(quad), i + 1);
            ++i;
        } else if (auto inner = std::dynamic_pointer_cast<DisplayObjectContainer>(child);
                   inner && depth > 1 && !inner->clipRect()) {
            // What a clipped box holds (a list's rows) is cut to the box, not carried into the bars.
            visit(*inner, game, depth - 1);
        }
    }
}

// Whether `o` or anything it lies in is on its way somewhere.
bool moving(const DisplayObject& o) {
    auto& juggler = Juggler::main();
    for (const DisplayObject* up = &o; up; up = up->rawParent())
        if (juggler.containsTweens(up)) return true;
    return false;
}

// A scrolled list whose window runs to the stage's edge, where a bar lies beyond, would show the row that
// edge crosses cut in mid-window: nothing of a list is drawn in the bars. Its window ends before that row
// instead, so that at rest it shows whole rows. Only at rest, and only where it keeps at least half its
// window; a list in a window of the stage's shape, or one ending inside the stage, is left as it is.
void endAtWholeRow(DisplayObjectContainer& box, ScrollWindow& list, const DisplayObject& game, const Area& area) {
    const bool across = list.scrollsAcross();
    if (across ? area.game.right() >= area.width - 0.5 : area.game.bottom() >= area.height - 0.5) return;
    const Matrix m = box.transformationTo(&game);
    const double scale = across ? m.a : m.d;
    if (scale <= 0 || moving(box)) return;
    const Rectangle window = m.transformBounds(*box.clipRect());
    const double edge = across ? Core::maxWidth : Core::maxHeight;
    const double end = across ? window.right() : window.bottom();
    if (end < edge - kSlack || (across ? window.x : window.y) >= edge) return;
    double cut = end;
    for (const auto& layer : box.children()) {
        const auto* rows = dynamic_cast<const DisplayObjectContainer*>(layer.get());
        if (!rows || !rows->visible()) continue;
        for (const auto& row : rows->children()) {
            if (!row->visible() || row->alpha() <= 0.01) continue;
            if (Juggler::main().containsTweens(row.get())) return;
            const Rectangle r = row->bounds(&game);
            const double start = across ? r.x : r.y, stop = across ? r.right() : r.bottom();
            if (start < edge - 0.5 && stop > edge + 0.5) cut = std::min(cut, start);
        }
    }
    const double by = (end - cut) / scale;
    if (by <= 0 || by > list.windowLength() / 2) return;
    list.shortenWindow(by);
}

void wholeRows(DisplayObjectContainer& box, const DisplayObject& game, const Area& area, int depth) {
    for (int i = 0; i < box.numChildren(); ++i) {
        auto* inner = dynamic_cast<DisplayObjectContainer*>(box.childAt(i).get());
        if (!inner || !inner->visible()) continue;
        if (inner->clipRect()) {
            if (auto* list = dynamic_cast<ScrollWindow*>(inner)) endAtWholeRow(*inner, *list, game, area);
        } else if (depth > 1) {
            wholeRows(*inner, game, area, depth - 1);
        }
    }
}

int count(const DisplayObjectContainer& box, int depth) {
    int n = 0;
    for (int i = 0; i < box.numChildren(); ++i) {
        auto child = box.childAt(i);
        if (dynamic_cast<const Reflection*>(child.get())) ++n;
        if (auto inner = std::dynamic_pointer_cast<DisplayObjectContainer>(child); inner && depth > 1)
            n += count(*inner, depth - 1);
    }
    return n;
}

}  // namespace

void extend(DisplayObjectContainer& layer) {
    Area area;
    if (!areaOf(layer, area) || !area.bars()) return;
    visit(layer, *Game::instance(), kDepth);
    wholeRows(layer, *Game::instance(), area, kDepth);
}

int reflections(const DisplayObjectContainer& layer) {
    return count(layer, kDepth);
}

}  // namespace dugout::windowfill
