// Placing, centring, fitting and aligning display objects and text fields, the way every screen does.
#pragma once

#include <memory>

namespace dugout {

class DisplayObject;
class DisplayObjectContainer;
class TextField;

class DisplayObjectUtil {
public:
    // To the top of its parent's children; nothing without a parent.
    static void top(DisplayObject& diplayObj);
    // Centred in the container, or on the stage without one (whole pixels, the pivot counted in).
    static void center(DisplayObject& obj, const DisplayObject* container = nullptr);
    static void centerX(DisplayObject& obj, const DisplayObject* container = nullptr);
    static void centerY(DisplayObject& obj, const DisplayObject* container = nullptr);
    // Shrinks to fit the box as it is shown now; never enlarges.
    static void fixSize(DisplayObject& obj, double width, double height);
    static void removeFromParent(DisplayObject& child);
    // Removes every child without disposing them.
    static void clearContainer(DisplayObjectContainer& container);
    // Any object shrinks towards its middle while pressed.
    static void setButtonEffectBydisplayObject(const std::shared_ptr<DisplayObject>& displayObject);
    // The pivot to the middle; an unscaled object stays where it is on screen.
    static void setPivotToCenter(DisplayObject& displayObject);
    static void setTfCenterLeft(TextField& tf);
    static void setTfTopLeft(TextField& tf);
    static void setTfTopRight(TextField& tf);
    static void setTfButtomCenter(TextField& tf);
    static void setTfCenter(TextField& tf);
    // Whether the first object's centre lies in the second's rectangle, edges included.
    static bool firstObjectCenterInSceondObject(const DisplayObject& currentObject, const DisplayObject& target);
};

}  // namespace dugout
