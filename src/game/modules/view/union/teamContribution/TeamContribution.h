// The member list of the union screen's first tab: every member with level, strength, role and
// contribution, the leader first, then the deputies, each by all-time contribution.
#pragma once

#include <memory>
#include <vector>

#include "game/events/EventDrive.h"
#include "game/modules/DataModules/Team.h"
#include "game/uiComponent/list/ListPoolItem.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class ImageL;
class ListPool;
class TextField;
class VipItemIcon;

class TeamContributionItem : public ListPoolItem {
public:
    static constexpr double kWidth = 940, kHeight = 46;
    TeamContributionItem() = default;
    void update(const std::any& value) override;
    void updateMyInfo(const EventPayload& = {});
    const std::shared_ptr<DataModules::Team>& data() const { return data_; }

protected:
    void onDispose() override;

private:
    // Made on the first fill: the row's callbacks need it held by its list.
    void build();
    bool built_ = false;
    void show();
    std::shared_ptr<DataModules::Team> data_;
    std::shared_ptr<TextField> name_, grade_, cap_, role_, contribution_;
    std::shared_ptr<ImageL> logo_;
    std::shared_ptr<VipItemIcon> vip_;
    int logoShown_ = -1;
};

class TeamContribution : public Sprite {
public:
    // Five rows at their pitch, the last one's gap included: the list then rests and ends on whole rows,
    // where 236 cut the foot of the fifth and, scrolled to the end, the top of the first shown.
    static constexpr int kRowPitch = 48;
    static constexpr double kListHeight = 5 * kRowPitch;
    static std::shared_ptr<TeamContribution> create();
    void init();
    // Empties the list, sorts the member list in place and shows it.
    void update();
    // The order of the list: higher role first, then the higher all-time contribution.
    static void sortMembers(std::vector<std::shared_ptr<DataModules::Team>>& teams);
    ListPool& list() { return *list_; }

protected:
    void onDispose() override;

private:
    void onRow(ListPoolItem& row);
    std::shared_ptr<ListPool> list_;
};

}  // namespace dugout
