/*
 * Builds a fixed strip of four hidden slots and reveals as many as the card has pieces, up to that
 * limit. Every update first passes through changeTexture, which restores default art and hides the
 * slots, so nothing from the previous card remains.
 */
#include "game/uiComponent/newPlayerPanel/EquipmentPanel.h"

#include "game/core/GameManager.h"
#include "game/manager/EquipManager.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

std::shared_ptr<EquipmentPanel> EquipmentPanel::create() {
    auto p = std::make_shared<EquipmentPanel>();
    p->bg_ = UiFactory::creatImage(p.get(), 0, 0, UiFactory::texture("equips_Bg"));
    for (int i = 0; i < SLOTS; ++i) {
        auto& s = p->slots_[static_cast<std::size_t>(i)];
        s.holder = std::make_shared<Sprite>();
        s.bg = UiFactory::creatImage(s.holder.get(), 0, 0, UiFactory::texture("equipBg_3"));
        s.icon = UiFactory::creatImage(s.holder.get(), 0, 0, UiFactory::texture("equip_1_icon"));
        s.holder->setScale(SLOT_SCALE);
        s.holder->setPosition(SLOT_X + i * (s.bg->width() * SLOT_SCALE + 1), SLOT_Y);
        s.holder->setVisible(false);
        p->addChild(s.holder);
    }
    // A slot's picture lies below both a holder and this panel, too deep for the parent and
    // grandparent search that NBList uses to find a tapped card.
    p->setTouchable(false);
    return p;
}

void EquipmentPanel::changeTexture() {
    // A failed lookup keeps the picture already shown.
    if (auto t = UiFactory::texture("equips_Bg")) bg_->setTexture(t);
    for (auto& s : slots_) {
        if (auto t = UiFactory::texture("equipBg_3")) s.bg->setTexture(t);
        if (auto t = UiFactory::texture("equip_1_icon")) s.icon->setTexture(t);
        s.holder->setVisible(false);
    }
}

void EquipmentPanel::setTeamPlayer(const DataModules::TeamPlayer* card) {
    // Runs before the checks, so a null card or an absent equipManager leaves the strip empty.
    changeTexture();
    if (!card || !gm.equipManager) return;
    const auto& worn = gm.equipManager->getPlayerEquipsById(card->id);
    for (std::size_t i = 0; i < worn.size() && i < slots_.size(); ++i) {
        auto& s = slots_[i];
        // Quality 4 and type 2 select equipBg_4 and equip_2_icon; if either is not found, the
        // default just set stays.
        if (auto t = UiFactory::texture("equipBg_" + std::to_string(worn[i]->quality))) s.bg->setTexture(t);
        if (auto t = UiFactory::texture("equip_" + std::to_string(worn[i]->type) + "_icon")) s.icon->setTexture(t);
        s.holder->setVisible(true);
    }
}

int EquipmentPanel::shownSlots() const {
    int n = 0;
    for (auto& s : slots_) n += s.holder->visible() ? 1 : 0;
    return n;
}

void EquipmentPanel::onDispose() {
    for (auto& s : slots_) {
        // Holders are made in create, so a panel constructed without it has none.
        if (!s.holder) continue;
        s.holder->setVisible(false);
        s.holder->removeFromParent(true);
    }
    BaseSprint::onDispose();
}

}  // namespace dugout
