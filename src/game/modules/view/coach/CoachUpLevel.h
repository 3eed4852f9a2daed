// The coach level-up dialog: the level task of the coach's level and, once it is done, the level-up; a
// task not done leads to its career stage.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/Coach.h"

namespace dugout {

class ButtonL;
class ImageL;
class TextField;

class CoachUpLevel : public BaseView {
public:
    static constexpr std::string_view SHOW_COACH_UP_EFFECT = "SHOW_COACH_UP_EFFECT";
    // The task entry a coach at this grade shows, 1 to 6.
    static int taskEntry(int grade);
    // The stage of the task entry of a coach; 0 for an id outside 1 to 6.
    static int taskStage(int coachId, int grade);

    CoachUpLevel();
    void update();
    void clear();
    void close() override;
    ButtonL& action() { return *action_; }
    TextField& levelLine() { return *level_; }
    TextField& taskLine() { return *task_; }

protected:
    void initView() override;

private:
    void onCancel(const Value&);
    void onAction(const Value&);
    std::shared_ptr<coach::Coach> coach_;
    std::shared_ptr<ImageL> head_;
    std::shared_ptr<TextField> name_, level_, task_, notDone_;
    std::shared_ptr<DisplayObject> yes_;
    std::shared_ptr<ButtonL> action_;
    bool done_ = false;
};

}  // namespace dugout
