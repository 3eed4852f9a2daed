/*
 * Shows what the current coach's boost adds to the team and sends requests to raise it. The
 * numbers are written by update alone, which runs when the opening effect ends and on each coach
 * or team event. A button press goes through the checks in boost to the coach service; the reply
 * shows a message and asks for the coach again, so a new rate reaches the texts through update and
 * not from the reply. Closing stops the events first, then plays the shrinking effect before the
 * base view closes.
 */
#include "game/modules/view/lineup/AddMoraleView.h"

#include <cmath>

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/effect/EffectUtile.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Coach.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/core/Num.h"
#include "services/CoachService.h"

namespace dugout {

namespace {
constexpr TextId kTitle{102356};
constexpr TextId kCoach{102751};
constexpr TextId kBefore{102752};
constexpr TextId kRate{102753};
constexpr TextId kNote{102754};
constexpr TextId kCost{50000211};
constexpr TextId kCostFk{50000212};
constexpr TextId kPerFp{102757};
constexpr TextId kPerFk{102758};
constexpr TextId kHaveFp{102759};
constexpr TextId kHaveFk{102760};
constexpr TextId kBoostFp{102755};
constexpr TextId kBoostFk{102756};
constexpr TextId kAtCeiling{50000213};
constexpr TextId kNoFkLeft{102762};
constexpr TextId kNoFpLeft{102763};
constexpr TextId kIncrease[3] = {TextId{102764}, TextId{102765}, TextId{102766}};
constexpr double kW = 1000, kH = 560;
// The bands stand this far in from the well's sides.
constexpr double kBandInset = 6;

std::string bracketed(int n) {
    return "(" + std::to_string(n) + ")";
}
}  // namespace

// Splits the team's cap, which already contains the boost, into the part without it and the part
// it brings. With a cap of 1200, a lineup value of 100 and a rate of 10, b is 1200 / (100 + 10 +
// 10) = 10, so before is 1100 and gain 100. The divisor takes its rate from the team and the gain
// takes it from the coach, so the parts match the cap only while those two agree.
AddMoraleView::Values AddMoraleView::values(const DataModules::Team& team, const coach::Coach& coach) {
    // The lineup value counts in tenths of a percent; dividing by 10.0 keeps the fraction that an
    // integer division would drop.
    const int a = coach.valueForLineup(team.currLineup);
    const double b = divOr(static_cast<double>(team.cap), 100 + team.boostRate + a / 10.0, 0.0);
    // Each part is rounded up by itself, so together they can exceed the cap by one: a cap of 1000
    // at rate 10 and lineup value 0 gives 910 and 91.
    return {toInt(std::ceil(b * (100 + a / 10.0))), toInt(std::ceil(b * coach.boostRate))};
}

AddMoraleView::AddMoraleView() : BaseView(UIType::AddMorale) {}

void AddMoraleView::initView() {
    coach_ = gm.playerManager->curCoach;
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    panel_ = UiFactory::creatNewViewBg1(*this, kW, kH);
    auto* p = panel_.get();
    // The prices on a blue band, the two ways to pay on a gold one, both inset in the well.
    const double bandX = dialog::kWellX + kBandInset, bandW = kW - dialog::kWellX - dialog::kWellRight - 2 * kBandInset;
    dialog::band(*p, bandX, 302, bandW, 108, 0x2F7FE0, 0.12);
    // The height is worked out from the panel's foot, so the gold band ends 10 above the well's
    // lower edge whatever kH is.
    dialog::band(*p, bandX, 418, bandW, kH - dialog::kWellFoot - 10 - 418, 0xF2B31B, 0.12);
    dialog::title(*p, kW, LanguageBag::getWords(kTitle));
    auto close = UiFactory::creatButton(p, kW - 84, 10, UiFactory::texture("closeBtn"),
                                        ButtonL::Click::bind(this, [this](const Value&) { closeHandler(); }));
    close->setName("morale.close");
    auto label = [p](double x, double y, TextId id) {
        UiFactory::creatTextField(p, x, y, 260, 34, LanguageBag::getWords(id), 26, 0x1B2F52, true);
    };
    label(80, 118, kCoach);
    // The value fields are created empty here and stay blank until update first runs.
    name_ = UiFactory::creatTextField(p, 340, 118, 300, 34, "", 26, 0x0D5A2A, true);
    label(80, 160, kBefore);
    before_ = UiFactory::creatTextField(p, 340, 160, 150, 34, "", 26, 0x1B2F52, true);
    before_->setName("morale.before");
    gain_ = UiFactory::creatTextField(p, 490, 160, 150, 34, "", 26, 0x1E8A3A, true);
    gain_->setName("morale.gain");
    label(80, 202, kRate);
    rate_ = UiFactory::creatTextField(p, 340, 202, 150, 34, "", 26, 0xC33408, true);
    rate_->setName("morale.rate");
    auto note = UiFactory::creatTextField(p, 80, 246, kW - 160, 50, LanguageBag::getWords(kNote), 22, 0x4A5F86);
    note->setWordWrap(true);
    // The two ways to pay, side by side.
    auto costLine = [p](double x, TextId cost, int amount, TextId per, std::shared_ptr<TextField>& left) {
        UiFactory::creatTextField(p, x, 320, 60, 32, LanguageBag::getWords(cost), 24, 0x1B2F52);
        UiFactory::creatTextField(p, x + 54, 318, 60, 34, std::to_string(amount), 26, 0xC33408, true);
        UiFactory::creatTextField(p, x + 110, 320, 170, 32, LanguageBag::getWords(per), 24, 0x1B2F52);
        left = UiFactory::creatTextField(p, x + 286, 320, 80, 32, "", 24, 0x1E8A3A, true);
    };
    costLine(80, kCost, coach::Coach::BOOST_NEED_FP, kPerFp, fpLeft_);
    costLine(540, kCostFk, coach::Coach::BOOST_NEED_FK, kPerFk, fkLeft_);
    UiFactory::creatTextField(p, 80, 364, 150, 32, LanguageBag::getWords(kHaveFp), 24, 0x1B2F52);
    fp_ = UiFactory::creatTextField(p, 230, 364, 200, 32, "", 24, 0xB07A00, true);
    UiFactory::creatTextField(p, 540, 364, 150, 32, LanguageBag::getWords(kHaveFk), 24, 0x1B2F52);
    fk_ = UiFactory::creatTextField(p, 690, 364, 200, 32, "", 24, 0xB07A00, true);
    // Two buttons of the design's 460 would fill the 926 of the well edge to edge; at 440 they stand on the gold
    // band with room at its ends and between them.
    constexpr double kButtonW = 440;
    // Both buttons call boost, and the mode given as the button's id tells it which way to pay.
    auto fp = UiFactory::creatScale3Button(p, bandX + 10, dialog::buttonY(kH), "buttonImg2",
                                           Callback<int>(this, &AddMoraleView::boost), kButtonW,
                                           LanguageBag::getWords(kBoostFp), MODE_FP);
    fp->setName("morale.fp");
    // Placed from the band's right end, 10 in, to mirror the coin button at the left.
    auto fk = UiFactory::creatScale3Button(p, bandX + bandW - 10 - kButtonW, dialog::buttonY(kH), "buttonImg3",
                                           Callback<int>(this, &AddMoraleView::boost), kButtonW,
                                           LanguageBag::getWords(kBoostFk), MODE_FK);
    fk->setName("morale.fk");
    // Set together with the registrations, so that unlisten knows there is something to remove.
    listening_ = true;
    EventDrive::registerEvent(PlayerManager::UPDATE_CURCOACH, EventHandler(this, &AddMoraleView::update));
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &AddMoraleView::update));
    // The first filling of the texts waits for the opening effect, unless one of the two events
    // comes sooner.
    EffectUtile::openViewEffect1(panel_, Callback<>::bind(this, [this] { update(); }));
}

void AddMoraleView::update(const EventPayload&) {
    // The coach is read anew each time, since the manager may hold another object after an update.
    coach_ = gm.playerManager->curCoach;
    // name_ stands for all the fields, which initView creates together. Without a coach the texts
    // keep what they last showed.
    if (!coach_ || !name_) return;
    const auto& team = *gm.playerManager->team;
    const Values v = values(team, *coach_);
    name_->setText(coach_->name);
    before_->setText(std::to_string(v.before));
    gain_->setText("+" + std::to_string(v.gain));
    rate_->setText("+" + std::to_string(coach_->boostRate) + "%");
    fpLeft_->setText(bracketed(coach_->maxFpBoost));
    fkLeft_->setText(bracketed(coach_->maxFkBoost));
    fp_->setText(std::to_string(team.fp));
    fk_->setText(std::to_string(team.fk));
}

void AddMoraleView::boost(int mode) {
    auto coach = gm.playerManager->curCoach;
    if (!coach) return;
    // The coach's morale is the ceiling of the rate: with morale 80 a rate of 79 may still be
    // raised, a rate of 80 may not. This is tested before the club's funds, so a coach at the
    // ceiling gets this message whatever the club holds.
    if (coach->morale <= coach->boostRate) {
        Alert::show(LanguageBag::getWords(kAtCeiling), {}, "ok", "");
        return;
    }
    auto& pm = *gm.playerManager;
    // Any mode other than MODE_FK is checked as a coin payment. Funds are judged before the boosts
    // left, and a failed check ends the call before the server is asked.
    if (mode == MODE_FK) {
        if (!pm.judgeFK(coach::Coach::BOOST_NEED_FK)) return;
        if (coach->maxFkBoost < 1) return (void)UpClew::addClew(LanguageBag::getWords(kNoFkLeft));
    } else {
        if (!pm.judgeFP(coach::Coach::BOOST_NEED_FP)) return;
        if (coach->maxFpBoost < 1) return (void)UpClew::addClew(LanguageBag::getWords(kNoFpLeft));
    }
    if (!NetManager::coachService) return;
    NetManager::coachService->boostTeam(Value(mode), CoachService::Reply(this, &AddMoraleView::onBoosted));
}

void AddMoraleView::onBoosted(const Value& reply) {
    const int increase = reply["rsp"]["increase"].asInt();
    // The value indexes a table of three messages, so anything outside 0 to 2 shows none; the
    // coach is asked for again in either case.
    if (increase >= 0 && increase <= 2) UpClew::addClew(LanguageBag::getWords(kIncrease[increase]));
    if (NetManager::coachService) NetManager::coachService->getUsedCoach();
}

void AddMoraleView::closeHandler(int) {
    // Sent before the view goes. close does not send it, so a caller that skips this handler
    // leaves the server untold.
    if (NetManager::coachService) NetManager::coachService->finishBoostTeam();
    if (gm.viewManager) gm.viewManager->closeView(UIType::AddMorale);
}

void AddMoraleView::unlisten() {
    // The flag lets close run more than once without removing the handlers twice.
    if (!listening_) return;
    listening_ = false;
    EventDrive::removeEvent(PlayerManager::UPDATE_CURCOACH, EventHandler(this, &AddMoraleView::update));
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &AddMoraleView::update));
}

void AddMoraleView::close() {
    unlisten();
    coach_.reset();
    // A second call while the panel is still shrinking stops here, so the effect and the base
    // close are not started again.
    if (closing_) return;
    closing_ = true;
    // Without a panel there is nothing to shrink, and the base view closes at once.
    if (!panel_) return BaseView::close();
    // Shrinks away first; the screen closes when the panel is gone.
    EffectUtile::closeViewEffect1(panel_, Callback<>::bind(this, [this] { BaseView::close(); }));
}

}  // namespace dugout
