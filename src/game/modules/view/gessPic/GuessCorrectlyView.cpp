/*
 * Builds the dialog from the counters in gm.gessPicManager, with a button row that depends on
 * whether the day's answers are used up. Continue closes the dialog, then either fires
 * CONTINE_GUESS with false for a free question or opens the coupon dialog. Both share buttons go
 * to the SDK manager, and the close button leads to the activity centre.
 */
#include "game/modules/view/gessPic/GuessCorrectlyView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/gessPic/GessPicManger.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/ThreeTfs.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {
constexpr TextId kRightSoFar{600000045}, kTimes{600000041}, kFreeOfDay{600000040}, kFreeUnit{600000042},
    kAnswersLeft{600000043}, kFreeLeft{600000044};
constexpr std::uint32_t kInk = 0x1B2F52, kYellow = 0xE88A00;
}  // namespace

GuessCorrectlyView::GuessCorrectlyView() : BaseView(UIType::GESS_PIC_GESS_CORRECTLY) {
    setName("guessCorrectly");
    // Opened over the feature's main screen, it shares that screen's atlas; listed here too, it can also
    // be opened on its own.
    addAtlas("gessPic");
    isDestroyAts = true;
}

void GuessCorrectlyView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = UiFactory::creatNewViewBg1(*this, kW, kH);
    auto* p = panel.get();
    UiFactory::creatTextField(p, 50, 44, 200, 40, "提示", 30, kInk, true);
    UiFactory::creatButton(p, kW - 84, 10, UiFactory::texture("closeBtn"),
                           ButtonL::Click::bind(this, [this] { closeBtnHandler(UIType::ACTIVITY_CENTER); }))
        ->setName("close");
    UiFactory::creatTextField(p, 0, 110, kW, 50, "果然是足球达人！", 40, 0xC33408, true, "center");

    // Default counters for a game without a manager. Since q may refer to this local, it must not
    // be captured by a button callback; onContinue reads the manager afresh.
    GessPicManger empty;
    const GessPicManger& q = gm.gessPicManager ? *gm.gessPicManager : empty;
    // Adds one row of label, number and unit, and returns it so that the caller can name it.
    // Capturing by reference is fine because it is called only inside initView.
    auto line = [&](double y, TextId a, std::int64_t value, TextId b, float size, std::uint32_t valueColor) {
        auto row = ThreeTfs::create(LanguageBag::getWords(a), std::to_string(value), LanguageBag::getWords(b), size,
                                    kInk, valueColor, kInk);
        row->setPosition(120, y);
        p->addChild(row);
        return row;
    };
    line(170, kRightSoFar, q.useAnswerCount, kTimes, 34, kYellow)->setName("rightSoFar");
    line(224, kFreeOfDay, q.freeCount, kFreeUnit, 26, 0x2F6FCF);
    // Answers left are the allowance less those used: with 10 allowed and 4 used, the first row
    // shows 4 and this one 6.
    line(262, kAnswersLeft, std::int64_t{q.answerCount} - q.useAnswerCount, kTimes, 26, 0x2F6FCF)
        ->setName("answersLeft");
    line(300, kFreeLeft, std::int64_t{q.freeCount} - q.useFreeCount, kTimes, 26, 0x2F6FCF);

    const bool social = gm.sdkManger && gm.sdkManger->notGuestState(false);
    auto share = [this] {
        if (gm.sdkManger) gm.sdkManger->share(false, 1, true);
    };
    // The day done, the two share buttons take the room of continue.
    // The buttons share the well's width with equal room beside and between them.
    const bool dayDone = q.useAnswerCount == GessPicManger::DAY_ANSWERS;
    const double buttonW = 180, buttonH = 66, y = dialog::buttonY(kH, buttonH), count = dayDone ? 2 : 3;
    // The width the buttons leave free is split into count + 1 equal gaps. In a well 600 wide,
    // three buttons leave 60, so the gap is 15 and they start at 15, 210 and 405; two leave 240,
    // so the gap is 80.
    const double gap = (kW - dialog::kWellX - dialog::kWellRight - count * buttonW) / (count + 1);
    double x = dialog::kWellX + gap;
    // When the day is done continue_ stays null, so continueButton() returns null, and x is not
    // moved on, which gives the first place to a share button.
    if (!dayDone) {
        continue_ = UiFactory::creatButton(p, x, y, UiFactory::texture("gessPicContinueBtn"),
                                           ButtonL::Click::bind(this, [this] { onContinue(); }));
        continue_->setName("continue");
        x += buttonW + gap;
    }
    // Each name is also the end of a texture name, as in "gessPic_shareFriend", so renaming a
    // button changes the picture it looks up.
    for (const char* name : {"shareFriend", "shareSpace"}) {
        auto b = UiFactory::creatButton(p, x, y, UiFactory::texture(std::string("gessPic_") + name),
                                        ButtonL::Click::bind(this, share));
        b->setName(name);
        // Hidden share buttons still take their places in the row, so continue does not move to
        // the centre for a guest.
        b->setVisible(social);
        b->setTouchable(social);
        x += buttonW + gap;
    }
}

void GuessCorrectlyView::onContinue() {
    auto& q = gm.gessPicManager;
    // A missing manager counts as no free question left, which leads to the coupon dialog.
    const bool freeLeft = q && q->useFreeCount < GessPicManger::FREE_QUESTIONS;
    // Closed before the next step, so this dialog is out of the way when a question is requested
    // or the coupon dialog opens.
    if (gm.viewManager) gm.viewManager->closeView(UIType::GESS_PIC_GESS_CORRECTLY);
    if (freeLeft) {
        EventDrive::doEvent(GessPicManger::CONTINE_GUESS, false);
    } else if (gm.viewManager) {
        gm.viewManager->openView(UIType::GESS_PIC_WARM_TIPS, false);
    }
}

}  // namespace dugout
