#include "game/modules/view/com/EquipGrid.h"

#include "game/gameConfigData/PlayerCofObj.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace dugout {
namespace {
constexpr double kCell = 114, kPlateH = 25, kPlateInset = 4;
constexpr const char* kExclusive = "专属";
}  // namespace

std::shared_ptr<EquipGrid> EquipGrid::create(std::shared_ptr<Texture> bg, double scale,
                                             const std::string& lockIconStr) {
    auto g = std::make_shared<EquipGrid>();
    auto* p = g.get();
    p->lockName_ = lockIconStr;
    // The background takes touches: an empty or locked slot, which shows no icon of its own, is still
    // a place that a player taps.
    if (bg) p->bg_ = UiFactory::creatImage(p, 0, 0, bg, true);
    p->item_ = BaseItem::create();
    p->item_->setPosition(10, 10);
    p->item_->setScale(scale);
    p->item_->showLevel(true, 0xFFFFFF);
    p->addChild(p->item_);
    p->lock_ = UiFactory::creatImage(p, 0, 0, UiFactory::texture(lockIconStr));
    // The mask and the plate cover the slot's own background, small or large, not a fixed square that a
    // small slot's neighbours would cut; the plate stands inside the background's rounded foot and over the
    // mask, so that its name reads on a piece that the mask marks as another player's.
    const double cellW = p->bg_ ? p->bg_->width() : kCell, cellH = p->bg_ ? p->bg_->height() : kCell;
    p->red_ = UiFactory::creatQuad(p, 0, 0, cellW, cellH, 0.5, 0xFF0000);
    p->red_->setVisible(false);
    const double plateY = cellH - kPlateH - kPlateInset, plateW = cellW - 2 * kPlateInset;
    p->plate_ = UiFactory::creatQuad(p, kPlateInset, plateY, plateW, kPlateH, 0.6, 0x000000);
    p->plateText_ =
        UiFactory::creatTextField(p, kPlateInset + 2, plateY, plateW - 4, kPlateH, "", 22, 0xFFFFFF, false, "center");
    p->plateText_->setAutoScale(true);
    p->plate_->setVisible(false);
    p->plateText_->setVisible(false);
    p->width_ = std::max(p->bg_ ? p->bg_->width() : 0.0, p->item_->x() + p->item_->width());
    p->placeLock();
    return g;
}

void EquipGrid::changBg(const std::shared_ptr<Texture>& t) {
    if (bg_ && t) bg_->setTexture(t);
}

void EquipGrid::placeLock() {
    double h = height();
    lock_->setPosition(static_cast<int>((width_ - lock_->width()) / 2) - 10,
                       static_cast<int>((h - lock_->height()) / 2));
}

void EquipGrid::setItemData(const std::optional<Equipment>& vo) {
    if (!vo) return clear();
    data_ = vo;
    item_->setItemData(*vo, vo->exclusivePlayerId);
    item_->setLevelTxtPosition(0, -10);
    // An exclusive piece names its player; a player the catalogue lacks leaves the plate out.
    auto player = vo->exclusivePlayerId != 0 ? PlayerCofObj::get(vo->exclusivePlayerId) : nullptr;
    bool plate = player != nullptr;
    if (plate) setPlate(player->name);
    plate_->setVisible(plate);
    plateText_->setVisible(plate);
}

void EquipGrid::setPlate(const std::string& name) {
    // A name too long for the plate gives up its end, never the word that says what the plate means.
    plateText_->setText(name + kExclusive);
    std::u32string chars = utf8::decode(name);
    while (plateText_->layout().ellipsized() && chars.size() > 1) {
        chars.pop_back();
        plateText_->setText(utf8::encode(chars) + "…" + kExclusive);
    }
}

void EquipGrid::setStatus(int s) {
    status_ = s;
    if (s == OPEN) {
        lock_->setVisible(false);
        return;
    }
    lock_->setVisible(true);
    if (s != EMPTY && s != LOCKED) return;
    auto tex = UiFactory::texture(s == EMPTY ? "haveNoEquipIcon" : lockName_);
    if (!tex) return;
    lock_->setTexture(tex);
    lock_->readjustSize();
    lock_->setAlpha(1);
    if (s == LOCKED) lock_->setScale(lockName_ == "lockIcon" ? 0.5 : 1);
    placeLock();
}

void EquipGrid::clear() {
    item_->clear();
    hideRed();
    plate_->setVisible(false);
    plateText_->setVisible(false);
    data_.reset();
}

void EquipGrid::onDispose() {
    Juggler::main().removeTweens(lock_.get());
    clear();
    removeChildren(0, -1, true);
    BaseSprint::onDispose();
}

}  // namespace dugout
