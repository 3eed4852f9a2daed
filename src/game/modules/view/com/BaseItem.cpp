/*
 * Shows one item as a picture with a count and an optional level label, and opens the item's tips
 * on a short tap. Filling an item stores a copy of its record, then sets level, picture and count
 * from it; clearing undoes this and keeps the child objects, so the same item can be filled again.
 * The touch listener is attached only while a record is held. The level label and its backing are
 * made and dropped together, so a null label means that there is no backing either.
 */
#include "game/modules/view/com/BaseItem.h"

#include <cstdlib>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/tips/TipsManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/display/Touch.h"

namespace dugout {

// The children are built in init(), not in a constructor: an item made without this call would
// have a null icon_ and count_, which the other methods use unchecked.
std::shared_ptr<BaseItem> BaseItem::create(bool touch) {
    auto item = std::make_shared<BaseItem>();
    item->touch_ = touch;
    item->init();
    return item;
}

void BaseItem::init() {
    icon_ = ImageL::getInstance("", 0.1, 0.9, 0.9, 0.1, true);
    icon_->setShownSize(ICON_SIZE, ICON_SIZE);
    addChild(icon_);
    count_ = UiFactory::creatTextField(this, 0, 80, 100, 25, "", 24, 0x000000, true, "right");
    count_->setVisible(false);
}

std::string BaseItem::iconName(const ItemData& vo, int exclusivePlayerId) {
    if (vo.category != ItemData::CATEGORY_EQUIP) return PictureName::prop(vo.equipmentId);
    return PictureName::equipment(vo.equipmentId, vo.type, vo.quality, exclusivePlayerId);
}

void BaseItem::showIcon(const std::string& name) {
    icon_->setVisible(true);
    icon_->updateTextureByUrl(PictureName::url(name));
}

void BaseItem::setItemData(const std::optional<ItemData>& vo, int exclusivePlayerId) {
    if (!vo) return clear();
    data_ = vo;
    if (level_) setLevel(LanguageBag::levelText(vo->grade));
    showIcon(iconName(*vo, exclusivePlayerId));
    setItemCount(vo->count);
    // listening_ keeps a refill without a clear() in between from adding the listener again.
    if (touch_ && !listening_) {
        listening_ = true;
        addEventListener(Event::kTouch, EventListener(this, &BaseItem::onTouchItem));
    }
}

void BaseItem::setItemCount(int count) {
    // Every count is shown as given: a count of 1 after 5 hides the old number.
    count_->setVisible(count > 1);
    count_->setText(count > 1 ? std::to_string(count) : std::string());
}

void BaseItem::showLevel(bool value, std::uint32_t color) {
    if (value) {
        if (!level_) {
            // The level stands on a dark backing of its own width: over a light picture white figures would
            // be lost.
            levelBacking_ = UiFactory::creatQuad(this, 0, 0, 1, 1, 0.72, 0x0B1730);
            levelBacking_->setTouchable(false);
            level_ = UiFactory::creatTextField(this, 20, 0, 120, 35, "", 32, color);
            setLevel(data_ ? LanguageBag::levelText(data_->grade) : "");
        }
        // The backing goes in before the label, so the figures are drawn over it.
        addChild(levelBacking_);
        addChild(level_);
    } else if (level_) {
        level_->removeFromParent(true);
        level_.reset();
        levelBacking_->removeFromParent(true);
        levelBacking_.reset();
    }
}

// Fits the backing to the drawn words, not to the label's box. The bounds are relative to the
// label, so its position is added: with the label at x 0 and words at x 3, 40 wide, the backing
// starts at -2 and is 50 wide. Empty text hides it, as the padding alone would leave a small
// patch.
void BaseItem::setLevel(const std::string& text) {
    if (!level_) return;
    level_->setText(text);
    const Rectangle words = level_->textBounds();
    levelBacking_->setVisible(!text.empty() && words.width > 0);
    constexpr double kPadX = 5, kPadY = 1;
    levelBacking_->setPosition(level_->x() + words.x - kPadX, level_->y() + words.y - kPadY);
    levelBacking_->setWidth(words.width + 2 * kPadX);
    levelBacking_->setHeight(words.height + 2 * kPadY);
}

void BaseItem::setLvTxtColor(std::uint32_t color) {
    if (level_) level_->setColor(color);
}

void BaseItem::setLevelTxtPosition(double xv, double yv) {
    if (!level_) return;
    level_->setPosition(xv, yv);
    // Setting the same text again moves the backing along with the label.
    setLevel(level_->text());
}

void BaseItem::clear() {
    if (level_) {
        level_->setPosition(0, 0);
        setLevel("");
    }
    count_->setVisible(false);
    icon_->setVisible(false);
    data_.reset();
    icon_->updateTextureByUrl("");
    if (listening_) {
        removeEventListener(Event::kTouch, EventListener(this, &BaseItem::onTouchItem));
        listening_ = false;
    }
}

void BaseItem::destroy() {
    removeFromParent();
    clear();
}

void BaseItem::onDispose() {
    removeFromParent();
    // Must run before the base class disposes, since it still uses the icon and the labels.
    clear();
    BaseSprint::onDispose();
}

void BaseItem::onTouchItem(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    const Touch* t = te->getTouch(*this);
    if (!t) return;
    int x = static_cast<int>(t->globalX / Core::scale);
    int y = static_cast<int>(t->globalY / Core::scale);
    std::int64_t elapsed = uiNowMs() - pressTime_;
    if (t->phase == TouchPhase::Began) {
        pressX_ = x;
        pressY_ = y;
        pressTime_ = uiNowMs();
        tap_ = true;
    } else if (t->phase == TouchPhase::Moved) {
        // Once cancelled, a tap stays cancelled even if the finger returns. From a press at x 100,
        // a move to 130 still counts and one to 131 does not.
        if (elapsed >= 500 || std::abs(x - pressX_) > 30 || std::abs(y - pressY_) > 30) tap_ = false;
    } else if (t->phase == TouchPhase::Ended) {
        if (tap_ && data_ && elapsed < 500) {
            Point corner = localToGlobal({0, 0});
            TipsManager::showBaseItemTips(*data_, corner);
        }
        tap_ = false;
    }
}

std::shared_ptr<RewardItem> RewardItem::create() {
    auto item = std::make_shared<RewardItem>();
    item->touch_ = false;
    item->init();
    return item;
}

// Sets no item record, so no listener is attached and no tips open.
void RewardItem::reward(const std::string& icon, int value) {
    showIcon(icon);
    // A reward of 1 after one of 5 must not go on showing 5.
    setItemCount(value);
}

}  // namespace dugout
