#include "game/core/WindowFill.h"

#include <algorithm>
#include <memory>

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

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
        for (const Side& side : sides) {
            if (!side.runs) continue;
            drawIn(side.direct, place);
            drawIn(side.mirrored, side.mirror.concat(place));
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
}

int reflections(const DisplayObjectContainer& layer) {
    return count(layer, kDepth);
}

}  // namespace dugout::windowfill
