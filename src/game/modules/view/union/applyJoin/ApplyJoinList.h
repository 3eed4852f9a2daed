// The clubs that asked to join: the leader and the deputies approve or reject each; a member sees the
// list with both buttons off.
#pragma once

#include <memory>

#include "game/events/EventDrive.h"
#include "game/modules/DataModules/Team.h"
#include "game/uiComponent/list/ListPoolItem.h"
#include "platform/data/Value.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class ButtonL;
class ImageL;
class ListPool;
class TextField;
class VipItemIcon;

class ApplyJoinItem : public ListPoolItem {
public:
    static constexpr double kWidth = 940, kHeight = 46;
    ApplyJoinItem() = default;
    void update(const std::any& value) override;
    const std::shared_ptr<DataModules::Team>& data() const { return data_; }
    ButtonL& approveButton() { return *approve_; }
    ButtonL& rejectButton() { return *reject_; }

private:
    // Made on the first fill: the row's callbacks need it held by its list.
    void build();
    bool built_ = false;
    void onButton(const Value& id);
    std::shared_ptr<DataModules::Team> data_;
    std::shared_ptr<TextField> name_, grade_, cap_;
    std::shared_ptr<ImageL> logo_;
    std::shared_ptr<VipItemIcon> vip_;
    std::shared_ptr<ButtonL> approve_, reject_;
};

class ApplyJoinList : public Sprite {
public:
    static std::shared_ptr<ApplyJoinList> create();
    // Empties the list and asks the server again.
    void update();
    ListPool& list() { return *list_; }

protected:
    void onDispose() override;

private:
    void build();
    void onList(const Value& reply);
    void onRemove(const EventPayload& payload);
    void onRow(ListPoolItem& row);
    std::shared_ptr<ListPool> list_;
    // Says that no club is waiting, once the server's list is in and while it stays empty.
    std::shared_ptr<TextField> empty_;
    void showEmpty();
};

}  // namespace dugout
