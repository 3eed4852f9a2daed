// The gift centre: every package the club can claim now or later, the claimable ones first, each claimed
// with a tap.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"

namespace dugout {

class ListPool;
class ListPoolItem;
class TabBarL;
class TextField;
struct PackageCenter;

class GiftCenterView : public BaseView {
public:
    GiftCenterView();
    void close() override;

    // Counts the claimable packages again and rebuilds the list.
    void refresh();
    ListPool& list() { return *list_; }
    TextField& countText() { return *count_; }

protected:
    void initView() override;

private:
    void onGiftsUpdate(const EventPayload&);
    void onRow(ListPoolItem& row);
    void claim(const std::shared_ptr<PackageCenter>& pack);

    std::shared_ptr<TabBarL> tabs_;
    std::shared_ptr<TextField> count_;
    std::shared_ptr<ListPool> list_;
};

}  // namespace dugout
