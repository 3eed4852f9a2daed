/*
 * Runs the quiz screen: the widgets are built once and refilled from each server reply. Control
 * goes round a loop: randExamQuestion sends the request, onQuestion stores the counters in
 * gm.gessPicManager and shows a question or opens a dialog, and a CONTINE_GUESS event leads back
 * to randExamQuestion. onQuestion writes straight into the widgets, so initView sends the first
 * request only after making them. close takes the event listener off again.
 */
#include "game/modules/view/gessPic/GessPicView.h"

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/view/gessPic/AnswerSheet.h"
#include "game/modules/view/gessPic/GessPicManger.h"
#include "game/modules/view/gessPic/SelectWordSheet.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ThreeTfs.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "services/GessPicService.h"

namespace dugout {

namespace {
constexpr TextId kFreeLeft{102621};
constexpr TextId kAnswersLeft{102623};
constexpr TextId kWhoIsHe{102627};
constexpr std::uint32_t kLightBlue = 0x8FD8FF, kGold = 0xFFD34D;
constexpr double kPortraitX = 110, kPortraitY = 168, kHintsX = 356, kBoardY = 140, kSheetY = 476, kBarY = 556;
// The candidate board keeps this far in from the right edge of what shows of the stage, as the back button
// keeps from the left; the details and help buttons below it end before the chat button, which stands at
// that edge over the bottom bar.
constexpr double kRightMargin = 20, kButtonPitch = 90, kButtonSize = 80, kChatGap = 10;
// Help ends kChatGap = 10 before the chat button, hence the 10 and its own 80 taken off. Details
// stands 90 further left, which leaves 10 between the two 80 wide buttons.
constexpr double kHelpX = Game::kSpeakerX - kChatGap - kButtonSize;
constexpr double kEmblemScale = 0.8, kFlagScale = 2;
}  // namespace

GessPicView::GessPicView() : BaseView(UIType::GESS_PIC) {
    setName("gessPic");
    addAtlas("gessPic");
    addAtlas("viewBg10Resource");
    isDestroyAts = true;
}

void GessPicView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("viewBg10"), false, 1136, 640);
    UiFactory::creatQuad(this, 0, 70, 1136, 46, 0.45, 0x050B18);
    // The band behind the portrait and its hints ends under the portrait's frame, not in an empty strip.
    UiFactory::creatQuad(this, 96, 150, 500, kPortraitY + 240 - 150, 0.35, 0x050B18);
    // Starts at 556 - 6 = 550 and is 90 high, so it reaches the stage's bottom edge at 640.
    UiFactory::creatQuad(this, 0, kBarY - 6, 1136, 90, 0.5, 0x050B18);

    // Until the first reply the counter lines show the day's full allowances; onQuestion then
    // replaces just their middle text.
    free_ = ThreeTfs::create(LanguageBag::getWords(kFreeLeft), std::to_string(GessPicManger::FREE_QUESTIONS), "", 26,
                             kLightBlue, kLightBlue, kLightBlue, 60);
    free_->setName("freeLine");
    free_->setPosition(Core::leftEdge(110), 64);
    addChild(free_);
    answers_ = ThreeTfs::create(LanguageBag::getWords(kAnswersLeft), std::to_string(GessPicManger::DAY_ANSWERS), "", 26,
                                kGold, kGold, kGold, 60);
    answers_->setName("answersLine");
    answers_->setPosition(Core::leftEdge(110) + 330, 64);
    addChild(answers_);

    title_ = UiFactory::creatTextField(this, 96, 118, 500, 32, "", 24, 0xFFFFFF, true, "center");
    title_->setName("title");
    title_->setAutoScale(true);

    UiFactory::creatImage(this, kPortraitX - 10, kPortraitY - 10, UiFactory::texture("gessPicFrame"), false, 220, 240);
    portrait_ = ImageL::getInstance();
    // The frame is 220 by 240 at (100, 158) and the portrait 180 by 200 at (120, 178), which
    // leaves a border of 20 on all four sides. Change the sizes and offsets together.
    portrait_->setShownSize(180, 200);
    portrait_->setPosition(kPortraitX + 10, kPortraitY + 10);
    addChild(portrait_);
    UiFactory::creatTextField(this, kHintsX, kPortraitY - 6, 120, 30, "球队", 24, kGold, true, "center");
    emblem_ = ImageL::getInstance();
    emblem_->setName("emblem");
    emblem_->setScale(kEmblemScale);
    emblem_->setPosition(kHintsX + 12, kPortraitY + 26);
    addChild(emblem_);
    UiFactory::creatTextField(this, kHintsX, kPortraitY + 126, 120, 30, "国家", 24, kGold, true, "center");
    flag_ = ImageL::getInstance();
    flag_->setName("flag");
    flag_->setScale(kFlagScale);
    flag_->setPosition(kHintsX + 12, kPortraitY + 162);
    addChild(flag_);

    sheet_ = AnswerSheet::create();
    sheet_->setName("sheet");
    sheet_->setPosition((1136 - AnswerSheet::kRowWidth) / 2, kSheetY);
    addChild(sheet_);
    board_ = SelectWordSheet::create();
    board_->setName("board");
    // The left edge is worked back from the right one by the board's own width, so the board must
    // already hold its buttons here; create() has added them.
    board_->setPosition(Core::rightEdge(1136 - kRightMargin) - board_->width(), kBoardY);
    addChild(board_);

    UiFactory::creatButton(this, Core::leftEdge(20), kBarY, UiFactory::texture("funBtn_back"),
                           ButtonL::Click::bind(this, [this] { closeBtnHandler(UIType::ACTIVITY_CENTER); }))
        ->setName("back");
    UiFactory::creatButton(this, Core::rightEdge(kHelpX - kButtonPitch), kBarY, UiFactory::texture("gessPicDetailBtn"),
                           ButtonL::Click::bind(this,
                                                [this] {
                                                    if (gm.viewManager)
                                                        gm.viewManager->openView(UIType::GESS_PIC_SPEC, false);
                                                }))
        ->setName("details");
    help_ = UiFactory::creatButton(this, Core::rightEdge(kHelpX), kBarY, UiFactory::texture("gessPicHelpBtn"),
                                   ButtonL::Click::bind(this, [this] {
                                       if (gm.sdkManger) gm.sdkManger->share(true);
                                   }));
    help_->setName("help");
    // A guest of the publisher's iOS edition has no friends to ask.
    const bool social = gm.sdkManger && gm.sdkManger->notGuestState(false);
    // Without an SDK manager social is false as well, so the button is then hidden just as for a
    // guest.
    help_->setVisible(social);
    help_->setTouchable(social);

    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();

    randExamQuestion(false);
    // close passes the same object and method to removeEvent; the two calls must be changed
    // together.
    EventDrive::registerEvent(GessPicManger::CONTINE_GUESS, EventHandler(this, &GessPicView::onContinue));
}

// The sheet is emptied before the request goes out, so the old answer is gone while the reply is
// on its way. The flag travels as the text "true" or "false", not as a boolean. Without a service
// nothing is sent and the old question stays on show.
void GessPicView::randExamQuestion(bool useFk) {
    if (sheet_) sheet_->clear();
    if (NetManager::gessPicService)
        NetManager::gessPicService->randExamQuestion(ServiceManager::Reply(this, &GessPicView::onQuestion),
                                                     Value(useFk ? "true" : "false"));
}

void GessPicView::onContinue(const std::any& useFk) {
    // A payload without a bool falls back to false, so coupons are spent only on an explicit true.
    randExamQuestion(payloadAs<bool>(useFk, false));
}

// Counters are stored and shown whether or not a question came along, because the dialogs opened
// below read them from the manager. afterQuestionReply, told whether a question could be read,
// then picks the branch. With no manager the reply is dropped and the screen stays as it was.
void GessPicView::onQuestion(const Value& reply) {
    auto& quiz = gm.gessPicManager;
    if (!quiz) return;
    const Value& info = reply["rsp"]["teamAnswerInfo"];
    quiz->setCounters(info["teamAnswer"]);
    free_->setTxt2(quiz->freeLine());
    answers_->setTxt2(quiz->answersLine());

    GessPicQuestion question;
    const bool asked = GessPicManger::readQuestion(info["examQuestion"], question);
    switch (quiz->afterQuestionReply(asked)) {
        case GessPicManger::Next::Ask: {
            const Player* player = quiz->catalogue(question.id);
            // With Config::debug set, the title gives the answer away, provided the catalogue
            // knows the footballer.
            title_->setText(Config::debug && player ? player->name : LanguageBag::getWords(kWhoIsHe));
            // This also brings back the candidates hidden during the previous question, since
            // updateTxt makes all places visible.
            board_->updateTxt(question.candidates);
            sheet_->setCount(question.rightAnswerLength);
            sheet_->examId = question.id;
            portrait_->updateTextureByUrl(
                Config::getPortraitResourceUrl("portrait" + std::to_string(question.imageId)));
            // A footballer missing from the catalogue has no club or nation to hint at.
            emblem_->setVisible(player != nullptr);
            // Nor has one whose catalogue row names no nation a flag.
            flag_->setVisible(player != nullptr && !player->nationId.empty());
            // Without a player both pictures were hidden just above, so the previous question's
            // hints cannot show. For an empty nationId an empty url is passed rather than "nflag"
            // with nothing behind it.
            if (player) {
                emblem_->updateTextureByUrl(PictureName::url(PictureName::crest(player->teamid)));
                flag_->updateTextureByUrl(
                    player->nationId.empty() ? std::string() : Config::getLoadResourceUrl("nflag" + player->nationId));
            }
            break;
        }
        // The right-answer dialog doubles as the end-of-day notice; it reads the counters stored
        // above, so setCounters has to come first.
        case GessPicManger::Next::DayDone:
            if (gm.viewManager) gm.viewManager->openView(UIType::GESS_PIC_GESS_CORRECTLY, false);
            break;
        case GessPicManger::Next::FreeUsedUp:
            if (gm.viewManager) gm.viewManager->openView(UIType::GESS_PIC_WARM_TIPS, false);
            break;
        // The counter lines written above are the whole update here: title, portrait and board
        // keep what they had.
        case GessPicManger::Next::CountersOnly: break;
    }
}

// The listener goes first, so that a later CONTINE_GUESS no longer asks for a question on behalf
// of a closed screen. The null checks cover a close that comes before initView has made the
// images.
void GessPicView::close() {
    EventDrive::removeEvent(GessPicManger::CONTINE_GUESS, EventHandler(this, &GessPicView::onContinue));
    if (portrait_) portrait_->clear();
    if (emblem_) emblem_->clear();
    if (flag_) flag_->clear();
    BaseView::close();
}

}  // namespace dugout
