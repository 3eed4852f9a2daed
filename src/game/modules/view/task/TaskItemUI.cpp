/*
 * Draws a task-list row from an untyped value. The constructor creates the parts for both looks, a
 * mission and an empty row, and update chooses between them by the type the value holds. The same
 * row object can be given one value after another, so update must set again whatever the other
 * look changed: visibility, textures and alpha. The pulsing glow runs in the shared main juggler,
 * so it is stopped before new data is shown and when the row is disposed of.
 */
#include "game/modules/view/task/TaskItemUI.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/TaskManager.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

namespace {

struct Look {
    const char* icon;
    const char* labelBg;
    std::int64_t label;
};

Look lookOf(const TaskVo& t) {
    switch (t.missionCategory) {
        case TaskDefine::CATEGORY_MAIN_MISSION: return {"taskmainicon", "taskmainbg", 105801};
        // Union missions of the daily category share its pictures and differ only in the label's
        // text id. Categories without a case of their own take the branch look.
        case TaskDefine::CATEGORY_DAILY_MISSION:
            return {"taskeverydayicon", "taskeverydaybg", t.isUnionMission() ? 70000028 : 102681};
        default: return {"taskbranchicon", "taskbranchbg", 105807};
    }
}

// Gives null without a task manager or for an unknown id. The pointer leads into the manager's
// table, so it is used within one update and not stored.
const TaskDefine* definitionOf(int id) {
    auto& tm = GameManager::getInstance().taskManager;
    if (!tm) return nullptr;
    auto it = tm->missionDefineData->find(id);
    return it == tm->missionDefineData->end() ? nullptr : it->second.get();
}

}  // namespace

TaskItemUI::TaskItemUI() {
    // The frame takes the touch, so that the list finds the row it belongs to.
    bg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("itemBg2"), true, kWidth, kHeight);
    // The glow is 692 wide against the row's 680 and starts at -6, so it reaches 6 past both
    // sides. It takes no touches, which leaves them to the frame below.
    glow_ = UiFactory::creatScale3Image(UiFactory::texture("taskBgLight"), 40, 10);
    glow_->setWidth(kWidth + 12);
    glow_->setPosition(-6, -4);
    glow_->setTouchable(false);
    addChild(glow_);
    icon_ = UiFactory::creatImage(this, 18, 6, UiFactory::texture("taskmainicon"));
    labelBg_ = UiFactory::creatImage(this, 18, 70, UiFactory::texture("taskmainbg"));
    label_ = UiFactory::creatTextField(this, 18, 70, 84, 32, "", 20, 0xFFFFFF, true, "center");
    title_ = UiFactory::creatTextField(this, 124, 10, 326, 44, "", 30, 0xFFFFFF, true);
    line_ = UiFactory::creatTextField(this, 124, 60, 270, 34, "", 22, 0x9FB8D8);
    progress_ = UiFactory::creatTextField(this, 396, 60, 120, 34, "", 24, 0xFFD34D, true);
    status_ = UiFactory::creatTextField(this, kWidth - 226, 33, 116, 40, "", 28, 0x9FE6FF, true, "center");
    finish_ = UiFactory::creatImage(this, kWidth - 108, 1, UiFactory::texture("taskfinsh"));
    for (auto* t : {label_.get(), title_.get(), line_.get(), progress_.get(), status_.get()}) t->setAutoScale(true);
    emptyLine_ = UiFactory::creatEmptyLine(this, 124, 0, kWidth - 248, kHeight, "", 26);
    // Puts a new row into the empty look, so the pictures given above do not show before there is
    // a mission.
    update(std::any());
}

bool TaskItemUI::glowing() const {
    return glow_->visible() && glowTween_ != nullptr;
}

void TaskItemUI::update(const std::any& value) {
    // Comes first, since a tween left from the mission before would go on fading the glow of the
    // new one.
    stopGlow();
    const auto* mission = std::any_cast<TaskVo>(&value);
    const TaskDefine* def = mission ? definitionOf(mission->missionDefineId) : nullptr;
    // A Filler, an empty any and a value of any other type all end here; only a Filler with a line
    // shows words.
    if (!mission) {
        data_.reset();
        bg_->setTexture(UiFactory::texture("itemBg3"));
        icon_->setTexture(UiFactory::texture("tasknonotask"));
        for (DisplayObject* o :
             std::initializer_list<DisplayObject*>{labelBg_.get(), label_.get(), title_.get(), line_.get(),
                                                   progress_.get(), status_.get(), finish_.get(), glow_.get()}) {
            o->setVisible(false);
        }
        const auto* filler = std::any_cast<Filler>(&value);
        emptyLine_->setText(filler && filler->line ? filler->line : "");
        emptyLine_->setVisible(filler && filler->line);
        setAlpha(0.5);
        return;
    }
    emptyLine_->setVisible(false);
    data_ = *mission;
    const bool done = mission->status == TaskVo::STATUS_FINISHED;
    const Look look = lookOf(*mission);
    icon_->setTexture(UiFactory::texture(look.icon));
    labelBg_->setTexture(UiFactory::texture(look.labelBg));
    label_->setText(LanguageBag::getWords(look.label));
    bg_->setTexture(UiFactory::texture(done ? "itemBg3" : "itemBg2"));
    title_->setText(def ? def->name : "");
    line_->setText(LanguageBag::getWords(done ? 105808 : 105803));
    // A definition without targets counts to nothing: the row shows the bare progress.
    if (def && !def->prams.empty()) {
        progress_->setText(mission->progressText(def->goal()));
    } else {
        // With missionDetail at 3 the row reads just "3".
        progress_->setText(std::to_string(mission->missionDetail));
    }
    status_->setText(LanguageBag::getWords(done ? 100101 : 105804));
    status_->setColor(done ? 0x7CF29A : 0x9FE6FF);
    // Brings back what the empty look hid. The finish stamp and the glow are not in this list
    // because they depend on whether the mission is finished.
    for (DisplayObject* o : std::initializer_list<DisplayObject*>{labelBg_.get(), label_.get(), title_.get(),
                                                                  line_.get(), progress_.get(), status_.get()}) {
        o->setVisible(true);
    }
    finish_->setVisible(done);
    glow_->setVisible(done);
    // A tween stopped halfway leaves the glow partly faded, so it starts again from full strength.
    glow_->setAlpha(1);
    setAlpha(1);
    if (done) {
        // Fades out and back every half second, for as long as the row shows this mission.
        glowTween_ = Juggler::main().tween(glow_, 0.5);
        // A repeat count of 0 has no end, so the tween runs until stopGlow removes it.
        glowTween_->fadeTo(0).setDelay(0.5).setRepeatCount(0).setReverse(true);
    }
}

void TaskItemUI::stopGlow() {
    // The juggler must let go of the tween before the handle is reset, because the handle supplies
    // the pointer to remove.
    if (glowTween_) Juggler::main().remove(glowTween_.get());
    glowTween_.reset();
}

void TaskItemUI::clear() {
    update(std::any());
}

void TaskItemUI::onDispose() {
    // The main juggler is shared and outlasts the row, so the tween is taken out before the base
    // class disposes of the row.
    stopGlow();
    ListPoolItem::onDispose();
}

}  // namespace dugout
