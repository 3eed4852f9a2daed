// The parts that every career screen shares: the stamina display under the team bar, the main-face and
// back buttons of the bottom bar, and the label-and-value pairs of the headers.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Callback.h"
#include "platform/data/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace dugout {

class ButtonL;

struct StaminaTexts {
    std::shared_ptr<TextField> power, max, time;
};

class CareerFrame {
public:
    // The stamina icon on its plate at (x, y), with the current, maximum and countdown texts; bound to
    // the career's one stamina display.
    static StaminaTexts addStamina(DisplayObjectContainer& parent, double x, double y);
    // Unbinds the display when these texts hold it; a successor's binding stays.
    static void releaseStamina(const StaminaTexts& texts);
    // The main-face button (id 100) and the back button (id backId) at the bottom left.
    static void addBottomButtons(DisplayObjectContainer& parent, int backId, const Callback<const Value&>& click);
    // A small label and a value beside it; the value text is returned.
    static std::shared_ptr<TextField> addPair(DisplayObjectContainer& parent, double x, double y,
                                              const std::string& label, double labelWidth = 90,
                                              double valueWidth = 110);
    // Where a club's crest ("t_" + logo id) and a footballer's portrait are read from.
    static std::string crestUrl(int logoId);
    static std::string portraitUrl(int logoId);
    // The dim backdrop of a modal dialog, taking every touch.
    static void addShade(DisplayObjectContainer& parent, double alpha = 0.6);
};

}  // namespace dugout
