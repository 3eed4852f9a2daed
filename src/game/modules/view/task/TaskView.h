// The task list: the club's missions in three tabs (main and branch, daily, union) with a done/total count
// on each. A finished mission is claimed with a tap; any other opens its detail.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/TaskVo.h"
#include "platform/data/Value.h"

namespace dugout {

class Image;
class ListPool;
class ListPoolItem;
class ButtonL;
class TextField;

class TaskView : public BaseView {
public:
    static constexpr int TAB_MAIN = 1, TAB_DAILY = 2, TAB_UNION = 3;

    TaskView();

    // Selects the union tab; the union screen calls it right after opening the list.
    void showUnionTask();
    // Counts again and rebuilds the selected tab.
    void updata();
    void setTaskTxt();
    void selectTab(int tag);
    void close() override;

    int currentTag = TAB_MAIN;

    // The missions of a tab, in list order; and its [done, total] count.
    static std::vector<TaskVo> rowsOf(int tag, const std::vector<TaskVo>& missions, bool inUnion);
    static std::array<int, 2> countOf(int tag, const std::vector<TaskVo>& missions, bool inUnion);
    static int firstTab(const std::vector<TaskVo>& missions);

    ListPool& list() { return *list_; }
    TextField& countText(int tag) { return *counts_[static_cast<std::size_t>(tag - 1)]; }
    ButtonL& tabButton(int tag) { return *tabs_[static_cast<std::size_t>(tag - 1)]; }
    std::vector<Rectangle> labelAreas() override;

protected:
    void initView() override;

private:
    void onTaskList(const EventPayload&);
    void onTabButton(const Value& id);
    void onRow(ListPoolItem& row);
    std::vector<TaskVo> missions() const;
    bool inUnion() const;

    std::shared_ptr<ListPool> list_;
    std::array<std::shared_ptr<ButtonL>, 3> tabs_;
    std::array<std::shared_ptr<TextField>, 3> labels_;
    std::array<std::shared_ptr<TextField>, 3> counts_;
    std::shared_ptr<Image> marker_;
    bool openOnUnion_ = false;
};

}  // namespace dugout
