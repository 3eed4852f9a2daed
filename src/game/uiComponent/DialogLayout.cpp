#include "game/uiComponent/DialogLayout.h"

#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/text/TextField.h"

namespace dugout::dialog {

std::shared_ptr<TextField> title(DisplayObjectContainer& panel, double w, const std::string& text, float size,
                                 double indent) {
    // From the message box's place, 22 in from the strip's left end, to the close button's corner.
    constexpr double kInset = 22, kCloseCorner = 96;
    const double x = kTitleStripX + kInset + indent;
    auto field = UiFactory::creatTextField(&panel, x, kTitleStripY, w - x - kCloseCorner, kTitleStripH, text, size,
                                           0x000000, true);
    field->setAutoScale(true);
    field->setName("dialogTitle");
    return field;
}

std::shared_ptr<DisplayObject> band(DisplayObjectContainer& panel, double x, double y, double w, double h,
                                    std::uint32_t rgb, double alpha) {
    auto t = UiFactory::texture("dialogBand");
    if (!t) return UiFactory::creatQuad(&panel, x, y, w, h, alpha, rgb);
    constexpr double kCorner = 12;
    auto shape = UiFactory::creatScale9Image(t, kCorner, kCorner, t->width() - 2 * kCorner, t->height() - 2 * kCorner);
    shape->setSize(w, h);
    shape->setPosition(x, y);
    shape->setColor(rgb);
    shape->setAlpha(alpha);
    shape->setTouchable(false);
    panel.addChild(shape);
    return shape;
}

double buttonY(double h, double buttonHeight) {
    // A margin of 14 above the well's rim, which lies kWellFoot above the panel's foot.
    return h - kWellFoot - 14 - buttonHeight;
}

std::shared_ptr<Scale3ButtonL> cancelButton(DisplayObjectContainer& panel, double x, double y, double width,
                                            Callback<int> click, const std::string& label, int id, float size,
                                            double height) {
    constexpr TextId kCancel{100355};
    constexpr std::uint32_t kLabel = 0x1B2F52;
    constexpr double kPictureHeight = 72;
    // The label's lift scales with a button drawn lower than its picture, as the lip does.
    const double lift = height > 0 ? UiFactory::kDeepLabelLift * height / kPictureHeight : UiFactory::kDeepLabelLift;
    auto button = UiFactory::creatScale3Button(&panel, x, y, "buttonImg1", std::move(click), width,
                                               label.empty() ? LanguageBag::getWords(kCancel) : label, id, kLabel, lift,
                                               size, height);
    return button;
}

}  // namespace dugout::dialog
