// Two sheets that stand in a player detail page's left column, beside his card: the equipment bag of one
// card, on which equipment is dragged onto the card, back into the bag or onto other equipment to merge it,
// and the sheet that names the four kinds of equipment and the attributes each one raises. The equipment
// rules are the equipment manager's; the bag only turns gestures into its calls.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/manager/EquipManager.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/display/Geometry.h"

namespace dugout {

class BaseItem;
class DelayedCall;
class EquipGrid;
class Image;
class Stage;
class TextField;
struct Touch;

class PlayerEquipPanel : public BaseSprint {
public:
    static constexpr std::string_view GET_EQUIP_GRIDE_Y = "GET_EQUIP_GRIDE_Y";
    static constexpr int PAGE_COUNT = 9;  // bag cells a page
    static constexpr double WIDTH = 304, HEIGHT = 477;
    static constexpr double BAG_PITCH = 95, BAG_TARGET = 95;                    // bag cells and the square a drop hits
    static constexpr double BODY_X = 325, BODY_PITCH = 116, BODY_TARGET = 110;  // over the page's slots
    static constexpr int BODY_COUNT = 4;

    // Built on page 1; it answers the page's slot positions from now on, and follows the bag and the
    // finger only while activated.
    static std::shared_ptr<PlayerEquipPanel> create();

    // The card whose equipment is handled; nothing is redrawn until the next refresh.
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card) { card_ = std::move(card); }
    const std::shared_ptr<DataModules::TeamPlayer>& teamPlayer() const { return card_; }
    // True follows the bag's changes and the finger; false lets go of both. Either way the panel redraws.
    void activat(bool value);
    void update(const EventPayload& = {});

    // The bag's pages: its cells over nine, rounded up, and one more when they fill whole pages.
    static int getMaxPage(int storageSize);
    int page() const { return page_; }
    void turnPage(int step);

    // Slot 0 to 3 lie over the card's body, 4 to 12 are the bag cells of the page on show.
    EquipGrid& slot(int index) { return *slots_[static_cast<std::size_t>(index)]; }
    // The slot whose drop square holds a point of the panel, or -1.
    int getTarget(Point local) const;
    TextField& pageText() { return *pageText_; }
    BaseItem& floating() { return *floating_; }
    bool dragging() const { return dragged_ != nullptr; }

protected:
    void onDispose() override;

private:
    void build();
    void onAnswer(const EventPayload& payload);
    void onMoveEquip(const EventPayload& payload);
    void onTouch(Event& event);
    void onStageTouch(Event& event);
    void listenStage(bool on);
    bool startDrag(const Touch& touch);
    void follow(const Touch& touch);
    void drop(Point local);
    void tap(Point local);
    EquipManager::Piece pieceAt(int index) const;
    EquipManager::Piece pieceOf(const BaseItem& item) const;

    std::shared_ptr<DataModules::TeamPlayer> card_;
    std::array<std::shared_ptr<EquipGrid>, 13> slots_;
    std::array<EquipManager::Piece, 13> pieces_;
    std::shared_ptr<BaseItem> floating_;
    EquipManager::Piece dragged_;
    std::shared_ptr<TextField> pageText_;
    std::shared_ptr<DelayedCall> ask_;
    Stage* stage_ = nullptr;
    Point start_;
    bool moved_ = false;
    bool active_ = false;
    int page_ = 1;
};

// The sheet of the four kinds of equipment, each with its pictogram and the attributes it raises.
class EquipGainTipsPanel : public BaseSprint {
public:
    static constexpr double ROW_PITCH = 92;
    static const std::array<int, 4> nameArr;
    static const std::array<int, 4> propertyArr;

    static std::shared_ptr<EquipGainTipsPanel> create();
    // The rows only keep the card; the sheet reads the same for everyone.
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card) { card_ = std::move(card); }
    void changeTexture() {}
    TextField& rowName(int n) { return *names_[static_cast<std::size_t>(n)]; }
    TextField& rowLine(int n) { return *lines_[static_cast<std::size_t>(n)]; }

private:
    std::shared_ptr<DataModules::TeamPlayer> card_;
    std::array<std::shared_ptr<TextField>, 4> names_, lines_;
};

}  // namespace dugout
