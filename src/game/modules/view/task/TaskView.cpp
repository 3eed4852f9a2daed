/*
 * Shows the player's missions in three tabs, each with a count of finished and live ones. missions
 * takes the showable entries from the task manager, rowsOf and countOf sort them by tab, and
 * selectTab turns the chosen tab's rows into list data. initView builds the tabs before the list,
 * because selectTab takes an existing list as the sign that the screen is ready. A task-list event
 * refreshes the counts and the rows while keeping the tab. A tapped row either sends its finished
 * mission on to be handled or opens the detail dialog.
 */
#include "game/modules/view/task/TaskView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenHooks.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/FlyManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/TaskManager.h"
#include "game/modules/view/task/TaskItemUI.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/list/ListPool.h"
#include "platform/display/Image.h"

namespace dugout {

namespace {

constexpr std::uint32_t kNormal = 0xDFE8F5;
constexpr std::uint32_t kHighlight = 0xFFE27A;
constexpr int kMinRows = 4;
constexpr const char* kNoTasks = "暂无任务";
constexpr const char* kNoMoreTasks = "暂无更多任务";
// The tabs are 110 high at a pitch of 124, so they start at 176, 300 and 424 with gaps of 14.
constexpr double kTabX = 40, kTabY = 176, kTabPitch = 124;
// In the order of the tab tags: the label of a tag is at index tag - 1.
constexpr std::int64_t kTabLabels[] = {50000172, 50000173, 80000020};

// Missions of any other status appear neither in the rows nor in the counts.
bool isLive(const TaskVo& t) {
    return t.status == TaskVo::STATUS_STARTED || t.status == TaskVo::STATUS_FINISHED;
}

bool inMainTab(const TaskVo& t) {
    return t.missionCategory == TaskDefine::CATEGORY_MAIN_MISSION ||
           t.missionCategory == TaskDefine::CATEGORY_NORMAL_MISSION;
}

// Union missions can carry the daily category too; they are kept out here because they have a tab
// of their own.
bool inDailyTab(const TaskVo& t) {
    return t.missionCategory == TaskDefine::CATEGORY_DAILY_MISSION && !t.isUnionMission();
}

}  // namespace

TaskView::TaskView() : BaseView(UIType::TASK) {
    setName("task");
    addAtlas("taskView");
    isDestroyAts = true;
}

// Keeps the order of the missions given and returns copies, which the caller may move from.
// Outside a union the union tab gets no rows, even if the list holds union missions.
std::vector<TaskVo> TaskView::rowsOf(int tag, const std::vector<TaskVo>& missions, bool inUnion) {
    std::vector<TaskVo> rows;
    for (const auto& t : missions) {
        if (!isLive(t)) continue;
        const bool in = tag == TAB_MAIN    ? inMainTab(t)
                        : tag == TAB_DAILY ? inDailyTab(t)
                                           : inUnion && t.isUnionMission();
        if (in) rows.push_back(t);
    }
    return rows;
}

// Gives the finished missions first and the live ones second, finished included: two started and
// one finished make {1, 3}.
std::array<int, 2> TaskView::countOf(int tag, const std::vector<TaskVo>& missions, bool inUnion) {
    std::array<int, 2> count{0, 0};
    for (const auto& t : missions) {
        if (!isLive(t)) continue;
        const bool in = tag == TAB_MAIN    ? inMainTab(t)
                        : tag == TAB_DAILY ? inDailyTab(t)
                                           : inUnion && t.isUnionMission() && !inMainTab(t) && !inDailyTab(t);
        if (!in) continue;
        ++count[1];
        if (t.status == TaskVo::STATUS_FINISHED) ++count[0];
    }
    return count;
}

// The first mission alone decides, so the result depends on the order of the task manager's list.
// An empty list opens the main tab.
int TaskView::firstTab(const std::vector<TaskVo>& missions) {
    if (missions.empty()) return TAB_MAIN;
    const TaskVo& first = missions.front();
    if (first.missionCategory != TaskDefine::CATEGORY_DAILY_MISSION) return TAB_MAIN;
    return first.isUnionMission() ? TAB_UNION : TAB_DAILY;
}

std::vector<TaskVo> TaskView::missions() const {
    std::vector<TaskVo> shown;
    if (!gm.taskManager) return shown;
    // A mission whose definition the table lacks has nothing to show and is left out.
    const auto& defs = *gm.taskManager->missionDefineData;
    for (const auto& t : gm.taskManager->missionlist) {
        if (defs.count(t.missionDefineId)) shown.push_back(t);
    }
    return shown;
}

bool TaskView::inUnion() const {
    return gm.playerManager && gm.playerManager->team->unionId >= 1;
}

void TaskView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    // The row list keeps its place; where the window cuts the stage's sides the menu moves in from the left
    // edge and narrows to the room left beside the list.
    const double listX = std::min(360.0, Core::rightEdge(1136 - 16) - TaskItemUI::kWidth);
    const double menuX = Core::leftEdge(14);
    // Where both edge calls return their argument unchanged, listX is 360 and menuX is 14. The
    // room would be 360 - 12 - 14 = 334, so the menu keeps its full 290, with tabs 250 wide.
    const double menuW = std::min(290.0, listX - 12 - menuX);
    // kTabX is measured with the menu at 14, so that 14 is taken off to make the tabs move along
    // with the menu.
    const double tabX = menuX + kTabX - 14, tabW = menuW - 40;
    UiFactory::creatImage(this, menuX, 82, UiFactory::texture("taskMenuBg"), false, menuW, 462);
    UiFactory::creatTextField(this, tabX, 92, tabW - 10, 34, "Menu", 26, 0x7FA6D9, true);
    UiFactory::creatTextField(this, tabX, 122, tabW - 10, 46, LanguageBag::getWords(105850), 36, 0xFFFFFF, true);
    for (int i = 0; i < 3; ++i) {
        const double y = kTabY + i * kTabPitch;
        auto tab = ButtonL::create(UiFactory::texture("taskTabBtn"), ButtonL::Click(this, &TaskView::onTabButton));
        // The id is the tab's tag, 1 to 3, which onTabButton gets back on a click; the arrays use
        // i, one less.
        tab->id = i + 1;
        tab->setName("tab" + std::to_string(i + 1));
        tab->setPosition(tabX - 6, y);
        tab->setWidth(tabW);
        tab->setHeight(110);
        addChild(tab);
        tabs_[static_cast<std::size_t>(i)] = tab;
        labels_[static_cast<std::size_t>(i)] = UiFactory::creatTextField(
            this, tabX + 14, y + 14, tabW - 40, 44, LanguageBag::getWords(kTabLabels[i]), 32, kNormal, true);
        counts_[static_cast<std::size_t>(i)] =
            UiFactory::creatTextField(this, tabX + 14, y + 60, tabW - 40, 36, "", 24, kNormal);
    }
    marker_ = UiFactory::creatImage(this, tabX + tabW - 4, kTabY + 35, UiFactory::texture("taskTabMarker"));

    list_ = ListPool::create<TaskItemUI>(static_cast<int>(TaskItemUI::kWidth), 490, 120, 7, 0, false);
    list_->setName("rows");
    list_->setPosition(listX, 96);
    list_->addClickItemHandler(Callback<ListPoolItem&>(this, &TaskView::onRow));
    addChild(list_);

    auto back = UiFactory::creatButton(this, Core::leftEdge(30), 548, UiFactory::texture("funBtn_back"),
                                       Callback<const Value&>::bind(this, [this](const Value&) {
                                           if (gm.viewManager) gm.viewManager->openView(UIType::MAIN_FACE);
                                       }));
    back->setName("back");
    addChild(TeamInfoFace::getInstance());

    EventDrive::registerEvent(TaskManager::UPDATE_TASKLIST, EventHandler(this, &TaskView::onTaskList));
    // Both calls need the parts created above: the counts write into the tab texts, and the
    // selection recolours them and fills the list.
    setTaskTxt();
    // An earlier request for the union tab wins over the choice by first mission.
    selectTab(openOnUnion_ ? TAB_UNION : firstTab(missions()));
}

void TaskView::setTaskTxt() {
    const auto all = missions();
    const bool union_ = inUnion();
    for (int tag = TAB_MAIN; tag <= TAB_UNION; ++tag) {
        const auto c = countOf(tag, all, union_);
        countText(tag).setText(LanguageBag::getWords(100101) + " " + std::to_string(c[0]) + "/" + std::to_string(c[1]));
    }
}

void TaskView::selectTab(int tag) {
    if (tag < TAB_MAIN || tag > TAB_UNION || !list_) return;
    // The old tab is reset before the new one is lit, so selecting the current tab again, as
    // updata does, still leaves it highlighted. currentTag must be a valid tag here, as it serves
    // as an index.
    const auto previous = static_cast<std::size_t>(currentTag - 1);
    labels_[previous]->setColor(kNormal);
    counts_[previous]->setColor(kNormal);
    tabs_[previous]->changTexture(UiFactory::texture("taskTabBtn"));
    currentTag = tag;
    const auto now = static_cast<std::size_t>(tag - 1);
    labels_[now]->setColor(kHighlight);
    counts_[now]->setColor(kHighlight);
    tabs_[now]->changTexture(UiFactory::texture("taskTabBtnSelected"));
    // Puts the marker at 211, 335 or 459, which is 35 below the top of the chosen tab.
    marker_->setY(kTabY + (tag - 1) * kTabPitch + 35);

    // Two missions make two mission rows, a filler with kNoMoreTasks and a blank filler. No
    // missions make one filler with kNoTasks and three blank ones; four or more need no filler.
    auto data = std::make_shared<ListPool::Data>();
    for (auto& t : rowsOf(tag, missions(), inUnion())) data->emplace_back(std::move(t));
    // Filler rows keep the list's height; the first says why the list ends there.
    if (data->size() < kMinRows) data->emplace_back(TaskItemUI::Filler{data->empty() ? kNoTasks : kNoMoreTasks});
    while (data->size() < kMinRows) data->emplace_back(TaskItemUI::Filler{});
    list_->setDataArr(data, true);
}

void TaskView::showUnionTask() {
    // Asked for while the list's art still loads, the union tab is the one it opens on.
    openOnUnion_ = true;
    // Does nothing before the list exists; initView then reads the flag set above.
    selectTab(TAB_UNION);
}

// Selecting the current tab again rebuilds its rows from the manager's list, so a mission that is
// no longer live drops out.
void TaskView::updata() {
    setTaskTxt();
    selectTab(currentTag);
}

void TaskView::onTaskList(const EventPayload&) {
    updata();
}

void TaskView::onTabButton(const Value& id) {
    selectTab(id.asInt());
}

// Each row's picture says what it is as its words do, an empty row's clipboard too: a lesson's words laid
// over one read as that row's.
std::vector<Rectangle> TaskView::labelAreas() {
    std::vector<Rectangle> out = BaseView::labelAreas();
    if (!list_ || !list_->getDataList()) return out;
    for (int i = 0; i < static_cast<int>(list_->getDataList()->size()); ++i) {
        auto* row = dynamic_cast<TaskItemUI*>(list_->getItemByIndex(i));
        // An index may have no row object at the moment; the cast then gives null and the index is
        // skipped.
        if (!row || !row->visible() || !row->iconImage().visible()) continue;
        out.push_back(row->iconImage().bounds(this));
    }
    return out;
}

void TaskView::onRow(ListPoolItem& row) {
    auto* item = dynamic_cast<TaskItemUI*>(&row);
    // Filler rows hold no mission, so tapping one has no effect.
    if (!item || !item->data()) return;
    // A copy, because handling the event may refresh the list and give this row other data while
    // the mission is still in use.
    const TaskVo mission = *item->data();
    if (mission.status == TaskVo::STATUS_FINISHED) {
        if (ScreenHooks::guideSetCurrentStep) ScreenHooks::guideSetCurrentStep(1, false);
        EventDrive::doEvent(TaskManager::HANDLER_TASK_CLIK, mission);
        return;
    }
    // The dialog must be opened before the event is sent, since it starts listening in its
    // initView and would miss an earlier one.
    if (gm.viewManager) gm.viewManager->openView(UIType::TASK_DETAIL, false);
    EventDrive::doEvent(TaskManager::SHOW_TASK_DETAIL_VIEW, mission);
}

void TaskView::close() {
    EventDrive::removeEvent(TaskManager::UPDATE_TASKLIST, EventHandler(this, &TaskView::onTaskList));
    // flyType belongs to the shared fly manager, so a value left there would last beyond this
    // screen.
    if (gm.flyManager) gm.flyManager->flyType = 0;
    BaseView::close();
}

}  // namespace dugout
