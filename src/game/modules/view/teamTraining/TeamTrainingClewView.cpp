/*
 * Shows one card's training terms and, on confirmation, asks the server to start the period or to
 * end it early. The dialog takes its input from the training manager, whose card, spot and
 * operation must be set before the view is opened. initView() builds the widgets empty and then
 * fill() copies that state into members and writes the texts. onButton() works from the copied
 * card, spot and form, tests the club's funds, sends at most one request and closes the dialog.
 */
#include "game/modules/view/teamTraining/TeamTrainingClewView.h"

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/teamTraining/TeamTrainingManager.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/utils/StringUtil.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
// The field's own name stands over the dialog.
constexpr std::int64_t kTextTitle = 50000262;
constexpr std::int64_t kTextStartSub = 50000046, kTextQuickSub = 50000045, kTextTime = 50000048, kTextCost = 50000049;
constexpr std::int64_t kTextStart = 50000050, kTextQuick = 50000051, kTextCancel = 100355;
constexpr double kW = 710, kH = 490;
// The two buttons share the well's width, 16 in from its sides and 20 apart. Two of 322 (the design's width)
// would need 644 of a well 636 wide, so each is narrowed to what fits: 292.
constexpr double kButtonInset = 16, kButtonGap = 20;
// Worked through: of the 636 wide well, 2 × 16 for the insets and 20 for the gap leave 584, and
// half of that is 292.
constexpr double kButtonW = (kW - dialog::kWellX - dialog::kWellRight - 2 * kButtonInset - kButtonGap) / 2;
constexpr int kCancel = 0, kConfirm = 1;
constexpr std::uint32_t kInk = 0x1B2F52, kSoft = 0x4A5A78, kGreen = 0x1E8E3E;

// Formats a length in milliseconds; an end that has already passed gives a negative length, which
// is shown as zero.
std::string hms(double ms) {
    return StringUtil::getTimeHMS(ms > 0 ? static_cast<std::int64_t>(ms) : 0);
}
}  // namespace

TeamTrainingClewView::TeamTrainingClewView() : BaseView(UIType::TEAM_TRAINING_CLEW) {
    setName("fieldClew");
    addAtlas("TeamTrainingResource");
}

void TeamTrainingClewView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto box = UiFactory::creatNewViewBg1(*this, kW, kH);
    dialog::title(*box, kW, LanguageBag::getWords(kTextTitle));
    subtitle_ = UiFactory::creatTextField(box.get(), 60, 110, kW - 120, 56, "", 22, kSoft, false, "center");
    subtitle_->setWordWrap(true);
    property_ = UiFactory::creatTextField(box.get(), 90, 186, 160, 34, "", 26, kInk, true);
    now_ = UiFactory::creatTextField(box.get(), 250, 186, 120, 34, "", 26, kInk, true, "right");
    UiFactory::creatImage(box.get(), 390, 190, UiFactory::texture("teamTrainingImg_11"));
    after_ = UiFactory::creatTextField(box.get(), 440, 186, 140, 34, "", 26, kGreen, true);
    UiFactory::creatImage(box.get(), 90, 246, UiFactory::texture("teamTrainingImg_5"));
    UiFactory::creatTextField(box.get(), 130, 248, 150, 30, LanguageBag::getWords(kTextTime), 24, kSoft, true);
    timeText_ = UiFactory::creatTextField(box.get(), 280, 248, 300, 30, "", 24, kInk, true);
    UiFactory::creatTextField(box.get(), 130, 300, 150, 30, LanguageBag::getWords(kTextCost), 24, kSoft, true);
    currency_ = UiFactory::creatImage(box.get(), 90, 296, UiFactory::texture("teamTrainingImg_16"));
    costText_ = UiFactory::creatTextField(box.get(), 280, 300, 300, 30, "", 24, kInk, true);
    auto cancel = UiFactory::creatScale3Button(box.get(), dialog::kWellX + kButtonInset, dialog::buttonY(kH),
                                               "buttonImg1", Callback<int>(this, &TeamTrainingClewView::onButton),
                                               kButtonW, LanguageBag::getWords(kTextCancel), kCancel, kInk);
    cancel->setName("fieldClew.cancel");
    const bool start = gm.teamTrainingManager->operatingType == TeamTrainingManager::kStart;
    confirm_ = UiFactory::creatScale3Button(box.get(), dialog::kWellX + kButtonInset + kButtonW + kButtonGap,
                                            dialog::buttonY(kH), "buttonImg2",
                                            Callback<int>(this, &TeamTrainingClewView::onButton), kButtonW,
                                            LanguageBag::getWords(start ? kTextStart : kTextQuick), kConfirm);
    confirm_->setName("fieldClew.confirm");
    // Runs last because it writes into the text fields, the currency picture and the confirm
    // button created above.
    fill();
}

// Copies the manager's card, spot and form, so a later change of the manager's selection does not
// alter what this dialog sends. It then writes everything that depends on them.
void TeamTrainingClewView::fill() {
    auto& rules = *gm.teamTrainingManager;
    card_ = rules.currentTeamPlayer;
    spot_ = rules.currentId;
    start_ = rules.operatingType == TeamTrainingManager::kStart;
    subtitle_->setText(LanguageBag::getWords(start_ ? kTextStartSub : kTextQuickSub));
    confirm_->setText(LanguageBag::getWords(start_ ? kTextStart : kTextQuick));
    currency_->setTexture(UiFactory::texture(start_ ? "teamTrainingImg_16" : "teamTrainingImg_15"));
    // Without a card the values stay blank and the cost stays 0; the confirm button then only
    // closes the dialog.
    if (!card_) return;
    // A spot that trains nothing gives -1; it is treated as property 0 so that the look-ups below
    // get a valid property.
    const int p = std::max(TeamTrainingManager::spotProperty(spot_), 0);
    // Counts the periods already taken. Both the length and the price of the next period are
    // looked up by this number.
    const int n = TeamTrainingManager::timesOf(*card_, p);
    const int value = card_->getTrainingProperty(p);
    property_->setText(LanguageBag::getTrainingPropertyName(p));
    now_->setText(std::to_string(value));
    // Shows the value after the period, not the difference: 120 with a gain of 3 reads 123.
    after_->setText(std::to_string(value + TeamTrainingManager::gainPreview(*card_)));
    const auto& team = *gm.playerManager->team;
    if (start_) {
        timeText_->setText(hms(static_cast<double>(ConfigCofObj::getTariningTime(n))));
        cost_ = ConfigCofObj::getTariningExpend(n);
        costText_->setText(std::to_string(cost_) + " / " + std::to_string(team.fp));
    } else {
        const auto now = Core::getServerTime();
        timeText_->setText(hms(card_->finishPracticeTime - static_cast<double>(now)));
        // The price uses the same moment as the time above it, so the two agree: with 13 minutes
        // left it is floor(13 / 6) + 1 = 3.
        cost_ = TeamTrainingManager::quickFinishPrice(card_->finishPracticeTime, now);
        costText_->setText(std::to_string(cost_) + " / " + std::to_string(team.fk));
    }
}

// Handles both buttons. Whatever the outcome, including a refused payment, control reaches the
// closeView() at the end.
void TeamTrainingClewView::onButton(int id) {
    auto& rules = *gm.teamTrainingManager;
    if (id == kConfirm && card_) {
        auto& pm = *gm.playerManager;
        const Value playerId(double(card_->id));
        if (start_) {
            // Tests the price that fill() displayed; when judgeFP() refuses, neither the guide nor
            // the request goes on.
            if (pm.judgeFP(cost_)) {
                // The guide is moved on before the request goes out, and is skipped when there is
                // no guide manager.
                if (gm.guideManager) {
                    gm.guideManager->setCurrentStep(14);
                    gm.guideManager->updateGuide(UIType::TEAM_TRAINING);
                }
                // An empty std::function throws when called, so each request first checks that a
                // sender has been set.
                if (rules.send)
                    rules.send("PracticeService.prcticeTeamPlayer",
                               TeamTrainingManager::param("playerId", playerId, "position", Value(double(spot_))));
            }
        } else {
            // Measured again at the press: the time may have run out, or the price gone down.
            const auto now = Core::getServerTime();
            // A period that ran out while the dialog stood open is ended with the plain finish
            // request, without a coupon test.
            if (card_->finishPracticeTime <= static_cast<double>(now)) {
                if (rules.send)
                    rules.send("PracticeService.finishPrcticeTeamPlayer",
                               TeamTrainingManager::param("playerId", playerId));
            } else if (pm.judgeFK(TeamTrainingManager::quickFinishPrice(card_->finishPracticeTime, now))) {
                // The fresh price may be below the displayed one: opened with 12.5 minutes left
                // the dialog shows 3, while a press one minute later is tested against floor(11.5
                // / 6) + 1 = 2.
                if (rules.send)
                    rules.send("PracticeService.quickFinishPrctice", TeamTrainingManager::param("playerId", playerId));
            }
        }
    }
    gm.viewManager->closeView(UIType::TEAM_TRAINING_CLEW);
}

}  // namespace dugout
