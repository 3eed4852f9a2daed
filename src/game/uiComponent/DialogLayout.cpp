#include "game/uiComponent/DialogLayout.h"

#include "game/uiComponent/UiFactory.h"
#include "platform/text/TextField.h"

namespace dugout::dialog {

std::shared_ptr<TextField> title(DisplayObjectContainer& panel, double w, const std::string& text, float size) {
    // From the message box's place, 22 in from the strip's left end, to the close button's corner.
    constexpr double kInset = 22, kCloseCorner = 96;
    auto field =
        UiFactory::creatTextField(&panel, kTitleStripX + kInset, kTitleStripY, w - kTitleStripX - kInset - kCloseCorner,
                                  kTitleStripH, text, size, 0x000000, true);
    field->setAutoScale(true);
    field->setName("dialogTitle");
    return field;
}

double buttonY(double h, double buttonHeight) {
    // A margin of 14 above the well's rim, which lies kWellFoot above the panel's foot.
    return h - kWellFoot - 14 - buttonHeight;
}

}  // namespace dugout::dialog
