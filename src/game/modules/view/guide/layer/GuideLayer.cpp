#include "game/modules/view/guide/layer/GuideLayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "game/core/BaseView.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/events/EventDrive.h"
#include "game/modules/view/guide/layer/InfoLayer.h"
#include "game/modules/view/mainface/MainfaceView.h"
#include "game/uiComponent/PressButton.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/app/App.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Button.h"
#include "platform/display/Filter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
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
constexpr double kCaptionStep = 4;    // the grid on which a caption block looks for room
constexpr double kCaptionScales[] = {1, 0.85, 0.7, 0.55};  // the sizes a caption block may take to find room
constexpr double kCaptionLeast = 0.55;
// On a backing, where the face leaves no clear room: smaller sizes, so that the plate hides little of it. The
// lines are set at 36, 36 and 62; at 0.4 they are 14 and 25, smaller than the lines are meant to be, which the
// dark plate keeps readable. A block that keeps its size would lie over the tiles' pictures or far from its
// pointer, where the face is tiled edge to edge. Each step down must save a good part of a tile's ground:
// small type on a plate reads as a tile's label, not as the lesson speaking.
constexpr double kCaptionBackedScales[] = {0.7, 0.55, 0.45, 0.4};
constexpr double kSmallerTypeCost = 0.3;  // of a control hidden, what a step down in size must save
// A backing whose edge cuts into a control at all reads as laid across it, however thin the strip: each control
// fewer that it cuts into is worth a step down in size.
constexpr double kCutCost = kSmallerTypeCost + 0.01;
constexpr double kBesideHoleCost = 0.2;   // and what standing beside the hole, away from the pointer, must save
constexpr double kCaptionReach = 48;      // the most room between a caption block and its pointer
constexpr double kCaptionFarReach = 140;  // where the face leaves it no room so near
constexpr double kPictureSpan = 0.6;      // of a control's width and height, the middle where its picture stands
constexpr double kPictureWeight = 3;      // how much more hiding that picture counts than its plain ground
constexpr double kClosedWeight = 0.3;     // hiding a closed feature's dimmed tile, against an open one's ground
constexpr double kBackingPad = 6;         // the plain backing's rim about a caption block
constexpr double kPairGap = 8;            // between two caption lines set side by side, and above the line under them
constexpr double kPairedPad = 3;          // the backing's rim about lines so set, whose boxes already leave room
constexpr double kWordRim = 2;  // the least room between a backing and a name beside it, which it else seems to cut
constexpr std::uint32_t kBackingColor = 0x0B1830;
constexpr double kBackingAlpha = 0.92;
// The still arrow's art points right, its tip at the middle of its right end.
constexpr double kArrowThick = 32;
constexpr double kArrowShortest = 0.6;  // of its length, the least a shortened arrow keeps
constexpr double kArrowStep = 4;        // the grid on which an arrow looks for room
constexpr double kTipInset = 12;        // the least depth of a moved arrow's tip inside its hole's span
constexpr double kTipGap = 2;           // between a turned arrow's tip and its hole's rim
constexpr double kHalfPi = std::numbers::pi / 2;
constexpr double kTurnCost = 400;  // a turned arrow is taken only where none along the step's way is clear
// The drag hand's fingertip in its art: a drag step's points are where the fingertip starts and ends, so
// that the hand is drawn over the card it takes, not beside it.
constexpr Point kHandTip{20, 12};
// The tapping pointer: its fingertip lies at (80, 100) of its frame at the scale it is drawn, and the hand with
// its ripple takes this much about the tip, reaching up and to the left of it.
constexpr double kPointerScale = 1.5;
constexpr Point kPointerTip{80, 100};
constexpr Rectangle kPointerAboutTip{-62, -82, 86, 96};
constexpr double kHandStep = 4;      // the grid on which a fingertip looks for room in its hole, at the finest
constexpr double kHandSteps = 40;    // and the most steps it takes across a large hole
constexpr double kHandMoveCost = 4;  // of a word's area covered, what moving the fingertip a pixel must save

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
    arrowArt_ = UiFactory::texture("guideImg_51");
    arrowImg_ = UiFactory::creatImage(this, 0, 0, arrowArt_);
    arrowImg_->setName("arrow");
    arrowImg_->setVisible(false);
    backing_ = UiFactory::creatQuad(this, 0, 0, 1, 1, kBackingAlpha, kBackingColor, false);
    backing_->setName("captionBacking");
    backing_->setTouchable(false);
    backing_->setVisible(false);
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
    pointer_->setScale(kPointerScale);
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
    showHole(*step_);
    placePointer(*step_);
    placedAmong_ = screenWords(*step_);
    EventDrive::removeEvent("timer_second", EventHandler(this, &GuideLayer::onSecond));
    EventDrive::registerEvent("timer_second", EventHandler(this, &GuideLayer::onSecond));
    info_->update(step_->info, !step_->guideArea);
    setVisible(true);
    listenStage(step_->click == 1);
}

// A screen's words may come after its lesson: the main task's count once the task list arrives, a tip once
// its cooldown ends. A still arrow and its captions then stand again clear of them.
void GuideLayer::onSecond(const EventPayload&) {
    if (!step_ || !step_->arrow || (step_->arrow->kind != 1 && step_->arrow->kind != 2)) return;
    auto words = screenWords(*step_);
    if (words == placedAmong_) return;
    placedAmong_ = std::move(words);
    placePointer(*step_);
}

// The arrow keeps off the tiles' icons as well as their names where its captions still find room by it clear of
// them; else it keeps off names only, and the captions go where that leaves them room.
void GuideLayer::placePointer(const GuideCofData& obj) {
    auto place = [&](bool offPictures) {
        showArrow(obj);
        keepArrowOffLabels(obj, offPictures);
        showCaptions(obj);
        return keepCaptionsOffLabels(obj);
    };
    const int offIcons = place(true);
    if (offIcons <= kCaptionMoved || !obj.arrow || (obj.arrow->kind != 1 && obj.arrow->kind != 2)) return;
    if (place(false) < offIcons) return;
    place(true);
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

namespace {
Rectangle holeOf(const GuideCofData& obj) {
    if (!obj.guideArea) return {};
    const auto& g = *obj.guideArea;
    return {static_cast<double>(g.x), static_cast<double>(g.y), static_cast<double>(g.width),
            static_cast<double>(g.height)};
}
}  // namespace

void GuideLayer::showArrow(const GuideCofData& obj) {
    if (!obj.arrow) {
        pointer_->stop();
        pointer_->setVisible(false);
        arrowImg_->setVisible(false);
        return;
    }
    const auto& a = *obj.arrow;
    if (a.kind == 0) {
        // The hand turns to whichever side of its fingertip covers the fewest words, so that it does not hide
        // the line the player must read above its target; and the fingertip may move off the step's point to
        // another of the control it points at (its hole), so that the hand leaves the control's own name
        // readable ("前往", "领取奖励", a tab's name, a card's rating). It moves only as far as it must.
        const auto words = screenWords(obj);
        const Point asSet{double(a.x), double(a.y)};
        std::vector<Point> tips{asSet};
        if (obj.guideArea) {
            const Rectangle hole = holeOf(obj);
            const double step = std::max(kHandStep, std::max(hole.width, hole.height) / kHandSteps);
            for (double y = hole.y + kTipInset; y <= hole.bottom() - kTipInset + 1e-9; y += step)
                for (double x = hole.x + kTipInset; x <= hole.right() - kTipInset + 1e-9; x += step)
                    tips.push_back({x, y});
        }
        double best = std::numeric_limits<double>::infinity();
        int flipX = 1, flipY = 1;
        Point tip = asSet;
        for (const Point& at : tips) {
            const double moved = std::hypot(at.x - asSet.x, at.y - asSet.y) * kHandMoveCost;
            for (const auto& [fx, fy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
                const Rectangle hand = handAbout(at, fx, fy);
                double covered = moved;
                for (const auto& w : words) {
                    const Rectangle i = hand.intersection(w);
                    covered += i.width * i.height;
                }
                if (covered < best) {
                    best = covered;
                    flipX = fx;
                    flipY = fy;
                    tip = at;
                }
            }
        }
        pointer_->setScaleX(kPointerScale * flipX);
        pointer_->setScaleY(kPointerScale * flipY);
        pointer_->setPosition(tip.x - kPointerTip.x * flipX, tip.y - kPointerTip.y * flipY);
        pointer_->setVisible(true);
        pointer_->play();
        arrowImg_->setVisible(false);
        return;
    }
    pointer_->stop();
    pointer_->setVisible(false);
    arrowArt_ = UiFactory::texture(a.kind == 3 ? "guideImg_53" : "guideImg_51");
    if (arrowArt_) {
        arrowImg_->setTexture(arrowArt_);
        arrowImg_->readjustSize();
    }
    // Mirrored at (x, y): it then reaches left from there and points at x less its length, while its
    // captions start at x, on its right.
    bool mirrored = a.kind == 2;
    arrowImg_->setRotation(0);
    arrowImg_->setScaleX(mirrored ? -1 : 1);
    arrowImg_->setPivotX(0);
    arrowImg_->setPosition(a.x, a.y);
    arrowImg_->setVisible(true);
    if (a.kind == 3) {
        arrowImg_->setPosition(a.x - kHandTip.x, a.y - kHandTip.y);
        arrowPlace_ = {{static_cast<double>(a.x), static_cast<double>(a.y)}, arrowImg_->bounds(this), 0, 0};
        if (obj.moveArrow) startGlide();
        return;
    }
    const double length = arrowArt_ ? arrowArt_->width() : 0;
    arrowPlace_ = {{mirrored ? a.x - length : a.x + length, a.y + kArrowThick / 2},
                   {mirrored ? a.x - length : static_cast<double>(a.x), static_cast<double>(a.y), length, kArrowThick},
                   length,
                   0};
}

namespace {

// The box an arrow of that length covers with its tip at `tip`, pointing the step's way (right for kind 1,
// left for kind 2) or turned up or down at it.
Rectangle arrowBox(Point tip, double length, int kind, int turned) {
    if (turned < 0) return {tip.x - kArrowThick / 2, tip.y, kArrowThick, length};
    if (turned > 0) return {tip.x - kArrowThick / 2, tip.y - length, kArrowThick, length};
    return {kind == 2 ? tip.x : tip.x - length, tip.y - kArrowThick / 2, length, kArrowThick};
}
}  // namespace

// The still arrow points at its hole from where the step puts it. Where it would lie over a word the step
// does not point at (a club's name beside the button, a tile's title beside the tile), it keeps its tip and
// finds the nearest clear way there: its tip slid along the hole's near edge, its tail shortened, or, with
// neither clear, turned to point at the hole from below or above. With no clear place it covers least.
void GuideLayer::keepArrowOffLabels(const GuideCofData& obj, bool offPictures) {
    if (!obj.arrow || (obj.arrow->kind != 1 && obj.arrow->kind != 2) || !obj.guideArea || !arrowArt_) return;
    const int kind = obj.arrow->kind;
    // Nor, where it can, over a tile's icon: an arrow across it hides what the tile is. A word it covers
    // costs more than any icon.
    const auto words = labelsBeside(obj);
    const auto pictures = offPictures ? picturesBeside(obj) : std::vector<Rectangle>{};
    auto covered = [&words, &pictures](const Rectangle& at) {
        double area = 0, icons = 0;
        for (const auto& w : words) {
            const Rectangle i = at.intersection(w);
            area += i.width * i.height;
        }
        for (const auto& p : pictures) {
            const Rectangle i = at.intersection(p);
            icons += i.width * i.height;
        }
        return area * kStageW * kStageH + icons;
    };
    ArrowPlace best = arrowPlace_;
    double least = covered(best.box), cheapest = 0;
    if (least <= 0) return;
    const Rectangle hole = holeOf(obj);
    const double full = best.length;
    auto onStage = [](const Rectangle& r) {
        return r.x >= Core::leftEdge(0) && r.right() <= Core::rightEdge(kStageW) && r.y >= 0 && r.bottom() <= kStageH;
    };
    auto consider = [&](Point tip, double length, int turned, double cost) {
        const Rectangle box = arrowBox(tip, length, kind, turned);
        if (!onStage(box)) return;
        const double c = covered(box);
        if (c < least || (c == least && cost < cheapest)) {
            least = c;
            cheapest = cost;
            best = {tip, box, length, turned};
        }
    };
    const Point tip = arrowPlace_.tip;
    for (double length = full; length >= full * kArrowShortest - 1e-9; length -= kArrowStep) {
        for (double y = hole.y + kTipInset; y <= hole.bottom() - kTipInset + 1e-9; y += kArrowStep)
            consider({tip.x, y}, length, 0, std::abs(y - tip.y) + (full - length));
    }
    for (double x = hole.x + kTipInset; x <= hole.right() - kTipInset + 1e-9; x += kArrowStep) {
        const double cost = kTurnCost + std::abs(x - (hole.x + hole.width / 2));
        consider({x, hole.bottom() + kTipGap}, full, -1, cost);
        consider({x, hole.y - kTipGap}, full, 1, cost);
    }
    arrowPlace_ = best;
    putArrow(best, kind);
}

void GuideLayer::putArrow(const ArrowPlace& at, int kind) {
    const double full = arrowArt_->width();
    // A shorter arrow keeps its head and loses the end of its tail, cut from the art where the atlas holds it
    // whole; else the art is drawn narrower.
    std::shared_ptr<Texture> art = arrowArt_;
    double squeeze = 1;
    if (at.length < full - 1e-9) {
        if (!arrowArt_->rotated() && !arrowArt_->frame()) {
            art = Texture::fromTexture(arrowArt_, {full - at.length, 0, at.length, arrowArt_->height()});
        } else {
            squeeze = at.length / full;
        }
    }
    arrowImg_->setTexture(art);
    arrowImg_->readjustSize();
    arrowImg_->setPivotX(0);
    if (at.turned != 0) {
        // Turned a quarter about its top left: pointing up it stands on its tip, pointing down it hangs to it.
        arrowImg_->setScaleX(squeeze);
        arrowImg_->setRotation(at.turned < 0 ? -kHalfPi : kHalfPi);
        arrowImg_->setPosition(at.turned < 0 ? at.tip.x - kArrowThick / 2 : at.tip.x + kArrowThick / 2,
                               at.turned < 0 ? at.tip.y + at.length : at.tip.y - at.length);
        return;
    }
    arrowImg_->setRotation(0);
    arrowImg_->setScaleX(kind == 2 ? -squeeze : squeeze);
    arrowImg_->setPosition(kind == 2 ? at.tip.x + at.length : at.tip.x - at.length, at.tip.y - kArrowThick / 2);
}

void GuideLayer::startGlide() {
    const auto& a = *step_->arrow;
    arrowImg_->setPosition(a.x - kHandTip.x, a.y - kHandTip.y);
    glide_ = Juggler::main().tween(arrowImg_, kGlideSeconds);
    glide_->moveTo(step_->moveArrow->first - kHandTip.x, step_->moveArrow->second - kHandTip.y);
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
    // The lines stand one under the other, each as tall as its text, so that a large last line never runs
    // into the two above it; an empty line takes no room. (At fixed places 30, 65 and 90 below the arrow the
    // lines of our font, tall for their size, would touch: the second line's foot meets the large third line.)
    constexpr double kTop = 30, kGap = 2;
    double y = 0, width = 0;
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        captions_[i]->setVisible(obj.arrow.has_value());
        if (!obj.arrow) continue;
        captions_[i]->setText(obj.arrow->captions[i]);
        captions_[i]->setScale(1);
        captions_[i]->setPosition(0, y);
        if (obj.arrow->captions[i].empty()) continue;
        const Rectangle text = captions_[i]->textBounds();
        y += text.y + text.height + kGap;
        width = std::max(width, text.x + text.width);
    }
    if (!obj.arrow) return;
    const auto& a = *obj.arrow;
    const double height = y;
    // Under a still arrow the lines start 100 left of its tail, or at its tail when it is mirrored; under a
    // turned one they stand centred below or above it. The pointer and the hand keep the step's place.
    const bool still = a.kind == 1 || a.kind == 2;
    const Rectangle arrow = still ? arrowPlace_.box : Rectangle{double(a.x), double(a.y), 0, 0};
    double left = a.kind == 2 ? arrow.right() : arrow.x - 100;
    double top = arrow.y + kTop;
    if (still && arrowPlace_.turned != 0) {
        left = arrow.x + arrow.width / 2 - width / 2;
        top = arrowPlace_.turned < 0 ? arrow.bottom() + kGap : arrow.y - kGap - height;
        // An arrow by the stage's side would push centred lines against its edge: they stand beside the
        // shaft instead, on the side with room, level with its middle.
        const double least = Core::leftEdge(kCaptionMargin), most = Core::rightEdge(kStageW - kCaptionMargin) - width;
        if (left < least || left > most) {
            left = left > most ? arrow.x - kCaptionGap - width : arrow.right() + kCaptionGap;
            top = arrow.y + arrow.height / 2 - height / 2;
        }
    }
    // Whatever their length, the lines stay on what shows of the stage: a block that would run off the
    // bottom stands over the arrow instead, and one that would run off a side moves in by as much.
    left = std::max(Core::leftEdge(kCaptionMargin), std::min(left, Core::rightEdge(kStageW - kCaptionMargin) - width));
    if (top + height > kStageH - kCaptionMargin) top = arrow.y - kGap - height;
    top = std::max(top, kCaptionMargin);
    for (auto& line : captions_) line->setPosition(line->x() + left, line->y() + top);
}

BaseView* GuideLayer::screenOf(int viewId) const {
    Game* game = Game::instance();
    if (!game || !game->viewContainer) return nullptr;
    for (const auto& child : game->viewContainer->children()) {
        auto* view = dynamic_cast<BaseView*>(child.get());
        if (view && view->viewId == viewId && view->openState) return view;
    }
    return nullptr;
}

// The words that the step's screen shows, in the layer's coordinates, but for those in the hole: the control
// the step points at is named there, and its name may be covered by nothing but its own frame.
std::vector<Rectangle> GuideLayer::labelsBeside(const GuideCofData& obj) {
    std::vector<Rectangle> out;
    const Rectangle hole = holeOf(obj);
    for (const Rectangle& on : screenWords(obj)) {
        // A name whose middle lies in the hole belongs to what the step points at; a picture reaching
        // into the hole from beside it (the featured player's face beside the market) does not.
        if (!hole.empty() && hole.contains(on.x + on.width / 2, on.y + on.height / 2)) continue;
        out.push_back(on);
    }
    return out;
}

Rectangle GuideLayer::handAbout(Point tip, int flipX, int flipY) {
    Rectangle hand = kPointerAboutTip;
    if (flipX < 0) hand.x = -hand.right();
    if (flipY < 0) hand.y = -hand.bottom();
    return {hand.x + tip.x, hand.y + tip.y, hand.width, hand.height};
}

Rectangle GuideLayer::pointerHand() const {
    const int fx = pointer_->scaleX() < 0 ? -1 : 1, fy = pointer_->scaleY() < 0 ? -1 : 1;
    return handAbout({pointer_->x() + kPointerTip.x * fx, pointer_->y() + kPointerTip.y * fy}, fx, fy);
}

// Every word the step's screen shows, in the layer's coordinates, those of the control it points at too.
std::vector<Rectangle> GuideLayer::screenWords(const GuideCofData& obj) {
    std::vector<Rectangle> out;
    if (BaseView* screen = screenOf(obj.viewId)) {
        for (const Rectangle& r : screen->labelAreas()) {
            const Point a = globalToLocal(screen->localToGlobal({r.x, r.y}));
            const Point b = globalToLocal(screen->localToGlobal({r.right(), r.bottom()}));
            out.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
        }
    }
    return out;
}

// What the caption lines keep off: those words and the still pointer, which the lines must not hide either.
std::vector<Rectangle> GuideLayer::wordsBeside(const GuideCofData& obj) {
    std::vector<Rectangle> out = labelsBeside(obj);
    if (arrowImg_->visible()) out.push_back(arrowImg_->bounds(this));
    return out;
}

// The controls that the step's screen shows (its buttons and tiles, whose art carries their icons), in the
// layer's coordinates, but for the one it points at: the control whose middle lies in the hole, or which
// holds the hole. Those of features still closed, which a lock badge covers, go to `locked` when asked.
std::vector<Rectangle> GuideLayer::controlsBeside(const GuideCofData& obj, std::vector<Rectangle>* locked) {
    std::vector<Rectangle> out;
    BaseView* screen = screenOf(obj.viewId);
    if (!screen) return out;
    const Rectangle hole = holeOf(obj);
    std::vector<Rectangle> areas, locks;
    if (auto* face = dynamic_cast<MainfaceView*>(screen)) {
        areas = face->controlAreas();
        locks = face->lockAreas();
    } else {
        for (const auto& child : screen->children()) addControlAreas(*child, screen, 0, areas);
    }
    for (const Rectangle& r : areas) {
        const Point a = globalToLocal(screen->localToGlobal({r.x, r.y}));
        const Point b = globalToLocal(screen->localToGlobal({r.right(), r.bottom()}));
        const Rectangle on{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        if (!hole.empty() && (hole.contains(on.x + on.width / 2, on.y + on.height / 2) ||
                              on.contains(hole.x + hole.width / 2, hole.y + hole.height / 2)))
            continue;
        const bool closed = std::ranges::any_of(
            locks, [&r](const Rectangle& l) { return r.contains(l.x + l.width / 2, l.y + l.height / 2); });
        (closed && locked ? *locked : out).push_back(on);
    }
    return out;
}

// The pictures of the controls beside the hole (a tile's icon, a glyph), in the layer's coordinates, where the
// screen knows them: the face's are drawn into its tiles' art, and a caption or the arrow over one hides what
// the tile is.
std::vector<Rectangle> GuideLayer::picturesBeside(const GuideCofData& obj) {
    std::vector<Rectangle> out;
    auto* face = dynamic_cast<MainfaceView*>(screenOf(obj.viewId));
    if (!face) return out;
    const Rectangle hole = holeOf(obj);
    for (const Rectangle& r : face->pictureAreas()) {
        const Point a = globalToLocal(face->localToGlobal({r.x, r.y}));
        const Point b = globalToLocal(face->localToGlobal({r.right(), r.bottom()}));
        const Rectangle on{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        if (!hole.empty() && hole.contains(on.x + on.width / 2, on.y + on.height / 2)) continue;
        out.push_back(on);
    }
    return out;
}

void GuideLayer::addControlAreas(const DisplayObject& from, const DisplayObject* space, double dx,
                                 std::vector<Rectangle>& out) {
    if (!from.visible() || from.alpha() <= 0) return;
    if (dynamic_cast<const Button*>(&from) || dynamic_cast<const PressButton*>(&from)) {
        Rectangle r = from.bounds(space);
        r.x += dx;
        out.push_back(r);
        return;
    }
    if (auto* box = dynamic_cast<const DisplayObjectContainer*>(&from)) {
        if (box->clipRect()) return;
        for (const auto& c : box->children()) addControlAreas(*c, space, dx, out);
    }
}

Rectangle GuideLayer::pointerBox(const GuideCofData& obj) const {
    if (!obj.arrow) return {};
    if (obj.arrow->kind == 0) return pointerHand();
    return arrowPlace_.box;
}

namespace {
// The room left between two boxes, nought where they touch or overlap.
double gapBetween(const Rectangle& a, const Rectangle& b) {
    const double dx = std::max({0.0, a.x - b.right(), b.x - a.right()});
    const double dy = std::max({0.0, a.y - b.bottom(), b.y - a.bottom()});
    return std::hypot(dx, dy);
}
}  // namespace

// The caption lines hang below their pointer and read as its label, so they stay within reach of it. Where
// they would lie over a name the step does not point at (a tab, a tile's name, the featured player's) or over
// a control or icon it does not point at (a tile, a "+", the gift), they move as one block, and shrink if
// need be, to the nearest place by the pointer that covers none. The face is tiled edge to edge and often has
// no such place: the block then stands by its pointer clear of every name, on a plain backing, over as
// little of the controls as it can. Failing even that, it goes further out, and last of all takes the place
// that covers least.
int GuideLayer::keepCaptionsOffLabels(const GuideCofData& obj) {
    backing_->setVisible(false);
    if (!obj.arrow) return kCaptionAsSet;
    Rectangle block;
    std::array<Rectangle, 3> glyphs{};
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        const auto& line = captions_[i];
        if (line->text().empty()) continue;
        const Rectangle text = line->textBounds();
        glyphs[i] = {line->x() + text.x, line->y() + text.y, text.width, text.height};
        block = block.united(glyphs[i]);
    }
    if (block.empty()) return kCaptionAsSet;
    // Where the lines' glyphs stand in the block at full size: one under the other as set, or, where the face
    // leaves no room for so tall a block, the two short lines side by side above the large one.
    std::array<Point, 3> stacked{}, paired{};
    for (std::size_t i = 0; i < glyphs.size(); ++i) stacked[i] = {glyphs[i].x - block.x, glyphs[i].y - block.y};
    const bool pairable = !glyphs[0].empty() && !glyphs[1].empty();
    const double pairRow = std::max(glyphs[0].height, glyphs[1].height);
    paired[0] = {0, pairRow - glyphs[0].height};
    paired[1] = {glyphs[0].width + kPairGap, pairRow - glyphs[1].height};
    paired[2] = {0, pairRow + kPairGap / 2};
    const Rectangle pairedBlock{0, 0, std::max(glyphs[0].width + kPairGap + glyphs[1].width, glyphs[2].width),
                                pairRow + (glyphs[2].empty() ? 0 : kPairGap / 2 + glyphs[2].height)};
    const auto words = wordsBeside(obj);
    std::vector<Rectangle> closed;
    const auto controls = controlsBeside(obj, &closed);
    const auto pictures = picturesBeside(obj);
    auto covered = [](const std::vector<Rectangle>& boxes, const Rectangle& at) {
        double area = 0;
        for (const auto& w : boxes) {
            const Rectangle i = at.intersection(w);
            area += i.width * i.height;
        }
        return area;
    };
    // A backing is measured by how much of each control it hides: a corner of a large tile leaves the tile
    // to be known, where as much again over a small button (充值, a "+") hides it whole. A control's picture
    // (a tile's icon, a button's glyph) stands about its middle, and hiding it counts for more than hiding
    // the plain ground round it.
    // A closed feature's tile is dimmed, and its picture is the lock badge, which no caption covers: the
    // rest of it counts for less.
    // Where the screen knows a control's picture, that is its picture; else it is taken to fill the middle.
    auto hidden = [&closed, &pictures](const std::vector<Rectangle>& boxes, const Rectangle& at) {
        double part = 0;
        for (const auto& w : boxes) {
            if (w.width <= 0 || w.height <= 0) continue;
            const Rectangle i = at.intersection(w);
            double over = 0;
            bool known = false;
            for (const auto& picture : pictures) {
                if (!w.contains(picture.x + picture.width / 2, picture.y + picture.height / 2)) continue;
                known = true;
                const Rectangle p = at.intersection(picture);
                over += p.width * p.height;
            }
            if (!known) {
                const Rectangle picture{w.x + w.width * (1 - kPictureSpan) / 2, w.y + w.height * (1 - kPictureSpan) / 2,
                                        w.width * kPictureSpan, w.height * kPictureSpan};
                const Rectangle p = at.intersection(picture);
                over = p.width * p.height;
            }
            part += (i.width * i.height + kPictureWeight * over) / (w.width * w.height);
        }
        for (const auto& w : closed) {
            const Rectangle i = at.intersection(w);
            if (w.width > 0 && w.height > 0) part += kClosedWeight * i.width * i.height / (w.width * w.height);
        }
        return part;
    };
    auto padded = [](const Rectangle& r, double pad = kBackingPad) {
        return Rectangle{r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad};
    };
    const Rectangle by = pointerBox(obj);
    const Rectangle hole = holeOf(obj);
    struct Pick {
        double words = std::numeric_limits<double>::infinity(), controls = 0, scale = 1;
        Point at;
        double far = 0;
        double gap = 0;                                              // from the pointer
        double wordsNear = std::numeric_limits<double>::infinity();  // the names its backing's rim would touch
        double icons = std::numeric_limits<double>::infinity();      // and the controls' pictures
        bool paired = false;
        int cuts = 0;  // the controls its backing runs onto
    };
    // The Part's own place stands where it covers nothing.
    if (covered(words, block) <= 0 && covered(controls, block) <= 0 && covered(closed, block) <= 0 &&
        gapBetween(block, by) <= kCaptionReach)
        return kCaptionAsSet;
    const double left = Core::leftEdge(kCaptionMargin + kBackingPad);
    const double right = Core::rightEdge(kStageW - kCaptionMargin - kBackingPad);
    const double top = kCaptionMargin + kBackingPad, bottom = kStageH - kCaptionMargin - kBackingPad;
    // Every place of a size off the hole, by the pointer (`reach` 0), by the pointer or beside the control it
    // points at and not twice as far from the pointer (1), a little further from the pointer (2) or anywhere (3),
    // with what it covers; a place on a backing is counted with its backing.
    auto places = [&](double scale, int reach, auto&& take, bool pair = false) {
        const Rectangle& shape = pair ? pairedBlock : block;
        const double w = shape.width * scale, h = shape.height * scale;
        // Side by side, the lines look for room on a finer grid, in a narrower rim: the room they are for is
        // the strip between a tile's icon and the words above it.
        const double step = pair ? kCaptionStep / 2 : kCaptionStep;
        for (double y = top; y + h <= bottom + 1e-9; y += step) {
            for (double x = left; x + w <= right + 1e-9; x += step) {
                const Rectangle there{x, y, w, h};
                const double gap = gapBetween(there, by);
                const bool byHole = !hole.empty() && gapBetween(there, hole) <= kCaptionReach;
                if (reach == 0 && gap > kCaptionReach) continue;
                if (reach == 1 && gap > kCaptionReach && !(byHole && gap <= 2 * kCaptionReach)) continue;
                if (reach == 2 && gap > kCaptionFarReach && !byHole) continue;
                const Rectangle plate = padded(there, pair ? kPairedPad : kBackingPad);
                if (!hole.empty() && !plate.intersection(hole).empty()) continue;
                const Rectangle clearOf{plate.x - kWordRim, plate.y - kWordRim, plate.width + 2 * kWordRim,
                                        plate.height + 2 * kWordRim};
                take(Pick{covered(words, plate),
                          hidden(controls, plate),
                          scale,
                          {x, y},
                          std::hypot(x - block.x, y - block.y),
                          gap,
                          covered(words, clearOf),
                          covered(pictures, clearOf),
                          pair,
                          static_cast<int>(std::ranges::count_if(
                              controls, [&plate](const Rectangle& c) { return !plate.intersection(c).empty(); }))});
            }
        }
    };
    std::optional<Pick> pick;
    bool backed = false;
    auto clear = [&](double scale, int reach) {
        places(scale, reach, [&](const Pick& p) {
            if (p.words <= 0 && p.controls <= 0 && (!pick || p.far < pick->far)) pick = p;
        });
        return pick.has_value();
    };
    auto onBacking = [&](double scale, int reach) {
        places(scale, reach, [&](const Pick& p) {
            if (p.wordsNear > 0) return;
            if (!pick || p.controls < pick->controls - 1e-9 ||
                (std::abs(p.controls - pick->controls) <= 1e-9 && p.far < pick->far))
                pick = p;
        });
        return backed = pick.has_value();
    };
    // On a backing at the least sizes: the smaller block is taken where it hides clearly less of the face.
    // The two short lines side by side make a lower block, which stands larger in a strip of room than the
    // stacked one: both are weighed together, and the larger type is taken unless it hides clearly more.
    auto onBackingSmall = [&](int reach, bool rimmed, bool offPictures) {
        double best = std::numeric_limits<double>::infinity();
        for (bool pair : {false, true}) {
            if (pair && !pairable) continue;
            for (std::size_t i = 0; i < std::size(kCaptionBackedScales); ++i) {
                places(
                    kCaptionBackedScales[i], reach,
                    [&](const Pick& p) {
                        if ((rimmed ? p.wordsNear : p.words) > 0 || (offPictures && p.icons > 0)) return;
                        const double cost = p.controls + kCutCost * p.cuts + kSmallerTypeCost * static_cast<double>(i) +
                                            (p.gap > kCaptionReach ? kBesideHoleCost : 0);
                        if (cost < best - 1e-9 || (std::abs(cost - best) <= 1e-9 && p.far < pick->far)) {
                            best = cost;
                            pick = p;
                        }
                    },
                    pair);
            }
        }
        return backed = pick.has_value();
    };
    // By the pointer and clear of everything, at a size that still reads, down to the least; smaller type
    // hides nothing, where a backing hides part of a tile's picture. Else, by the pointer or beside the
    // control it points at, clear at the least size or on a backing over as little of the face as it can;
    // then a little further out.
    int rank = kCaptionMoved;
    [&] {
        for (double scale : kCaptionScales)
            if (clear(scale, 0)) return;
        if (clear(kCaptionLeast, 1)) return;
        // On its backing a smaller block still reads; it fits between a tile's icon and the words above it.
        // Its rim kept off the names beside it and the tiles' icons where the face leaves that room (with the
        // two short lines side by side where the block is too tall for the room), else touching the names;
        // failing that, over the least of the icons.
        if (onBackingSmall(1, true, true) || onBackingSmall(1, false, true)) return;
        rank = kCaptionOverPictures;
        if (onBackingSmall(1, true, false) || onBackingSmall(1, false, false)) return;
        rank = kCaptionFar;
        for (double scale : kCaptionScales)
            if (clear(scale, 2)) return;
        for (double scale : kCaptionScales)
            if (onBacking(scale, 2)) return;
    }();
    // Anywhere, the least covered.
    if (!pick) {
        for (double scale : kCaptionScales) {
            places(scale, 3, [&](const Pick& p) {
                if (!pick || p.words + p.controls < pick->words + pick->controls) pick = p;
            });
        }
        backed = pick && pick->controls > 0;
        rank = kCaptionCovering;
    }
    if (!pick) return kCaptionCovering;
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        auto& line = captions_[i];
        // The field stands where its glyphs come at their place in the block.
        const Point glyph = (pick->paired ? paired : stacked)[i];
        const Point inField{glyphs[i].x - line->x(), glyphs[i].y - line->y()};
        line->setScale(pick->scale);
        line->setPosition(pick->at.x + (glyph.x - inField.x) * pick->scale,
                          pick->at.y + (glyph.y - inField.y) * pick->scale);
    }
    if (backed && pick->controls > 0) {
        const Rectangle& shape = pick->paired ? pairedBlock : block;
        const Rectangle plate = padded({pick->at.x, pick->at.y, shape.width * pick->scale, shape.height * pick->scale},
                                       pick->paired ? kPairedPad : kBackingPad);
        backing_->setPosition(plate.x, plate.y);
        backing_->setSize(plate.width, plate.height);
        backing_->setVisible(true);
    }
    return rank;
}

void GuideLayer::clear() {
    listenStage(false);
    EventDrive::removeEvent("timer_second", EventHandler(this, &GuideLayer::onSecond));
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
    EventDrive::removeEvent("timer_second", EventHandler(this, &GuideLayer::onSecond));
    stopAnimations();
    BaseSprint::onDispose();
}

}  // namespace dugout
