/*
 * Builds the dialog for used-up free questions, with counters read from gm.gessPicManager at the
 * moment it is built. Exit leads to the main face. Continue checks the coupons with the player
 * manager, then fires CONTINE_GUESS with true, which the quiz screen turns into a request for a
 * paid question.
 */
#include "game/modules/view/gessPic/GessPicWarmTipsView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/gessPic/GessPicManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {
constexpr TextId kSummary{102640}, kUsedUp{102641}, kCost{102642};
constexpr std::uint32_t kInk = 0x1B2F52;

// Works on its own copy of the text and changes just the first match; a text without the mark
// comes back unchanged.
std::string replaceFirst(std::string text, const std::string& mark, const std::string& by) {
    if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), by);
    return text;
}
}  // namespace

// The marks are filled one after another in the same text. That is harmless because the inserted
// numbers hold no braces and cannot form a later mark: "{0}/{1}/{2}" with 5, 7 and 2 gives
// "5/7/2".
std::string GessPicWarmTipsView::summary(const std::string& pattern, std::int64_t freeCount, std::int64_t answersLeft,
                                         std::int64_t freeLeft) {
    std::string text = replaceFirst(pattern, "{0}", std::to_string(freeCount));
    text = replaceFirst(text, "{1}", std::to_string(answersLeft));
    return replaceFirst(text, "{2}", std::to_string(freeLeft));
}

GessPicWarmTipsView::GessPicWarmTipsView() : BaseView(UIType::GESS_PIC_WARM_TIPS) {
    setName("gessWarmTips");
    // Opened over the feature's main screen, it shares that screen's atlas; listed here too, it can also
    // be opened on its own.
    addAtlas("gessPic");
    isDestroyAts = true;
}

void GessPicWarmTipsView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = UiFactory::creatNewViewBg1(*this, kW, kH);
    auto* p = panel.get();
    // This dialog's title is its own ribbon picture, not the written title of the other dialogs.
    UiFactory::creatImage(p, (kW - 300) / 2, 30, UiFactory::texture("gessWarmTips"), false, 300, 64);
    UiFactory::creatTextField(p, 0, 120, kW, 44, LanguageBag::getWords(kUsedUp), 32, kInk, true, "center");
    UiFactory::creatTextField(p, 0, 170, kW, 40, LanguageBag::getWords(kCost), 28, 0x2F8FD8, true, "center");
    // Supplies default counters when the game has no manager. It lives until initView returns,
    // which is long enough, as the summary is turned into a string here.
    GessPicManger empty;
    const GessPicManger& q = gm.gessPicManager ? *gm.gessPicManager : empty;
    // The counts left are differences, widened to 64 bits before subtracting: 5 free questions
    // with 3 used put 2 in place of {2}.
    auto text = UiFactory::creatTextField(
        p, 70, 226, kW - 140, 110,
        summary(LanguageBag::getWords(kSummary), q.freeCount, std::int64_t{q.answerCount} - q.useAnswerCount,
                std::int64_t{q.freeCount} - q.useFreeCount),
        24, 0x4A5F86, false, "center");
    text->setWordWrap(true);
    text->setName("summary");
    UiFactory::creatButton(p, 130, 370, UiFactory::texture("gessPicExitBtn"),
                           ButtonL::Click::bind(this, [this] { closeBtnHandler(UIType::MAIN_FACE); }))
        ->setName("exit");
    // The left edge is 710 - 130 - 180 = 400, so a 180 wide button ends 130 before the panel's
    // edge, mirroring exit on the left.
    UiFactory::creatButton(p, kW - 130 - 180, 370, UiFactory::texture("gessPicContinueBtn"),
                           ButtonL::Click::bind(this, [this] { onContinue(); }))
        ->setName("continue");
}

void GessPicWarmTipsView::onContinue() {
    // Short of coupons, the purchase prompt shows and the dialog stays.
    if (!gm.playerManager || !gm.playerManager->judgeFK(GessPicManger::PAID_QUESTION_COUPONS)) return;
    // Reached only with a player manager present and judgeFK passed. The payload is the useFk flag
    // of the quiz screen, so true means a question paid with coupons.
    EventDrive::doEvent(GessPicManger::CONTINE_GUESS, true);
    if (gm.viewManager) gm.viewManager->closeView(UIType::GESS_PIC_WARM_TIPS);
}

}  // namespace dugout
