// The leader's member management, over the union screen: every member but the leader, one selected at a
// time, with appointing and dismissing deputies, handing over the leadership and expelling.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/Team.h"
#include "game/uiComponent/list/ListPoolItem.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class Image;
class ListPool;
class Scale3ButtonL;
class TextField;
class VipItemIcon;

class UnionManagerItem : public ListPoolItem {
public:
    static constexpr double kWidth = 836, kHeight = 42;
    // The expel button's place in the row, under its column's head.
    static constexpr double kExpelX = 736, kExpelW = 70;
    UnionManagerItem() = default;
    void update(const std::any& value) override;
    void setSelected(bool on);
    bool selected() const { return selected_; }
    const std::shared_ptr<DataModules::Team>& data() const { return data_; }
    ButtonL& expelButton() { return *expel_; }

private:
    // Made on the first fill: the row's callbacks need it held by its list.
    void build();
    bool built_ = false;
    void onExpel(const Value&);
    std::shared_ptr<DataModules::Team> data_;
    std::shared_ptr<Image> marker_;
    std::shared_ptr<TextField> name_, grade_, role_, contribution_;
    std::shared_ptr<VipItemIcon> vip_;
    std::shared_ptr<ButtonL> expel_;
    bool selected_ = false;
};

class UnionManagerView : public BaseView {
public:
    static constexpr int kClose = 1, kAppoint = 2, kDismiss = 3, kHandOver = 4;
    UnionManagerView();
    void close() override;

    ListPool& list() { return *list_; }
    Scale3ButtonL& button(int id) { return *buttons_[id - 1]; }
    UnionManagerItem* selectedRow() const { return selected_; }
    // The line under the list: what a choice of member leads to, or whom the buttons act on.
    const TextField& hintLine() const { return *hint_; }
    void showHint();

protected:
    void initView() override;

private:
    void rebuild(const EventPayload& = {});
    void onSelected(const EventPayload& payload);
    void onRow(ListPoolItem& row);
    void onButton(int id);

    std::shared_ptr<ListPool> list_;
    std::shared_ptr<Scale3ButtonL> buttons_[4];
    UnionManagerItem* selected_ = nullptr;
    std::shared_ptr<TextField> hint_;
};

}  // namespace dugout
