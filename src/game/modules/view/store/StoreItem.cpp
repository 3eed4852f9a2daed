/*
 * Builds the shop strip's cards out of plain display objects. A card is redrawn from nothing on
 * each update: the old children go, then background, picture and texts are laid down, and the
 * price row is centred last because it depends on measured text widths. A prop at full price takes
 * a short path with one figure; a discounted one shows two, with a bar across the first. The empty
 * card is a separate type, so the strip's tap handler, registered for StoreItem, does not cover
 * it.
 */
#include "game/modules/view/store/StoreItem.h"

#include <string>

#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr TextId kComingSoon{50010102};
constexpr double kPictureY = 18, kNameY = 262, kSummaryY = 306, kPriceY = 396;
}  // namespace

std::shared_ptr<StoreItem> StoreItem::create() {
    return std::make_shared<StoreItem>();
}

void StoreItem::update(const std::shared_ptr<Prop>& prop) {
    // Clearing comes before the null check, so a null prop leaves a blank card.
    removeChildren(0, -1, true);
    prop_ = prop;
    if (!prop) return;
    setName("storeItem" + std::to_string(prop->equipmentId));
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("storeItemBg"), true, kWidth, kHeight);
    UiFactory::creatImage(this, (kWidth - 240) / 2, kPictureY,
                          UiFactory::texture("storeItem" + std::to_string(prop->equipmentId)), false, 240, 240);
    name_ = UiFactory::creatTextField(this, 10, kNameY, kWidth - 20, 40, prop->name, 32, 0xFFFFFF, true, "center");
    summary_ =
        UiFactory::creatTextField(this, 22, kSummaryY, kWidth - 44, 76, prop->summary, 26, 0xB8CCEE, false, "center");
    summary_->setWordWrap(true);

    // The coupon icon at 60 %, then the price: one figure, or the list price struck through and the
    // discounted one after it.
    const double iconSize = 60 * 0.6;
    // Figures are created at x 0 and moved later, since their width is known only once the text is
    // set.
    auto price = [this](double x, const std::string& text, std::uint32_t color) {
        return UiFactory::creatTextField(this, x, kPriceY - 2, 120, 40, text, 30, color, true);
    };
    // The discount is the percentage still paid, so 100 means full price.
    const bool discounted = prop->discount != 100;
    if (!discounted) {
        auto one = price(0, std::to_string(prop->price), 0xFFE27A);
        const double w = iconSize + 8 + one->textWidth();
        const double left = (kWidth - w) / 2;
        UiFactory::creatImage(this, left, kPriceY, UiFactory::texture("mainmoneyicon"), false, iconSize, iconSize);
        one->setX(left + iconSize + 8);
        price_ = one;
        // Drops the field of an earlier discounted prop, which listPriceText() would otherwise
        // still return.
        listPrice_.reset();
        return;
    }
    listPrice_ = price(0, std::to_string(prop->price), 0x9FB3D6);
    listPrice_->setUnderline(true);
    price_ = price(0, std::to_string(StoreManager::cardPrice(*prop)), 0xFFE27A);
    const double listW = listPrice_->textWidth(), nowW = price_->textWidth();
    // With figures 40 and 30 wide the row is 36 + 8 + 40 + 16 + 30 = 130, so it starts at 85 and
    // ends at 215.
    const double w = iconSize + 8 + listW + 16 + nowW;
    const double left = (kWidth - w) / 2;
    UiFactory::creatImage(this, left, kPriceY, UiFactory::texture("mainmoneyicon"), false, iconSize, iconSize);
    listPrice_->setX(left + iconSize + 8);
    // The bar overhangs the list price by 4 px on both sides and is centred on the icon's middle.
    UiFactory::creatImage(this, left + iconSize + 4, kPriceY + iconSize / 2 - 2, UiFactory::texture("discountIcon"),
                          false, listW + 8, 4);
    price_->setX(left + iconSize + 8 + listW + 16);
}

std::shared_ptr<NullItem> NullItem::create() {
    auto item = std::make_shared<NullItem>();
    item->setName("storeNull");
    UiFactory::creatImage(item.get(), 0, 0, UiFactory::texture("storeNull"), false, StoreItem::kWidth,
                          StoreItem::kHeight);
    UiFactory::creatTextField(item.get(), 0, StoreItem::kHeight / 2 - 20, StoreItem::kWidth, 40,
                              LanguageBag::getWords(kComingSoon), 30, 0x8FA6CC, true, "center");
    return item;
}

}  // namespace dugout
