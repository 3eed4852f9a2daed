// The tutorial overlay: it draws one step over the open screens (a dimming mask round a hole over the
// control to use, a glowing frame, a pointer with three caption lines, the text panel) and decides which
// touches reach the screen below: the mask swallows touches outside the hole, the text panel swallows
// every touch while it shows, and on a tap step any tap on the stage moves the tutorial on.
#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/view/guide/GuideCofData.h"

namespace dugout {

class DisplayObjectContainer;
class Image;
class InfoLayer;
class MovieClip;
class Painter;
class Quad;
class Scale9Image;
class TextField;
class Texture;
class Tween;

class GuideLayer : public BaseSprint {
public:
    GuideLayer();

    // Shows the step and puts the layer over its screen, under the screens opened after that one.
    void update(std::shared_ptr<GuideCofData> obj);
    // Takes the layer off the screen, stops its animations and forgets the step.
    void clear();

    // What a tap on a tap step does: the tutorial manager moves on with the step's group.
    std::function<void(int guideId)> onTapStep;

    const std::shared_ptr<GuideCofData>& step() const { return step_; }
    InfoLayer* infoLayer() const { return info_.get(); }
    bool pointerShown() const;
    bool frameShown() const;
    // Where the still arrow stands once kept off the words it does not point at: the point it points at,
    // the box it covers on the layer, and which way it points (0 as the step has it, -1 turned to point up
    // at its hole from below, 1 turned to point down at it from above). For a drag step's hand: where its
    // fingertip starts its glide and the box its art covers there.
    struct ArrowPlace {
        Point tip;
        Rectangle box;
        double length = 0;
        int turned = 0;
    };
    const ArrowPlace& arrowPlace() const { return arrowPlace_; }
    // Where the tapping pointer's hand and ripple are drawn, in the layer's coordinates.
    Rectangle pointerHand() const;
    // The hand about a fingertip, mirrored across it on either axis.
    static Rectangle handAbout(Point tip, int flipX, int flipY);
    // Adds the boxes of the buttons on show under `from`, in `space`'s coordinates moved by `dx`; a list's
    // rows are left out.
    static void addControlAreas(const DisplayObject& from, const DisplayObject* space, double dx,
                                std::vector<Rectangle>& out);
    // Whether a pop-up on top of both layers (a reward, the level-up banner, a message box) is up: the
    // lesson then neither draws nor moves on with a tap, and comes back as it was when that closes.
    bool underAPopUp() const;

    void render(Painter& painter) override;

protected:
    void onDispose() override;

private:
    void build();
    void placeOver(DisplayObjectContainer& layer);
    void showArrow(const GuideCofData& obj);
    void placePointer(const GuideCofData& obj);
    void keepArrowOffLabels(const GuideCofData& obj, bool offPictures);
    void putArrow(const ArrowPlace& at, int kind);
    void showHole(const GuideCofData& obj);
    void showCaptions(const GuideCofData& obj);
    // How well the captions could be placed, best first: where the step sets them; moved by the pointer clear of
    // every name and picture; there over a tile's picture; further out; over names.
    static constexpr int kCaptionAsSet = 0, kCaptionMoved = 1, kCaptionOverPictures = 2, kCaptionFar = 3,
                         kCaptionCovering = 4;
    int keepCaptionsOffLabels(const GuideCofData& obj);
    std::vector<Rectangle> labelsBeside(const GuideCofData& obj);
    std::vector<Rectangle> screenWords(const GuideCofData& obj);
    std::vector<Rectangle> wordsBeside(const GuideCofData& obj);
    std::vector<Rectangle> controlsBeside(const GuideCofData& obj, std::vector<Rectangle>* locked = nullptr);
    std::vector<Rectangle> picturesBeside(const GuideCofData& obj);
    Rectangle pointerBox(const GuideCofData& obj) const;
    BaseView* screenOf(int viewId) const;
    void startGlide();
    void stopAnimations();
    void listenStage(bool on);
    void onStageTouch(Event& event);
    void onSecond(const std::any&);

    std::shared_ptr<GuideCofData> step_;
    std::array<std::shared_ptr<Quad>, 4> mask_;
    std::shared_ptr<Scale9Image> frame_;
    std::shared_ptr<Image> arrowImg_;
    std::shared_ptr<Texture> arrowArt_;
    ArrowPlace arrowPlace_;
    std::shared_ptr<Quad> backing_;  // under the caption lines where they must stand over a control
    std::array<std::shared_ptr<TextField>, 3> captions_;
    std::shared_ptr<MovieClip> pointer_;
    std::shared_ptr<InfoLayer> info_;
    std::shared_ptr<Tween> glide_;
    std::shared_ptr<Tween> glow_;
    Stage* listeningStage_ = nullptr;
    std::vector<Rectangle> placedAmong_;  // the screen's words when the pointer and captions were placed
    bool built_ = false;
};

}  // namespace dugout
