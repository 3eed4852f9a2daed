/*
 * Makes one offer button, draws its face and passes clicks on to the screen. create() constructs
 * the item, runs init(), sets the click handler, draws with build() and lastly enables or disables
 * the button by the club's flags. followProperty() repeats only that last step when the flags
 * change. The texts share one right-aligned, slanted column.
 */
#include "game/modules/view/charge/IosRechargeItem.h"

#include <string>

#include "game/uiComponent/UiFactory.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {

constexpr double kSlant = 0.2;
constexpr double kTextLeft = 112, kTextWidth = 156;

std::shared_ptr<TextField> slanted(Sprite& parent, double y, double height, const std::string& text, float size,
                                   std::uint32_t color, bool bold) {
    auto field = UiFactory::creatTextField(&parent, kTextLeft, y, kTextWidth, height, text, size, color, bold, "right");
    field->setAutoScale(true);
    field->setSkewX(kSlant);  // leaning forward: the top of each line stands further right
    return field;
}

}  // namespace

IosRechargeItem::IosRechargeItem(IosRechargeData data, std::shared_ptr<Texture> background)
    : ButtonL(std::move(background)), recahergeData(std::move(data)) {}

std::shared_ptr<IosRechargeItem> IosRechargeItem::create(const IosRechargeData& data, int property, Pick pick) {
    auto item =
        std::make_shared<IosRechargeItem>(data, UiFactory::texture(data.onceOnly() ? "iositembg1" : "iositembg"));
    item->init();
    item->pick_ = std::move(pick);
    // The item stores this handler itself, so the handler holds it weakly; a shared pointer would
    // make a cycle that never frees the item.
    std::weak_ptr<IosRechargeItem> self = item;
    item->clickFun = Click::bind(item, [self](const Value&) {
        auto me = self.lock();
        if (me && me->pick_) me->pick_(*me);
    });
    item->build();
    item->setEnabled(!data.bought(property));
    return item;
}

// Each bound belongs to the lower tier: 50 gives 1 and 51 gives 2, 1000 gives 5 and 1001 gives 6.
int IosRechargeItem::tier(int chargeCount) {
    if (chargeCount > 1000) return 6;
    if (chargeCount > 300) return 5;
    if (chargeCount > 150) return 4;
    if (chargeCount > 80) return 3;
    if (chargeCount > 50) return 2;
    return 1;
}

void IosRechargeItem::followProperty(int property) {
    if (recahergeData.onceOnly()) setEnabled(!recahergeData.bought(property));
}

void IosRechargeItem::build() {
    Sprite& face = contents();
    const auto& d = recahergeData;
    UiFactory::creatImage(&face, 10, 34, UiFactory::texture("iospayicon_" + std::to_string(tier(d.chargeCount))));
    // A once-only offer starts 10 higher, so that its third line, from 76 to 102, ends above the
    // price at 112.
    double y = d.onceOnly() ? 14 : 24;
    slanted(face, y, 34, "购买" + std::to_string(d.displayFk) + "点券", 24, 0xFFFFFF, true);
    slanted(face, y + 34, 28, "另赠送" + std::to_string(d.fk - d.displayFk) + "点券", 20, 0xFFD34D, false);
    if (d.onceOnly()) slanted(face, y + 62, 26, "(限购1次)", 18, 0xFFB0A0, false);
    slanted(face, 112, 44, "¥ " + std::to_string(d.chargeCount), 32, 0xFFF4B0, true);
}

}  // namespace dugout
