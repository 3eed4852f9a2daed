// The strip along a card's foot showing the equipment the player wears: one slot per piece, coloured by
// the piece's quality, with the icon of its kind.
#pragma once

#include <array>
#include <memory>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/display/Image.h"

namespace dugout {

class EquipmentPanel : public BaseSprint {
public:
    static constexpr int SLOTS = 4;
    // The slots stand at the right of the card's level line, below the name and clear of the level's
    // figures (the strip is laid 10 from the card's left, its foot 10 above the card's).
    static constexpr double SLOT_X = 132, SLOT_Y = 84, SLOT_SCALE = 0.8;

    static std::shared_ptr<EquipmentPanel> create();

    // Shows what that card wears; a fifth piece and beyond are not shown.
    void setTeamPlayer(const DataModules::TeamPlayer* card);
    // Looks the strip's and the slots' art up again, for screens that have reloaded the atlas.
    void changeTexture();

    struct Slot {
        std::shared_ptr<Sprite> holder;
        std::shared_ptr<Image> bg, icon;
    };
    const Slot& slot(int i) const { return slots_[static_cast<std::size_t>(i)]; }
    int shownSlots() const;

protected:
    void onDispose() override;

private:
    std::shared_ptr<Image> bg_;
    std::array<Slot, SLOTS> slots_;
};

}  // namespace dugout
