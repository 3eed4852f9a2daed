// The mission detail dialog over the task list or the main face: the mission's goal, description and
// reward, and an action that goes where the mission is played or claims its reward.
#pragma once

#include <memory>
#include <optional>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/TaskVo.h"

namespace dugout {

class Scale3ButtonL;
class TextField;

class TaskDetailUI : public BaseView {
public:
    TaskDetailUI();
    void close() override;

    const std::optional<TaskVo>& mission() const { return mission_; }
    TextField& titleText() { return *title_; }
    TextField& goalText() { return *goal_; }
    TextField& descriptionText() { return *description_; }
    TextField& rewardText() { return *reward_; }
    Scale3ButtonL& actionButton() { return *action_; }

protected:
    void initView() override;

private:
    void onShow(const EventPayload& par);
    void onAction(int);
    void onCancel(int);
    void shut();

    std::optional<TaskVo> mission_;
    std::shared_ptr<Sprite> content_;
    std::shared_ptr<TextField> title_, goal_, description_, reward_;
    std::shared_ptr<Scale3ButtonL> action_;
};

}  // namespace dugout
