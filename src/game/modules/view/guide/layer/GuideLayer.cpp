#include "game/modules/view/guide/layer/GuideLayer.h"

#include <algorithm>
#include <cmath>

#include "game/core/BaseView.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/modules/view/guide/layer/InfoLayer.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/app/App.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Filter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"

namespace dugout {
namespace {

constexpr double kStageW = 1136;
constexpr double kStageH = 640;
constexpr std::uint32_t kGlowColor = 0x52D6F7;
constexpr double kGlowStrength = 3;
constexpr double kGlideSeconds = 2;
constexpr double kPulseSeconds = 0.5;
constexpr double kCaptionMargin = 8;  // the least room between a caption and the stage's edge
constexpr double kCaptionGap = 6;     // between a moved caption block and the hole or pointer it stands by
constexpr double kCaptionStep = 8;    // the grid on which a caption block looks for room

}  // namespace

GuideLayer::GuideLayer() {
    setName("guide");
}

void GuideLayer::build() {
    built_ = true;
    for (auto& quad : mask_) {
        quad = UiFactory::creatQuad(this, 0, 0, 1, 1, 0.7, 0x000000, true);
        quad->setVisible(false);
    }
    mask_[0]->setName("maskTop");
    // Its corners and edges keep their size round any hole: only the middle 80 x 30 of the art stretches.
    frame_ = UiFactory::creatScale9Image(UiFactory::texture("guideImg_50"), 50, 30, 80, 30);
    frame_->setName("frame");
    frame_->setTouchable(false);
    frame_->setVisible(false);
    addChild(frame_);
    arrowImg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("guideImg_51"));
    arrowImg_->setName("arrow");
    arrowImg_->setVisible(false);
    // Each line keeps to the top of its box; showCaptions stacks them by what they hold.
    const struct {
        double height;
        float size;
        std::uint32_t color;
    } lines[] = {{40, 36, kGlowColor}, {40, 36, 0xFFFFFF}, {70, 62, kGlowColor}};
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        captions_[i] = UiFactory::creatTextField(this, 0, 0, 250, lines[i].height, "", lines[i].size, lines[i].color);
        captions_[i]->setVAlign(VAlign::Top);
        captions_[i]->setName("caption" + std::to_string(i + 1));
        captions_[i]->setVisible(false);
    }
    pointer_ = std::make_shared<MovieClip>(AssetManager::main().getTextures("guideArrow_"), 12);
    pointer_->setName("pointer");
    pointer_->setScale(1.5);
    pointer_->setTouchable(false);
    pointer_->setVisible(false);
    addChild(pointer_);
    info_ = std::make_shared<InfoLayer>();
    addChild(info_);
}

void GuideLayer::update(std::shared_ptr<GuideCofData> obj) {
    if (!obj) return;
    step_ = std::move(obj);
    if (!built_) build();
    stopAnimations();
    if (Game* game = Game::instance()) placeOver(*game->viewContainer);
    showArrow(*step_);
    showHole(*step_);
    showCaptions(*step_);
    keepCaptionsOffLabels(*step_);
    info_->update(step_->info, !step_->guideArea);
    setVisible(true);
    listenStage(step_->click == 1);
}

// The overlay belongs to the screen its step teaches: it stands just over that screen (and over what that
// screen keeps above itself, such as the loudspeaker button), and under every screen opened after it, so
// that a reward or a dialog that comes up in the middle of a lesson covers the mask, the frame, the arrow
// and the captions as it covers the screen, and takes its own touches. (On top of every open screen, as
// the overlay first stood, a reward opened by the lesson came up under its mask and captions.) A step
// whose screen is not open (a match hint) stands over all.
void GuideLayer::placeOver(DisplayObjectContainer& layer) {
    const auto& children = layer.children();
    std::size_t at = children.size();
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* view = dynamic_cast<BaseView*>(children[i].get());
        if (!view || view->viewId != step_->viewId) continue;
        at = children.size();
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            if (children[j].get() != this && dynamic_cast<BaseView*>(children[j].get())) {
                at = j;
                break;
            }
        }
    }
    auto self = sharedFrom(this);
    if (at == children.size()) {
        layer.addChild(self);
        return;
    }
    // Taking the overlay out first shifts what follows it by one.
    const DisplayObject* before = children[at].get();
    if (parent().get() == &layer) removeFromParent();
    layer.addChildAt(self, layer.childIndex(before));
}

void GuideLayer::showArrow(const GuideCofData& obj) {
    if (!obj.arrow) {
        pointer_->stop();
        pointer_->setVisible(false);
        arrowImg_->setVisible(false);
        return;
    }
    const auto& a = *obj.arrow;
    if (a.kind == 0) {
        pointer_->setPosition(a.x - 80, a.y - 100);
        pointer_->setVisible(true);
        pointer_->play();
        arrowImg_->setVisible(false);
        return;
    }
    pointer_->stop();
    pointer_->setVisible(false);
    if (auto texture = UiFactory::texture(a.kind == 3 ? "guideImg_53" : "guideImg_51")) {
        arrowImg_->setTexture(texture);
        arrowImg_->readjustSize();
    }
    // Mirrored at (x, y): it then reaches left from there and points at x less its length, while its
    // captions start at x, on its right.
    bool mirrored = a.kind == 2;
    arrowImg_->setScaleX(mirrored ? -1 : 1);
    arrowImg_->setPivotX(0);
    arrowImg_->setPosition(a.x, a.y);
    arrowImg_->setVisible(true);
    if (obj.moveArrow) startGlide();
}

void GuideLayer::startGlide() {
    const auto& a = *step_->arrow;
    arrowImg_->setPosition(a.x, a.y);
    glide_ = Juggler::main().tween(arrowImg_, kGlideSeconds);
    glide_->moveTo(step_->moveArrow->first, step_->moveArrow->second);
    glide_->onComplete(Callback<>(this, &GuideLayer::startGlide));
}

void GuideLayer::showHole(const GuideCofData& obj) {
    if (!obj.guideArea) {
        frame_->setVisible(false);
        for (auto& quad : mask_) quad->setVisible(false);
        return;
    }
    const auto& h = *obj.guideArea;
    frame_->setVisible(h.flag != 0);
    if (h.flag != 0) {
        // The frame keeps to what shows of the stage, so that a hole at an edge (the bottom bar's buttons
        // reach 642) keeps its whole rim.
        const double left = std::max<double>(h.x, Core::leftEdge(0));
        const double right = std::min<double>(h.x + h.width, Core::rightEdge(kStageW));
        const double top = std::max<double>(h.y, 0), bottom = std::min<double>(h.y + h.height, kStageH);
        frame_->setPosition(left, top);
        frame_->setSize(std::max(0.0, right - left), std::max(0.0, bottom - top));
        // The glow breathes: its blur to 2 and back to 0, half a second each way.
        auto frame = frame_;
        glow_ = Juggler::main().tween(frame_, kPulseSeconds);
        glow_->animate([blur = 0.0](Object&) mutable { return blur; },
                       [frame](Object&, double blur) {
                           frame->setFilter(std::make_shared<GlowFilter>(kGlowColor, 1, blur, kGlowStrength));
                       },
                       2);
        glow_->setReverse(true).setRepeatCount(0);
    }
    const double x = h.x, y = h.y, w = h.width, hh = h.height;
    const double rects[4][4] = {
        {0, 0, kStageW, y}, {0, y, x, hh}, {x + w, y, kStageW - x - w, hh}, {0, y + hh, kStageW, kStageH - y - hh}};
    for (std::size_t i = 0; i < mask_.size(); ++i) {
        mask_[i]->setPosition(rects[i][0], rects[i][1]);
        mask_[i]->setSize(std::max(0.0, rects[i][2]), std::max(0.0, rects[i][3]));
        mask_[i]->setVisible(true);
    }
}

void GuideLayer::showCaptions(const GuideCofData& obj) {
    // The lines stand one under the other from 30 below the arrow, each as tall as its text, so that a
    // large last line never runs into the two above it; an empty line takes no room. (At fixed places 30,
    // 65 and 90 below the arrow the lines of our font, tall for their size, would touch: the second line's
    // foot meets the large third line.)
    constexpr double kTop = 30, kGap = 2;
    double y = obj.arrow ? obj.arrow->y + kTop : 0;
    double right = 0;
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        captions_[i]->setVisible(obj.arrow.has_value());
        if (!obj.arrow) continue;
        const auto& a = *obj.arrow;
        captions_[i]->setText(a.captions[i]);
        captions_[i]->setPosition(a.kind == 2 ? a.x : a.x - 100, y);
        if (a.captions[i].empty()) continue;
        const Rectangle text = captions_[i]->textBounds();
        y += text.y + text.height + kGap;
        right = std::max(right, captions_[i]->x() + text.x + text.width);
    }
    if (!obj.arrow) return;
    // Whatever their length, the lines stay on what shows of the stage: a block that would run off the
    // bottom stands over the arrow instead, and one that would run off a side moves in by as much.
    const double top = obj.arrow->y + kTop;
    const double left = obj.arrow->kind == 2 ? obj.arrow->x : obj.arrow->x - 100;
    const double dx = std::max(Core::leftEdge(kCaptionMargin) - left,
                               std::min(0.0, Core::rightEdge(kStageW - kCaptionMargin) - right));
    double dy = 0;
    if (y > kStageH - kCaptionMargin) dy = obj.arrow->y - kGap - (y - top) - top;
    dy = std::max(dy, kCaptionMargin - top);
    for (auto& line : captions_) line->setPosition(line->x() + dx, line->y() + dy);
}

namespace {
Rectangle holeOf(const GuideCofData& obj) {
    if (!obj.guideArea) return {};
    const auto& g = *obj.guideArea;
    return {static_cast<double>(g.x), static_cast<double>(g.y), static_cast<double>(g.width),
            static_cast<double>(g.height)};
}
}  // namespace

BaseView* GuideLayer::screenOf(int viewId) const {
    Game* game = Game::instance();
    if (!game || !game->viewContainer) return nullptr;
    for (const auto& child : game->viewContainer->children()) {
        auto* view = dynamic_cast<BaseView*>(child.get());
        if (view && view->viewId == viewId && view->openState) return view;
    }
    return nullptr;
}

// The words that the step's screen shows, in the layer's coordinates, but for those in the hole (the control
// the step points at is named there, and its name may be covered by nothing but its own frame), and the
// still pointer, which the lines must not hide either.
std::vector<Rectangle> GuideLayer::wordsBeside(const GuideCofData& obj) {
    std::vector<Rectangle> out;
    const Rectangle hole = holeOf(obj);
    if (BaseView* screen = screenOf(obj.viewId)) {
        for (const Rectangle& r : screen->labelAreas()) {
            const Point a = globalToLocal(screen->localToGlobal({r.x, r.y}));
            const Point b = globalToLocal(screen->localToGlobal({r.right(), r.bottom()}));
            const Rectangle on{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
            if (!hole.empty() && !on.intersection(hole).empty()) continue;
            out.push_back(on);
        }
    }
    if (arrowImg_->visible()) out.push_back(arrowImg_->bounds(this));
    return out;
}

// The caption lines hang below their pointer. Where they would lie over a name the step does not point at (a
// tab, a tile's name, the featured player's), they move as one block to the nearest place that covers none:
// over the pointer, beside the hole, or failing those anywhere on what shows of the stage, off the hole.
// With no such place they take the one that covers least.
void GuideLayer::keepCaptionsOffLabels(const GuideCofData& obj) {
    if (!obj.arrow) return;
    Rectangle block;
    for (const auto& line : captions_) {
        if (line->text().empty()) continue;
        const Rectangle text = line->textBounds();
        block = block.united({line->x() + text.x, line->y() + text.y, text.width, text.height});
    }
    if (block.empty()) return;
    const auto words = wordsBeside(obj);
    auto covered = [&words](const Rectangle& at) {
        double area = 0;
        for (const auto& w : words) {
            const Rectangle i = at.intersection(w);
            area += i.width * i.height;
        }
        return area;
    };
    double least = covered(block);
    if (least <= 0) return;
    const double w = block.width, h = block.height;
    std::vector<Point> tries = {{block.x, obj.arrow->y - kCaptionGap - h}};
    const Rectangle hole = holeOf(obj);
    if (!hole.empty()) {
        const double midX = hole.x + hole.width / 2 - w / 2, midY = hole.y + hole.height / 2 - h / 2;
        tries.push_back({midX, hole.bottom() + kCaptionGap});
        tries.push_back({midX, hole.y - kCaptionGap - h});
        tries.push_back({hole.x - kCaptionGap - w, midY});
        tries.push_back({hole.right() + kCaptionGap, midY});
    }
    for (double y = kCaptionMargin; y + h <= kStageH - kCaptionMargin; y += kCaptionStep)
        for (double x = Core::leftEdge(kCaptionMargin); x + w <= Core::rightEdge(kStageW - kCaptionMargin);
             x += kCaptionStep)
            tries.push_back({x, y});
    // The least covered place wins, and of those the nearest.
    Point move{0, 0};
    double moved = 0;
    for (Point at : tries) {
        at.x = std::clamp(at.x, Core::leftEdge(kCaptionMargin),
                          std::max(Core::leftEdge(kCaptionMargin), Core::rightEdge(kStageW - kCaptionMargin) - w));
        at.y = std::clamp(at.y, kCaptionMargin, std::max(kCaptionMargin, kStageH - kCaptionMargin - h));
        const Rectangle there{at.x, at.y, w, h};
        if (!hole.empty() && !there.intersection(hole).empty()) continue;
        const double c = covered(there), far = std::hypot(at.x - block.x, at.y - block.y);
        if (c < least || (c == least && far < moved)) {
            least = c;
            moved = far;
            move = {at.x - block.x, at.y - block.y};
        }
    }
    for (auto& line : captions_) line->setPosition(line->x() + move.x, line->y() + move.y);
}

void GuideLayer::clear() {
    listenStage(false);
    stopAnimations();
    if (pointer_) pointer_->stop();
    removeFromParent();
    step_.reset();
}

bool GuideLayer::pointerShown() const {
    return built_ && ((pointer_->visible() && step_) || (arrowImg_->visible() && step_));
}

bool GuideLayer::frameShown() const {
    return built_ && frame_->visible() && step_;
}

void GuideLayer::stopAnimations() {
    if (glide_) Juggler::main().remove(glide_.get());
    glide_.reset();
    if (glow_) Juggler::main().remove(glow_.get());
    glow_.reset();
    if (frame_) frame_->setFilter(nullptr);
}

void GuideLayer::listenStage(bool on) {
    Stage* stage = nullptr;
    if (on) {
        stage = this->stage();
        if (Game* game = Game::instance(); !stage && game) stage = &game->app().stage();
    }
    if (stage == listeningStage_) return;
    if (listeningStage_)
        listeningStage_->removeEventListener(Event::kTouch, EventListener(this, &GuideLayer::onStageTouch));
    listeningStage_ = stage;
    if (stage) stage->addEventListener(Event::kTouch, EventListener(this, &GuideLayer::onStageTouch));
}

bool GuideLayer::underAPopUp() const {
    Game* game = Game::instance();
    if (!game) return false;
    const auto* wait = dynamic_cast<const DisplayObject*>(Game::waitContainer.get());
    for (const auto& child : game->children()) {
        // The wait overlay shows only for a moment while a reply is due: the lesson does not blink under it.
        if (child == game->viewContainer || child == game->uiContainer || child.get() == wait) continue;
        if (!child->visible() || child->alpha() <= 0) continue;
        // A pop-up dims the whole stage; a toast or the notice strip, lying on the root too, leaves it be.
        const Rectangle r = child->bounds(game);
        if (r.x <= 1 && r.y <= 1 && r.right() >= kStageW - 1 && r.bottom() >= kStageH - 1) return true;
    }
    return false;
}

void GuideLayer::render(Painter& painter) {
    if (underAPopUp()) return;
    BaseSprint::render(painter);
}

void GuideLayer::onStageTouch(Event& event) {
    auto* touch = event.as<TouchEvent>();
    if (!touch || !step_ || !listeningStage_ || !touch->getTouch(*listeningStage_, TouchPhase::Ended)) return;
    // The tap that closes a reward over a tap step closes the reward only.
    if (underAPopUp()) return;
    if (onTapStep) onTapStep(step_->guideId);
}

void GuideLayer::onDispose() {
    listenStage(false);
    stopAnimations();
    BaseSprint::onDispose();
}

}  // namespace dugout
