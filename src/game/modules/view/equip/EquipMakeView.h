// Equipment making: the chain of five suppliers, of which the current one makes a piece into the making
// bag of 21 slots, a special supplier while the chain stands below the fourth, and collecting or selling
// the bag's contents at once.
#pragma once

#include <array>
#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class BaseItem;
class ButtonL;
class Image;
class TextField;

class EquipMakeView : public BaseView {
public:
    static constexpr int SLOT_COUNT = 21;
    static constexpr int GUIDE_GROUP = 20;
    // The view the back button returns to; 0 for none.
    static inline int _currViewId = 0;
    static void open(int lasViewId);

    EquipMakeView();
    void close() override;

    ButtonL& supplier(int id) { return *suppliers_[static_cast<std::size_t>(id - 1)]; }
    ButtonL& special() { return *special_; }
    BaseItem& slot(int i) { return *slots_[static_cast<std::size_t>(i)]; }
    TextField& freeText() { return *free_; }

protected:
    void initView() override;

private:
    void drawBag();
    void drawSuppliers();
    void drawMoney();
    void onMake(const Value& id);
    void onSellAll(const Value&);
    void onCollectAll(const Value&);
    void onEquip(const EventPayload& payload);
    void onTeamStat(const EventPayload&);
    void onTeam(const EventPayload&);
    void onBagReply(const Value&);
    std::array<std::shared_ptr<ButtonL>, 5> suppliers_;
    std::shared_ptr<ButtonL> special_;
    std::shared_ptr<Image> marker_;
    std::array<std::shared_ptr<BaseItem>, SLOT_COUNT> slots_;
    std::shared_ptr<TextField> free_, coins_, coupons_;
    std::array<std::shared_ptr<TextField>, 5> plates_;
};

}  // namespace dugout
