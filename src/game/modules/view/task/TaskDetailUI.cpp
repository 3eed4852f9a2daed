/*
 * Shows one mission in a dialog that is built empty and filled by an event. initView creates the
 * fields and starts listening, so whoever opens the dialog must send SHOW_TASK_DETAIL_VIEW after
 * opening it. onShow keeps its own copy of the mission, which the action button passes on. Both
 * buttons end in shut, which has the view manager close the dialog, and close stops the listening
 * and drops the copy.
 */
#include "game/modules/view/task/TaskDetailUI.h"

#include "game/core/GameManager.h"
#include "game/core/ScreenHooks.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/effect/EffectUtile.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/RewardCofObj.h"
#include "game/manager/TaskManager.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/UiFactory.h"
#include "game/utils/GoViewUtil.h"

namespace dugout {

namespace {
constexpr double kW = 760, kH = 520;
constexpr std::uint32_t kHeading = 0x1F4F9C;
constexpr std::uint32_t kBody = 0x1B2333;
}  // namespace

TaskDetailUI::TaskDetailUI() : BaseView(UIType::TASK_DETAIL) {
    setName("taskDetail");
}

void TaskDetailUI::initView() {
    // Takes every touch, so that the list below waits for the dialog.
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    content_ = UiFactory::creatNewViewBg1(*this, kW, kH);
    auto* c = content_.get();
    title_ = dialog::title(*c, kW, "");
    // Puts a heading at y and an empty value field 34 below it, which it returns for onShow to
    // fill. The goal's heading at 108 puts its value at 142 to 182, just above the next heading at
    // 188.
    auto field = [&](double y, std::int64_t label, double h) {
        UiFactory::creatTextField(c, 66, y, kW - 132, 34, LanguageBag::getWords(label), 26, kHeading, true);
        auto value = UiFactory::creatTextField(c, 66, y + 34, kW - 132, h, "", 24, kBody);
        value->setWordWrap(true);
        value->setVAlign(VAlign::Top);
        value->setAutoScale(true);
        return value;
    };
    goal_ = field(108, 105751, 40);
    description_ = field(188, 105750, 64);
    reward_ = field(292, 105752, 64);
    auto cancel = UiFactory::creatScale3Button(c, 110, dialog::buttonY(kH), "buttonImg1",
                                               Callback<int>(this, &TaskDetailUI::onCancel), 230,
                                               LanguageBag::getWords(100355), -1, 0x1B2F52);
    cancel->setName("cancel");
    // Mirrors the cancel button: x is 760 - 110 - 230 = 420, which leaves 110 free on the right as
    // on the left.
    action_ = UiFactory::creatScale3Button(c, kW - 110 - 230, dialog::buttonY(kH), "buttonImg2",
                                           Callback<int>(this, &TaskDetailUI::onAction), 230, " ", -1, 0xFFFFFF);
    action_->setName("action");
    EventDrive::registerEvent(TaskManager::SHOW_TASK_DETAIL_VIEW, EventHandler(this, &TaskDetailUI::onShow));
}

void TaskDetailUI::onShow(const EventPayload& par) {
    const auto* mission = std::any_cast<TaskVo>(&par);
    // The pointer form of any_cast gives null for a payload of another type, so such an event
    // leaves the dialog as it is.
    if (!mission || !content_) return;
    mission_ = *mission;
    // Stays null without a task manager or for an id the table lacks; the texts below then become
    // empty instead of keeping those of the mission shown before.
    const TaskDefine* def = nullptr;
    if (gm.taskManager) {
        auto it = gm.taskManager->missionDefineData->find(mission->missionDefineId);
        if (it != gm.taskManager->missionDefineData->end()) def = it->second.get();
    }
    title_->setText(def ? def->name : "");
    goal_->setText(def ? def->purpose : "");
    description_->setText(def ? def->description : "");
    auto reward = def ? RewardCofObj::get(def->rewardId) : nullptr;
    reward_->setText(reward ? reward->getRewardString() : "");
    const bool running = mission->status == TaskVo::STATUS_STARTED;
    if (auto* label = action_->label()) {
        label->setText(LanguageBag::getWords(running ? 105753 : 103513));
    }
    // A waiting reward is claimed by the server whatever the link says; only going there needs a link.
    action_->setEnabled(mission->status == TaskVo::STATUS_FINISHED || (def && GoViewUtil::canExec(def->navigation)));
    EffectUtile::openViewEffect1(content_);
}

void TaskDetailUI::onAction(int) {
    if (!mission_) return;
    // Copied out before shut, because close resets mission_ and the event still needs the mission
    // afterwards.
    const TaskVo mission = *mission_;
    shut();
    EventDrive::doEvent(TaskManager::HANDLER_TASK_CLIK, mission);
}

void TaskDetailUI::onCancel(int) {
    // Emptied before the closing effect starts, so that a tap on the action button while it plays
    // stops at the check in onAction.
    mission_.reset();
    EffectUtile::closeViewEffect1(content_, Callback<>::bind(this, [this] { shut(); }));
}

void TaskDetailUI::shut() {
    // A second cancel tap can lead here again after the dialog has gone; the check makes that call
    // do nothing.
    if (gm.viewManager && gm.viewManager->isOpenView(UIType::TASK_DETAIL)) {
        gm.viewManager->closeView(UIType::TASK_DETAIL);
    }
}

void TaskDetailUI::close() {
    EventDrive::removeEvent(TaskManager::SHOW_TASK_DETAIL_VIEW, EventHandler(this, &TaskDetailUI::onShow));
    mission_.reset();
    BaseView::close();
    // Runs after the base class has closed the dialog, and tells the guide about the main face
    // only if that view is open and a hook is set.
    if (gm.viewManager && gm.viewManager->isOpenView(UIType::MAIN_FACE) && ScreenHooks::guideUpdateGuide) {
        ScreenHooks::guideUpdateGuide(UIType::MAIN_FACE);
    }
}

}  // namespace dugout
