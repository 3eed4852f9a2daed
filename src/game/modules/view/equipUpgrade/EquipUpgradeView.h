// The upgrade screen: one owned piece, fed with up to five storage pieces, with a preview of the values
// it reaches. The server decides; the screen rebuilds when the piece's own update arrives.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/DataModules/UserEquipment.h"
#include "game/uiComponent/pageList/PageBaseItem.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class EquipGrid;
class Image;
class PageListSprint;
class TextField;

class EquipUpgradeItem : public PageListBaseItem {
public:
    struct Record {
        int status = 1;  // 1 open, 3 locked
        bool selected = false;
        std::shared_ptr<UserEquipment> equipment;
        std::shared_ptr<UserEquipment> itemData;
    };
    EquipUpgradeItem();
    void setData(const std::any& value) override;
    void clear() override;
    bool isSelected() const;
    void setSelected(bool value);
    EquipGrid& grid() { return *grid_; }
    Record* record() { return record_.get(); }

private:
    std::shared_ptr<EquipGrid> grid_;
    std::shared_ptr<Image> frame_;
    std::shared_ptr<Record> record_;
};

// The footballer's card of an exclusive piece, with the strength the piece brings him.
class EquipUpPlayerCard : public BaseSprint {
public:
    static std::shared_ptr<EquipUpPlayerCard> create(const UserEquipment& piece);
    int base() const { return base_; }
    int bonus() const { return bonus_; }

private:
    void onTap(const Value&);
    std::shared_ptr<DataModules::TeamPlayer> card_;
    int base_ = 0, bonus_ = 0;
};

class EquipUpgradeView : public BaseView {
public:
    static constexpr int MAX_MATERIALS = 5;
    static constexpr int MAX_GRADE = 9;
    static constexpr int GUIDE_GROUP = 21;
    static inline std::shared_ptr<UserEquipment> equipment;
    static inline std::shared_ptr<DataModules::TeamPlayer> teamPlayer;
    static void show(std::shared_ptr<UserEquipment> piece, std::shared_ptr<DataModules::TeamPlayer> player);

    // The cells of the grid for a storage size and the candidates.
    static std::vector<std::shared_ptr<EquipUpgradeItem::Record>> cellsOf(
        int storageSize, const std::vector<std::shared_ptr<UserEquipment>>& candidates,
        const std::shared_ptr<UserEquipment>& piece);
    // The owned count shown beside the piece, the piece itself included.
    static int ownedCount(const UserEquipment& piece);
    // The picture of the piece being raised; empty when the catalogue has none.
    static std::string pieceIcon(const UserEquipment& piece);

    EquipUpgradeView();
    void close() override;

    int getEquipLevelUpExp() const;
    std::shared_ptr<Equipment> getNextGradeEquip(const UserEquipment& piece) const;
    std::shared_ptr<Equipment> getUpgradeEquip(const UserEquipment& piece, int exp) const;

    PageListSprint& grid() { return *grid_; }
    const std::vector<std::vector<std::string>>& previewLines() const { return previewTexts_; }
    const std::vector<int>& sentIds() const { return sent_; }
    bool buttonFree() const { return free_; }
    int builds() const { return builds_; }
    void onCell(DisplayObject& cell);
    void onUpgrade(const Value&);

protected:
    void initView() override;

private:
    void build();
    void preview();
    int selectedCount() const;
    void onEquip(const EventPayload& payload);
    void onError(const Value&);
    void onBack(const Value&);

    std::shared_ptr<Sprite> body_;
    std::shared_ptr<Sprite> lines_;
    std::shared_ptr<PageListSprint> grid_;
    std::vector<std::shared_ptr<EquipUpgradeItem::Record>> records_;
    std::vector<std::vector<std::string>> previewTexts_;
    std::vector<int> sent_;
    bool free_ = true;
    bool listening_ = false;
    int builds_ = 0;
};

}  // namespace dugout
