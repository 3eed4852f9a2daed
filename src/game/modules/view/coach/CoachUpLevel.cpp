/*
 * Shows a coach's step to his next level with the task it demands, and either requests the upgrade
 * or leads to the task's stage. The coach is read from levelUpCoach of the player manager, which
 * the opener has to set before opening the view, since initView() ends with update(). update()
 * also settles done_, the flag that decides both the label of the action button and what it does.
 * The upgrade's reply sends SHOW_COACH_UP_EFFECT, on which CoachView plays its celebration.
 */
#include "game/modules/view/coach/CoachUpLevel.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/coach/CoachView.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/text/TextField.h"
#include "services/CoachService.h"

namespace dugout {

namespace {
constexpr std::int64_t kTextTitle = 102359, kTextLevel = 102383, kTextCondition = 107271, kTextTask = 102300;
constexpr std::int64_t kTextNotDone = 21600015, kTextUp = 102382, kTextGo = 108021, kTextCancel = 100355;
constexpr double kW = 710, kH = 470;
}  // namespace

int CoachUpLevel::taskEntry(int grade) {
    // Grade 9 shares the sixth entry and grade 0 the first, so the result less one always lies in
    // 0 to 5 and can serve as a column.
    return std::clamp(grade, 1, 6);
}

int CoachUpLevel::taskStage(int coachId, int grade) {
    // Tested before the table is read, since the id less one is its row: coach 2 at grade 3 reads
    // row 1, column 2.
    if (coachId < 1 || coachId > coach::Coach::COACH_COUNT) return 0;
    return coach::Coach::upLevelTask[coachId - 1][taskEntry(grade) - 1];
}

CoachUpLevel::CoachUpLevel() : BaseView(UIType::COACH_LEVELUP) {
    setName("coachUp");
    addAtlas("coachResource");
}

void CoachUpLevel::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto box = UiFactory::creatNewViewBg1(*this, kW, kH);
    dialog::title(*box, kW, LanguageBag::getWords(kTextTitle));
    head_ = ImageL::getInstance();
    head_->setPosition(70, 120);
    head_->setScale(1.4);
    head_->setTouchable(false);
    box->addChild(head_);
    name_ = UiFactory::creatTextField(box.get(), 270, 118, 380, 40, "", 32, 0x1B2F52, true);
    level_ = UiFactory::creatTextField(box.get(), 270, 166, 380, 32, "", 24, 0xB06A00, true);
    UiFactory::creatTextField(box.get(), 270, 214, 380, 30, LanguageBag::getWords(kTextCondition), 24, 0x4A5A78, true);
    task_ = UiFactory::creatTextField(box.get(), 270, 250, 300, 80, "", 22, 0x2A3A58);
    task_->setWordWrap(true);
    // The tick and the text after it take nearly the same place; update() shows one of them and
    // hides the other.
    yes_ = UiFactory::creatImage(box.get(), 580, 248, UiFactory::texture("yesImg"));
    notDone_ = UiFactory::creatTextField(box.get(), 572, 252, 100, 30, LanguageBag::getWords(kTextNotDone), 22,
                                         0xFF0000, true);
    auto cancel = UiFactory::creatButton(box.get(), 70, 360, UiFactory::texture("coachCancelBtn"),
                                         ButtonL::Click(this, &CoachUpLevel::onCancel),
                                         LanguageBag::getWords(kTextCancel), UiFactory::noId(), 0x1B2F52, 26);
    cancel->setName("coachUp.cancel");
    // The label stays blank until update() knows whether the task is done.
    action_ =
        UiFactory::creatButton(box.get(), 470, 360, UiFactory::texture("coachBtn"),
                               ButtonL::Click(this, &CoachUpLevel::onAction), " ", UiFactory::noId(), 0xFFFFFF, 26);
    action_->setName("coachUp.action");
    // Comes last because it writes to the widgets made above.
    update();
}

void CoachUpLevel::update() {
    coach_ = gm.playerManager->levelUpCoach;
    // Without a coach the texts stay as they are, and onAction() does nothing.
    if (!coach_) return;
    const auto texts = CoachTexts::of(coach_->coachId);
    head_->updateTextureByUrl(PictureName::url(PictureName::coachHead(coach_->coachId)));
    name_->setText(texts.name.empty() ? coach_->name : texts.name);
    // A coach at grade 4 reads as 4 >> Lv.5 after the level text.
    level_->setText(LanguageBag::getWords(kTextLevel) + std::to_string(coach_->grade) + " >> Lv." +
                    std::to_string(coach_->grade + 1));
    std::string task;
    // An id of 0 turns into a huge index here; the test below then skips the table and the task
    // text stays empty.
    const auto i = static_cast<std::size_t>(coach_->coachId - 1);
    if (coach_->coachId >= 1 && i < coach::Coach::upLevelTaskInfo.size())
        task = coach::Coach::upLevelTaskInfo[i][static_cast<std::size_t>(taskEntry(coach_->grade) - 1)];
    task_->setText(LanguageBag::getWords(kTextTask) + task);
    // Only a status of exactly 1 counts as done.
    done_ = coach_->upgradeStatus == 1;
    yes_->setVisible(done_);
    notDone_->setVisible(!done_);
    action_->setText(LanguageBag::getWords(done_ ? kTextUp : kTextGo));
}

void CoachUpLevel::onCancel(const Value&) {
    gm.viewManager->closeView(UIType::COACH_LEVELUP);
}

void CoachUpLevel::onAction(const Value&) {
    if (!coach_) return;
    if (!done_) {
        // The stage is the one belonging to the task entry shown, as both go through taskEntry().
        if (gm.circuitManager) gm.circuitManager->inCircuitById(taskStage(coach_->coachId, coach_->grade));
        return;
    }
    if (!NetManager::coachService) return;
    // Bound to the player manager: the celebration is asked for even if the dialog closed meanwhile.
    NetManager::coachService->upgrade(Value(double(coach_->coachId)),
                                      BaseService::Reply::bind(gm.playerManager, [](const Value&) {
                                          EventDrive::doEvent(SHOW_COACH_UP_EFFECT);
                                          // The lambda captures nothing, so the view manager is
                                          // fetched afresh instead of through a dialog that may be
                                          // gone.
                                          auto& views = GameManager::getInstance().viewManager;
                                          if (views) views->closeView(UIType::COACH_LEVELUP);
                                      }));
}

void CoachUpLevel::clear() {
    // The widgets are null if the view closes before initView() has built them.
    if (head_) head_->clear();
    if (name_) name_->setText("");
    if (level_) level_->setText("");
}

void CoachUpLevel::close() {
    clear();
    BaseView::close();
}

}  // namespace dugout
