// The places inside the standard dialog (UiFactory::creatNewViewBg1) that its dialogs share: the title, written
// as the message box writes its own, and the row of buttons at the foot of the well.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Callback.h"

namespace dugout {

class DisplayObject;
class DisplayObjectContainer;
class Scale3ButtonL;
class TextField;

namespace dialog {

// The title strip's box and the well's, in the dialog's own space.
inline constexpr double kTitleStripX = 34, kTitleStripY = 34, kTitleStripH = 60, kWellX = 39, kWellY = 94;
// The well ends this far above the panel's foot and this far in from its right side.
inline constexpr double kWellFoot = 36, kWellRight = 35;

// The title, black and bold at the left of the title strip, shrunk to fit before the close button's corner.
// `width` is the panel's; `indent` is room kept before it for a picture at the strip's left end.
std::shared_ptr<TextField> title(DisplayObjectContainer& panel, double width, const std::string& text, float size = 32,
                                 double indent = 0);
// Where a picture `size` square stands at the strip's left end, before an indented title.
inline constexpr double kTitleIconX = kTitleStripX + 10;
inline double titleIconY(double size) {
    return kTitleStripY + (kTitleStripH - size) / 2;
}
// A pale band of `rgb` at `alpha` laid in the well, its corners rounded as the well's are.
std::shared_ptr<DisplayObject> band(DisplayObjectContainer& panel, double x, double y, double width, double height,
                                    std::uint32_t rgb, double alpha);
// The top of a row of buttons `buttonHeight` high at the foot of the well, clear of its rim; `height` is the
// panel's.
double buttonY(double height, double buttonHeight = 72);
// The button that closes a dialog without acting, as the message box draws its own: the pale deep face with
// a dark label, text 100355 unless another is given, the picture's own height unless another is. Every dialog's cancel
// looks the same.
std::shared_ptr<Scale3ButtonL> cancelButton(DisplayObjectContainer& panel, double x, double y, double width,
                                            Callback<int> click, const std::string& label = {}, int id = -1,
                                            float size = 32, double height = -1);

}  // namespace dialog
}  // namespace dugout
