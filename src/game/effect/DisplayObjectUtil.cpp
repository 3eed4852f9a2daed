/*
 * Helpers that place, scale and align display objects by writing straight to their position,
 * pivot, scale or alignment. Centring measures the free space in the given container, or in the
 * stage divided by the app's scale when there is none, and adds the pivot back so that the visible
 * box is what ends up in the middle. The functions keep no state between calls; the one lasting
 * thing made here is the press effect, which lives in a touch listener on its object. Sizes are
 * read at the moment of the call, so an object needs its content before it is centred, fitted or
 * given a middle pivot.
 */
#include "game/effect/DisplayObjectUtil.h"

#include <algorithm>

#include "platform/app/App.h"
#include "platform/core/Callback.h"
#include "platform/core/Num.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

// The space to centre in: the container, else the design stage.
double spaceWidth(const DisplayObject* container) {
    if (container) return container->width();
    App* app = App::current();
    // The stage size is divided by the app's scale to give design units; the 1e-9 floor keeps the
    // division finite at scale 0. With no app running the design width 1136 stands in.
    return app ? app->stage().stageWidth() / std::max(app->scale(), 1e-9) : 1136;
}

double spaceHeight(const DisplayObject* container) {
    if (container) return container->height();
    App* app = App::current();
    return app ? app->stage().stageHeight() / std::max(app->scale(), 1e-9) : 640;
}

// An object that shrinks while pressed; holds nothing but the link to its object.
class PressEffect : public Object {
public:
    // Held weakly because the object's own listener owns the effect: a strong pointer here would
    // close a ring and neither would be freed.
    explicit PressEffect(std::weak_ptr<DisplayObject> target) : target_(std::move(target)) {}
    void onTouch(Event& event) {
        auto target = target_.lock();
        auto* touch = event.as<TouchEvent>();
        if (!target || !touch) return;
        // Dividing by the present scale gives the unscaled size, so a second press that arrives
        // while the object is already at 0.9 yields the same pivot: 180 / 0.9 is 200 again.
        double w = target->width() / std::max(target->scaleX(), 1e-9);
        double h = target->height() / std::max(target->scaleY(), 1e-9);
        if (touch->getTouch(*target, TouchPhase::Began)) {
            target->setScale(0.9);
            // The negative pivot pushes the shrunken picture inwards. At 200 wide the pivot is
            // -10, drawn at 0.9 as a shift of 9, which leaves 9 free on the left and 11 on the
            // right of the old box.
            target->setPivot(-w * 0.05, -h * 0.05);
        } else if (touch->getTouch(*target, TouchPhase::Ended)) {
            // Release writes scale 1 and pivot 0 instead of remembered values, so the effect suits
            // objects that rest at those.
            target->setScale(1);
            target->setPivot(0, 0);
        }
    }

private:
    std::weak_ptr<DisplayObject> target_;
};

}  // namespace

void DisplayObjectUtil::top(DisplayObject& diplayObj) {
    if (auto parent = diplayObj.parent()) parent->setChildIndex(&diplayObj, parent->numChildren() - 1);
}

void DisplayObjectUtil::center(DisplayObject& obj, const DisplayObject* container) {
    centerX(obj, container);
    centerY(obj, container);
}

void DisplayObjectUtil::centerX(DisplayObject& obj, const DisplayObject* container) {
    int free = toInt(spaceWidth(container) - obj.width());
    // The position names where the pivot lands, so its scaled offset is added to the left edge. In
    // a space of 1136 an object 201 wide leaves 935, halved to 467; with pivot 50 at scale 2 the
    // position becomes 567.
    obj.setX((free >> 1) + obj.pivotX() * obj.scaleX());
}

void DisplayObjectUtil::centerY(DisplayObject& obj, const DisplayObject* container) {
    int free = toInt(spaceHeight(container) - obj.height());
    obj.setY((free >> 1) + obj.pivotY() * obj.scaleY());
}

void DisplayObjectUtil::fixSize(DisplayObject& obj, double width, double height) {
    // An object without content has no ratio to work out and keeps its scale.
    if (obj.width() <= 0 || obj.height() <= 0) return;
    // The smaller ratio decides, so both sides fit and the proportions stay. An unscaled 400 by
    // 100 object in a 200 by 80 box gets min(0.5, 0.8, 1), so 0.5, and shows as 200 by 50.
    double s = std::min({width / obj.width(), height / obj.height(), 1.0});
    obj.setScale(s);
}

void DisplayObjectUtil::removeFromParent(DisplayObject& child) {
    child.removeFromParent();
}

void DisplayObjectUtil::clearContainer(DisplayObjectContainer& container) {
    while (container.numChildren() > 0) container.removeChildAt(0);
}

void DisplayObjectUtil::setButtonEffectBydisplayObject(const std::shared_ptr<DisplayObject>& displayObject) {
    if (!displayObject) return;
    auto effect = std::make_shared<PressEffect>(displayObject);
    // The listener keeps the effect alive for as long as the object listens.
    displayObject->addEventListener(Event::kTouch,
                                    EventListener::bind(displayObject, [effect](Event& e) { effect->onTouch(e); }));
}

void DisplayObjectUtil::setPivotToCenter(DisplayObject& displayObject) {
    double sx = displayObject.scaleX(), sy = displayObject.scaleY();
    // The pivot is in the object's own unscaled units, so the size has to be read at scale 1. This
    // call changes both axes, hence the two saved values put back at the end.
    displayObject.setScale(1);
    int px = toInt(displayObject.width()) >> 1;
    int py = toInt(displayObject.height()) >> 1;
    double dx = px - static_cast<double>(toInt(displayObject.pivotX()));
    double dy = py - static_cast<double>(toInt(displayObject.pivotY()));
    displayObject.setPivot(px, py);
    // Moving the pivot alone would shift the picture the opposite way, so the position takes up
    // the difference. For a 101 by 40 object with pivot 0, the pivot becomes (50, 20) and the
    // position grows by the same amounts.
    displayObject.setPosition(displayObject.x() + dx, displayObject.y() + dy);
    displayObject.setScaleX(sx);
    displayObject.setScaleY(sy);
}

void DisplayObjectUtil::setTfCenterLeft(TextField& tf) {
    tf.setVAlign(VAlign::Center);
    tf.setHAlign(HAlign::Left);
}
void DisplayObjectUtil::setTfTopLeft(TextField& tf) {
    tf.setVAlign(VAlign::Top);
    tf.setHAlign(HAlign::Left);
}
void DisplayObjectUtil::setTfTopRight(TextField& tf) {
    tf.setVAlign(VAlign::Top);
    tf.setHAlign(HAlign::Right);
}
void DisplayObjectUtil::setTfButtomCenter(TextField& tf) {
    tf.setVAlign(VAlign::Bottom);
    tf.setHAlign(HAlign::Center);
}
void DisplayObjectUtil::setTfCenter(TextField& tf) {
    tf.setVAlign(VAlign::Center);
    tf.setHAlign(HAlign::Center);
}

bool DisplayObjectUtil::firstObjectCenterInSceondObject(const DisplayObject& currentObject,
                                                        const DisplayObject& target) {
    // Takes x and y as the top-left corner, which holds for a pivot of 0, and compares the two
    // positions directly, so both objects need the same parent coordinates.
    double cx = currentObject.x() + currentObject.width() / 2;
    double cy = currentObject.y() + currentObject.height() / 2;
    return cx >= target.x() && cx <= target.x() + target.width() && cy >= target.y() &&
           cy <= target.y() + target.height();
}

}  // namespace dugout
