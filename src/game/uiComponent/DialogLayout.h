// The places inside the standard dialog (UiFactory::creatNewViewBg1) that its dialogs share: the title, written
// as the message box writes its own, and the row of buttons at the foot of the well.
#pragma once

#include <memory>
#include <string>

namespace dugout {

class DisplayObjectContainer;
class TextField;

namespace dialog {

// The title strip's box and the well's, in the dialog's own space.
inline constexpr double kTitleStripX = 34, kTitleStripY = 34, kTitleStripH = 60, kWellX = 39, kWellY = 94;
// The well ends this far above the panel's foot.
inline constexpr double kWellFoot = 36;

// The title, black and bold at the left of the title strip, shrunk to fit before the close button's corner.
// `width` is the panel's.
std::shared_ptr<TextField> title(DisplayObjectContainer& panel, double width, const std::string& text, float size = 32);
// The top of a row of buttons `buttonHeight` high at the foot of the well, clear of its rim; `height` is the
// panel's.
double buttonY(double height, double buttonHeight = 72);

}  // namespace dialog
}  // namespace dugout
