// The wear screen: one card with its four places and, below, the club's storage bag in pages of 12
// cells. A storage piece then a place wears it; a worn piece then a cell takes it off; a locked cell buys
// one more; the upgrade and making screens are one tap away.
#pragma once

#include <any>
#include <array>
#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/DataModules/UserEquipment.h"
#include "game/uiComponent/pageList/PageBaseItem.h"
#include "platform/data/Value.h"

namespace dugout {

class EquipGrid;
class ImageL;
class PageListSprint;
class PageSelecter;
class PosIcon;
class Quad;
class TextField;

// One worn place (type 0) or storage cell (type 1).
class EquipGridItem : public PageListBaseItem {
public:
    static constexpr int WORN = 0, STORED = 1;
    // The side of a place or cell.
    static constexpr double SIZE = 114;
    // A storage cell's element.
    struct Cell {
        int status = 1;
        std::shared_ptr<DataModules::TeamPlayer> teamPlayer;
        std::shared_ptr<UserEquipment> itemData;
    };

    explicit EquipGridItem(int type = STORED);
    void setData(const std::any& value) override;
    void clear() override;
    bool isSelected() const { return selected_; }
    // Selects only an unlocked slot that holds a piece; a locked storage cell offers one more cell instead.
    void setSelected(bool value);
    void setTips(const UserEquipment* piece);
    void hideTips();
    EquipGrid& grid() { return *grid_; }
    int type() const { return type_; }
    const std::shared_ptr<UserEquipment>& piece() const { return piece_; }
    void setPiece(std::shared_ptr<UserEquipment> piece) { piece_ = std::move(piece); }
    bool tipsShown() const;

protected:
    void onDispose() override;

private:
    int type_;
    bool selected_ = false;
    std::shared_ptr<EquipGrid> grid_;
    std::shared_ptr<Quad> mask_;
    std::shared_ptr<Sprite> tips_;
    std::shared_ptr<UserEquipment> piece_;
};

namespace equipChange {

class EquipRegion : public BaseSprint {
public:
    static constexpr double PITCH = 150;
    static std::shared_ptr<EquipRegion> create(Callback<EquipGridItem&> clickFun);
    // Spaces the four places PITCH apart, or closer where the row would be wider than `width`.
    void fitWidth(double width);
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card);
    void unSelectAll(const EquipGridItem* except = nullptr);
    EquipGridItem& place(int i) { return *places_[static_cast<std::size_t>(i)]; }

protected:
    void onDispose() override;

private:
    void redraw();
    void onUpdate(const EventPayload&);
    void onTouch(Event& event);
    std::array<std::shared_ptr<EquipGridItem>, 4> places_;
    std::shared_ptr<DataModules::TeamPlayer> card_;
    Callback<EquipGridItem&> click_;
    bool listening_ = false;
    double downX_ = 0, downY_ = 0;
};

}  // namespace equipChange

class EquipChangeView : public BaseView {
public:
    static constexpr int PAGE_COUNT = 12;
    static constexpr int NO_RETURN = -1;
    using Card = std::shared_ptr<DataModules::TeamPlayer>;

    // The card is kept by its id: a card sold or gone meanwhile leads to the player list instead.
    static inline int _teamPlayer = 0;
    static inline int _LastViewId = NO_RETURN;
    static void show(const Card& teamPlayer, int curViewId = NO_RETURN);
    // The wear screen for a card id; the player list when there is no such card.
    static void showById(int cardId, int curViewId = NO_RETURN);

    // The storage cells for a storage size and the bag's pieces (exclusive pieces first).
    static std::vector<EquipGridItem::Cell> cellsOf(int storageSize, std::vector<std::shared_ptr<UserEquipment>> bag,
                                                    const Card& card);

    EquipChangeView();
    void close() override;

    equipChange::EquipRegion& region() { return *region_; }
    PageListSprint& grid() { return *grid_; }
    const std::shared_ptr<UserEquipment>& chosenWorn() const { return chosenWorn_; }
    const std::shared_ptr<UserEquipment>& chosenStored() const { return chosenStored_; }
    TextField& strengthText() { return *strength_; }
    TextField& bonusText() { return *bonus_; }
    ImageL& portrait() { return *portrait_; }

    void onCell(DisplayObject& cell);
    void onPlace(EquipGridItem& place);

protected:
    void initView() override;

private:
    void redraw();
    void drawStrength();
    void drawGrid();
    void onEquip(const EventPayload&);
    void onTeamStat(const EventPayload&);
    void onPage();
    void onWorn(const Value&);
    void onBack(const Value&);
    void onUpgrade(const Value&);

    Card card_;
    std::shared_ptr<equipChange::EquipRegion> region_;
    std::shared_ptr<PageListSprint> grid_;
    std::shared_ptr<PageSelecter> dots_;
    std::shared_ptr<TextField> strength_, bonus_;
    std::shared_ptr<ImageL> portrait_;
    std::shared_ptr<UserEquipment> chosenWorn_, chosenStored_;
    std::shared_ptr<UserEquipment> pendingWear_;
    int page_ = 1;
};

}  // namespace dugout
