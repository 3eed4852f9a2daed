// The equipment handbook: the exclusive equipment of every footballer who has some, and the general
// kinds the club owns, five a page, narrowed by slot type. An entry opens its owned pieces with one tile
// that leads to synthesis or making; a piece opens its upgrade.
#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/view/equip/EquipRules.h"
#include "game/uiComponent/pageList/PageBaseItem.h"

namespace dugout {

class ButtonL;
class Image;
class ImageL;
class PageListSprint;
class PageSelecter;
class Quad;
class TextField;

// The action tile at the end of a detail list.
struct EquipTile {
    int tabId = 4;  // 3 synthesis, 4 making
    int exclusivePlayerId = 0;
    int equipId = 0;
};

class EquipHandbookItem : public PageListBaseItem {
public:
    static constexpr double WIDTH = 180, HEIGHT = 230;
    EquipHandbookItem();
    void setData(const std::any& value) override;
    int num = 0;
    std::vector<std::any> list;
    std::string des;
    ImageL& icon() { return *icon_; }
    ImageL& portrait() { return *portrait_; }
    TextField& countText() { return *count_; }
    // The pictures of an entry's piece: an exclusive one by its footballer, a general one by slot type and
    // quality; empty when the catalogue has none.
    static std::string exclusiveIcon(int footballer, int type);
    static std::string generalIcon(int type, int quality);

protected:
    std::shared_ptr<Image> bg_;
    std::shared_ptr<ImageL> icon_, portrait_;
    std::shared_ptr<TextField> name_, count_, slot_, level_;
    std::shared_ptr<Image> badge_;
    void drawExclusive(int footballer, int type, int count);
    void drawGeneral(int type, int quality, int count);
    void reset();
};

class EquipItem : public EquipHandbookItem {
public:
    void setData(const std::any& value) override;
    int tabType = 0;
    int exclusivePlayerId = 0;
    int equipId = 0;
    std::shared_ptr<UserEquipment> useEquip;
};

// The slot-type filter: a box that opens a list of five options.
class EquipSelect : public BaseSprint {
public:
    static std::shared_ptr<EquipSelect> create();
    int index = 0;
    int openStatu = 0;
    std::function<void(int)> clickFunction;
    std::function<void()> closeQFun;
    void toggle();
    void pick(int option);

private:
    void onBox(Event& event);
    void onOption(Event& event);
    std::shared_ptr<TextField> text_;
    std::shared_ptr<Image> arrow_;
    std::shared_ptr<Sprite> options_;
};

class EquipHandbookView : public BaseView {
public:
    static constexpr int PAGE_COUNT = 5;
    static constexpr int GUIDE_GROUP = 24;
    static std::string slotName(int type);

    EquipHandbookView();
    void close() override;

    // A general kind's entry and a footballer's exclusive entry, from the club's pieces as they are now.
    static EquipRules::Entry checkMyEquipNum(int type, int quality);
    static EquipRules::Entry checkMyPlayerEquipNum(int equipId, int playerId);

    void handlerChange(int tab);
    void selectPostion(int option);
    void showEquipDetails(EquipHandbookItem& entry);
    void showEquip(EquipItem& element);

    int tab() const { return tab_; }
    bool detailMode() const { return detail_; }
    PageListSprint& entries() { return *entries_; }
    PageListSprint& details() { return *details_; }
    EquipSelect& filter() { return *filter_; }
    TextField& heading() { return *heading_; }
    PageSelecter& dots() { return *dots_; }

protected:
    void initView() override;

private:
    void onEntry(DisplayObject& cell);
    void onDetail(DisplayObject& cell);
    void onPage();
    void onFilterToggled();
    std::vector<EquipRules::Entry> general_, exclusive_;
    std::shared_ptr<PageListSprint> entries_, details_;
    std::shared_ptr<PageSelecter> dots_;
    std::shared_ptr<EquipSelect> filter_;
    std::shared_ptr<Quad> shade_;
    std::shared_ptr<TextField> heading_;
    std::array<std::shared_ptr<ButtonL>, 2> tabs_;
    int tab_ = 1;
    bool detail_ = false;
};

}  // namespace dugout
