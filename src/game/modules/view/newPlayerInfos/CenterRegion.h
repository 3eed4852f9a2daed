// The middle of a player detail page: the shooting-skill bar (a goalkeeper's plate in its place), the four
// equipment slots and the salary line. The equipment slots also tell the equipment panel where they stand.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class EquipGrid;
class Scale3ButtonL;

// Holds one card and shows its shooting-skill level. It reloads that card by id whenever the
// player manager reports a change, so the level follows an upgrade made elsewhere.
class PlayerSkillBar : public BaseSprint {
public:
    // Use this instead of the constructor: it fills the child pointers that the accessors
    // dereference and registers the update handler.
    static std::shared_ptr<PlayerSkillBar> create();
    void setTeamplayer(std::shared_ptr<DataModules::TeamPlayer> card);
    void reflesh();
    void onUpgrade(int);
    TextField& levelText() { return *level_; }
    TextField& maxText() { return *max_; }
    Scale3ButtonL& button() { return *button_; }

protected:
    void onDispose() override;

private:
    void onPlayer(const EventPayload&);
    std::shared_ptr<DataModules::TeamPlayer> card_;
    std::shared_ptr<TextField> level_, max_;
    std::shared_ptr<Scale3ButtonL> button_;
};

// Pieces fill the slots from the left in the order the equipment manager lists them.
class EquipCenterRegion : public BaseSprint {
public:
    static constexpr std::string_view RETURN__EQUIP_GRIDE_Y = "RETURN__EQUIP_GRIDE_Y";
    // The question carries a card id under "id"; the answer, RETURN__EQUIP_GRIDE_Y, carries the
    // same id and a "globalPoint" with x and y.
    static constexpr std::string_view GET_EQUIP_GRIDE_Y = "GET_EQUIP_GRIDE_Y";
    static constexpr std::string_view MOVEEQUIP = "EquipCenterRegion_move_equip";
    static constexpr double PITCH = 116;

    static std::shared_ptr<EquipCenterRegion> create();
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card);
    // Takes 0 to 3 and does not check it.
    EquipGrid& grid(int i) { return *grids_[static_cast<std::size_t>(i)]; }
    // Opens the equipment change for an empty slot; ignored without a card, for an index outside
    // the row, or when the slot holds a piece.
    void onGridTap(int index);

protected:
    void onDispose() override;

private:
    void refresh(const EventPayload& = {});
    void onQuery(const EventPayload& payload);
    void onGridTouch(Event& event);
    std::shared_ptr<DataModules::TeamPlayer> card_;
    std::array<std::shared_ptr<EquipGrid>, 4> grids_;
    // Where the current touch began, in unscaled units, kept to tell a tap from a swipe.
    double downX_ = 0, downY_ = 0;
};

class PriceRegion : public BaseSprint {
public:
    static std::shared_ptr<PriceRegion> create();
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card);
    TextField& salary() { return *salary_; }

private:
    std::shared_ptr<TextField> salary_;
};

class CenterRegion : public BaseSprint {
public:
    // Size of the clip window; a part reaching past it is cut off.
    static constexpr double W = 510, H = 260;
    static std::shared_ptr<CenterRegion> create();
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card);
    void reflesh();
    PlayerSkillBar& skillBar() { return *skill_; }
    Image& keeperPlate() { return *keeper_; }
    EquipCenterRegion& equipment() { return *equip_; }
    PriceRegion& price() { return *price_; }

private:
    std::shared_ptr<DataModules::TeamPlayer> card_;
    std::shared_ptr<PlayerSkillBar> skill_;
    std::shared_ptr<Image> keeper_;
    std::shared_ptr<EquipCenterRegion> equip_;
    std::shared_ptr<PriceRegion> price_;
};

}  // namespace dugout
