/*
 * Shows the dialog before a campaign match and turns its buttons into calls on the match, tower
 * and career managers. The stage arrives by event: onDare stores it, and the widgets are built
 * once both it and the atlas are in, in either order. After that showStage fills the widgets from
 * stage_ and the club record, and team updates refresh the strengths and the formation mark. An
 * action other than closing needs a stage and must pass the bench and equipment checks before it
 * runs. close removes the listeners that open and initView registered.
 */
#include "game/modules/view/wordCircuit/DareView.h"

#include <cmath>

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/AwardConfigObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/RewardCofObj.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/EquipManager.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Lineup.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/pk/PKResult.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/europeanClubView/EuropeanClubChallengeManager.h"
#include "game/modules/view/legend/LegendManager.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "game/modules/view/wordCircuit/SubPostionTipsView.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"

namespace dugout {

namespace {
constexpr int kTitle = 102222, kRewardHead = 102225, kRewardLead = 102220, kCost = 50000339, kNoSweep = 104503;
constexpr int kBenchNeed = 5;
// Entry i belongs to formation type i + 1, as do the x positions below and the buttons in own_ and
// rival_.
constexpr const char* kFormationNames[3] = {"4-3-3", "4-4-2", "5-4-1"};
constexpr double kOwnX[3] = {14, 164, 314};
constexpr double kRivalX[3] = {480, 630, 780};
constexpr double kRowY = 326;

DataModules::Team* team() {
    auto& p = GameManager::getInstance().playerManager;
    return p ? p->team.get() : nullptr;
}
// The club's formation in use: its type and level.
std::pair<int, int> ownFormation() {
    auto* club = team();
    const int type = club ? club->currLineup : 0;
    auto& lineups = GameManager::getInstance().lineupManager;
    // The level comes from the lineup record filed under the club's current type. Without a
    // manager or a record the type stands with level 1, and without a club the type is 0.
    if (lineups) {
        if (auto it = lineups->lineupList.find(type); it != lineups->lineupList.end() && it->second) {
            return {it->second->type, it->second->grade};
        }
    }
    return {type, 1};
}
}  // namespace

DareView::DareView() : BaseView(UIType::DAREVIEW) {
    addAtlas("dareResource");
    isDestroyAts = true;
}

void DareView::open() {
    EventDrive::registerEvent(CircuitManager::DARE_CIRCUIT, EventHandler(this, &DareView::onDare));
    BaseView::open();
}

std::string DareView::penalty(int cap, int type, int level, int otherType, int otherLevel) {
    // The other side's formation goes first, since it does the restraining. A value of 0 or less
    // gives an empty string, so the caller can append the result untested. The loss is rounded up:
    // a cap of 801 at 0.1 loses 80.1 and reads " -81".
    const double value = Lineup::getRestrainValue(otherType, otherLevel, type, level);
    if (value <= 0) return {};
    // The share is a decimal fraction: 800 x 0.105 is 84, not the 85 that its binary form would round up to.
    return " -" + std::to_string(static_cast<int>(std::ceil(cap * value - 1e-9)));
}

int DareView::playsToBonus(int every, std::optional<int> played) {
    if (every <= 0) return 0;
    // A multiple of the interval starts a new round, so a played count never yields 0 here. With
    // an interval of 5, 12 plays give 5 - 2 = 3, and 10 plays give 5.
    return played ? every - *played % every : every;
}

// With a stage reward R, a bonus every 5 plays and 12 played, the line is the lead, R, the 、, then
// the clause that asks for 3 more plays and names the bonus.
std::string DareView::rewardLine(const Circuit& stage, std::optional<int> played) {
    std::string line = LanguageBag::getWords(kRewardHead);
    bool shown = false;
    if (!stage.circuitInfo.empty()) {
        line = LanguageBag::getWords(kRewardLead) + stage.circuitInfo;
        shown = true;
    }
    if (stage.pkArardTimes > 0) {
        // Set before the lookup, so a stage with a play interval but neither a reward of its own
        // nor a table entry still returns the bare head.
        shown = true;
        // A bonus that the reward table lacks is left out.
        if (auto bonus = RewardCofObj::get(stage.pkTimesArard)) {
            // The 、 parts the clause from a stage's own reward; after the bare head it would stand alone
            // ("奖励、再打 5 次…"), so there the clause follows the head's colon form instead.
            if (!stage.circuitInfo.empty()) {
                line += "、";
            } else {
                line = LanguageBag::getWords(kRewardLead);
            }
            line += "再打 " + std::to_string(playsToBonus(stage.pkArardTimes, played)) + " 次可获得 " +
                    bonus->getRewardString();
        }
    }
    return shown ? line : std::string();
}

std::string DareView::formationTexture(int type, bool selected) {
    static constexpr int kDigit[4] = {0, 4, 5, 3};
    // Keeps the index inside kDigit, whose entry 0 is only padding. Type 2 selected gives
    // "draeImg5_1"; a type outside 1 to 3 gives an empty name.
    if (type < 1 || type > 3) return {};
    return "draeImg" + std::to_string(kDigit[type]) + "_" + (selected ? "1" : "0");
}

void DareView::loadResourceOver() {
    // Kept for onDare: when the atlas is in before the stage, onDare sees this flag and runs the
    // base step itself.
    loaded_ = true;
    // Built once both the atlas and the stage are in, whichever comes last.
    if (stage_) BaseView::loadResourceOver();
}

void DareView::onDare(const EventPayload& payload) {
    const auto* dare = std::any_cast<DareCircuit>(&payload);
    if (!dare || !dare->circuit) return;
    stage_ = dare->circuit;
    star_ = dare->star;
    // A built dialog is only refilled, and a loaded but unbuilt one is built now. With the atlas
    // still out nothing happens here, and loadResourceOver builds the dialog later from the stored
    // stage.
    if (built_) {
        showStage();
    } else if (loaded_ && openState) {
        BaseView::loadResourceOver();
    }
}

void DareView::initView() {
    built_ = true;
    CareerFrame::addShade(*this);
    auto panel = std::make_shared<Sprite>();
    panel->setPosition(98, 54);
    addChild(panel);
    auto frame = UiFactory::creatScale9Image(UiFactory::texture("darePlate"), 30, 30, 340, 180);
    frame->setSize(940, 540);
    panel->addChild(frame);
    UiFactory::creatTextField(panel.get(), 320, 18, 300, 44, LanguageBag::getWords(kTitle), 34, 0xFFFFFF, true,
                              "center");
    auto close = UiFactory::creatButton(panel.get(), 884, -14, UiFactory::texture("closeBtn"),
                                        Callback<const Value&>::bind(this, [this] { onAction(CLOSE); }));
    close->setName("dare_close");
    UiFactory::creatImage(panel.get(), 390, 110, UiFactory::texture("dareVs"));
    auto side = [&](double x, std::shared_ptr<ImageL>& logo, std::shared_ptr<TextField>& name,
                    std::shared_ptr<TextField>& cap) {
        logo = ImageL::getInstance(CareerFrame::crestUrl(113));
        logo->setPosition(x + 100, 74);
        panel->addChild(logo);
        name = UiFactory::creatTextField(panel.get(), x, 202, 320, 36, "", 28, 0xFFFFFF, true, "center");
        cap = UiFactory::creatTextField(panel.get(), x, 240, 320, 34, "", 26, 0xFFE27A, true, "center");
    };
    side(60, ownLogo_, ownName_, ownCap_);
    side(560, rivalLogo_, rivalName_, rivalCap_);
    ownCap_->setName("dare_ownCap");
    rivalCap_->setName("dare_rivalCap");
    for (std::size_t i = 0; i < 3; ++i) {
        const int type = static_cast<int>(i) + 1;
        UiFactory::creatTextField(panel.get(), kOwnX[i], kRowY - 30, 150, 28, kFormationNames[i], 22, 0xCFE0FF, true,
                                  "center");
        UiFactory::creatTextField(panel.get(), kRivalX[i], kRowY - 30, 150, 28, kFormationNames[i], 22, 0xCFE0FF, true,
                                  "center");
        // The type passed as the button's id comes back to onOwn as its Value, so one handler
        // serves all three buttons.
        own_[i] =
            UiFactory::creatButton(panel.get(), kOwnX[i], kRowY, UiFactory::texture(formationTexture(type, false)),
                                   Callback<const Value&>(this, &DareView::onOwn), "lv.1", type, 0xFFFFFF, 24);
        own_[i]->setName("dare_own" + std::to_string(type));
        rival_[i] =
            UiFactory::creatButton(panel.get(), kRivalX[i], kRowY, UiFactory::texture(formationTexture(type, false)),
                                   {}, "lv.1", type, 0xFFFFFF, 24);
        rival_[i]->setEnabled(false);
        rival_[i]->setAlpha(1);
    }
    reward_ = UiFactory::creatTextField(panel.get(), 40, 384, 860, 32, "", 24, 0xFFFFFF, false, "center");
    reward_->setName("dare_reward");
    // A long reward (the stage's and the bonus for more plays) stays on its one line, set smaller.
    reward_->setWordWrap(false);
    reward_->setAutoScale(true);
    UiFactory::creatImage(panel.get(), 386, 412, UiFactory::texture("darePower"));
    // Clear of the glowing frame that the tutorial lays round the assist button below it.
    cost_ = UiFactory::creatTextField(panel.get(), 428, 410, 200, 30, "", 24, 0xFFE27A, true);
    const std::pair<const char*, std::string> buttons[4] = {{"buttonImg4", "扫荡"},
                                                            {"buttonImg3", "好友助战"},
                                                            {"buttonImg2", LanguageBag::getWords(kTitle)},
                                                            {"buttonImg4", "挂机"}};
    // The row stands where the tutorial's pointer shows the friend-help and start buttons.
    const double xs[4] = {110, 370, 630, 110};
    const char* names[4] = {"dare_sweep", "dare_friend", "dare_start", "dare_auto"};
    for (std::size_t i = 0; i < 4; ++i) {
        // The id is the index plus one, matching Action, so the arrays must keep the order SWEEP,
        // FRIEND, START, AUTO. Sweep and auto share x 110, and showStage makes just one of them
        // visible.
        actions_[i] = UiFactory::creatScale3Button(panel.get(), xs[i], 458, buttons[i].first,
                                                   Callback<int>(this, &DareView::onAction), 200, buttons[i].second,
                                                   static_cast<int>(i) + 1, 0xFFFFFF, -10, 28);
        actions_[i]->setName(names[i]);
    }
    // Must follow the last widget, because it writes to them without null checks. The team
    // listener comes after it, since onTeam touches the same widgets.
    showStage();
    EventDrive::registerEvent("playerManager_update_team", EventHandler(this, &DareView::onTeam));
    listeningTeam_ = true;
}

Scale3ButtonL* DareView::actionButton(int id) const {
    if (id < SWEEP || id > AUTO) return nullptr;
    return actions_[static_cast<std::size_t>(id - 1)].get();
}

void DareView::showStage() {
    if (!stage_) return;
    updateCaps();
    const bool tower = stage_->circuitMode == Circuit::GAME_CIRCUIT_EUROPEAN_CLUB;
    actions_[SWEEP - 1]->setVisible(!tower);
    actions_[FRIEND - 1]->setVisible(!tower);
    actions_[AUTO - 1]->setVisible(tower);
    actions_[START - 1]->setVisible(true);
    // The play count is looked up in the career data first, and in the legend data only if that
    // has no record. If neither has one it stays empty, and playsToBonus then answers the full
    // interval, as for 0 plays.
    std::optional<int> played;
    if (auto& career = gm.circuitManager) {
        if (auto it = career->curCircuitData.find(stage_->circuitId); it != career->curCircuitData.end()) {
            played = it->second.pkTotalCount;
        }
    }
    if (auto& legend = gm.legendManager; legend && !played) {
        if (auto it = legend->curEctypeCircuitData.find(stage_->circuitId); it != legend->curEctypeCircuitData.end()) {
            played = it->second.pkTotalCount;
        }
    }
    const std::string line = rewardLine(*stage_, played);
    reward_->setVisible(!line.empty());
    reward_->setText(line);
    cost_->setText(LanguageBag::getWords(kCost) + " " + std::to_string(stage_->costPower));
    auto* club = team();
    setOwnRow(club ? club->currLineup : 0);
    setRivalRow(stage_->teamCurrLineup, stage_->teamCurrLineipGrade);
    ownName_->setText(club ? club->teamName : "");
    rivalName_->setText(stage_->teamName);
    ownLogo_->updateTextureByUrl(CareerFrame::crestUrl(club ? club->logoId : 0));
    rivalLogo_->updateTextureByUrl(CareerFrame::crestUrl(stage_->teamLogoId));
}

void DareView::updateCaps() {
    auto* club = team();
    const auto [type, level] = ownFormation();
    // Counted afresh, as the face and the lineup screen count it: the club record's stored figure may still be
    // the one from before the cards last grew.
    auto& lineups = gm.lineupManager;
    const int cap = lineups && club ? lineups->getTeamCap() : club ? club->cap : 0;
    // Both strengths show in full with the loss as a suffix, such as "800 -84". The two penalty
    // calls swap the formations, since each side is measured against the other.
    ownCap_->setText(std::to_string(cap) +
                     penalty(cap, type, level, stage_->teamCurrLineup, stage_->teamCurrLineipGrade));
    rivalCap_->setText(std::to_string(stage_->teamCap) +
                       penalty(stage_->teamCap, stage_->teamCurrLineup, stage_->teamCurrLineipGrade, type, level));
}

void DareView::onTeam(const EventPayload&) {
    if (!stage_) return;
    updateCaps();
    // The mark follows the formation that the club really uses, so a refused switch shows no change.
    if (auto* club = team()) setOwnRow(club->currLineup);
}

void DareView::setOwnRow(int type) {
    auto& lineups = gm.lineupManager;
    for (std::size_t i = 0; i < 3; ++i) {
        const int t = static_cast<int>(i) + 1;
        std::shared_ptr<Lineup> record;
        if (lineups) {
            if (auto it = lineups->lineupList.find(t); it != lineups->lineupList.end()) record = it->second;
        }
        // The mark compares the record's own type, not its key; a slot without a record counts as
        // its own type at level 1.
        const int recordType = record ? record->type : t;
        own_[i]->changTexture(UiFactory::texture(formationTexture(t, recordType == type)));
        // The formation buttons write their level "Lv5", without the dot of the level text elsewhere.
        own_[i]->setText("Lv" + std::to_string(record ? record->grade : 1));
    }
}

void DareView::setRivalRow(int type, int level) {
    for (std::size_t i = 0; i < 3; ++i) {
        const int t = static_cast<int>(i) + 1;
        // Only the formation that the rival uses shows a level; the others go blank and half
        // transparent. A type outside 1 to 3 leaves all three that way.
        const bool on = t == type;
        rival_[i]->changTexture(UiFactory::texture(formationTexture(t, on)));
        // The rival's button is written as the club's are, "Lv": the two rows of one dialog in two casings
        // ("Lv5" beside "lv2") read as a slip.
        rival_[i]->setText(on ? "Lv" + std::to_string(level) : "");
        rival_[i]->setAlpha(on ? 1 : 0.5);
    }
}

void DareView::onOwn(const Value& id) {
    const int type = id.asInt();
    auto* club = team();
    if (club && type != club->currLineup && gm.lineupManager) gm.lineupManager->changLineup(type);
    setOwnRow(type);
}

bool DareView::passGates() {
    auto& players = gm.playerManager;
    if (!players) return false;
    const std::vector<int> free = players->getNullSubstituteArr();
    // Looks at no more than the first two counts and stops at the first one below 5, opening a tip
    // in place of the action. isBabyTip is set before the view opens and is true when the second
    // count is the short one.
    for (std::size_t i = 0; i < free.size() && i < 2; ++i) {
        if (free[i] < kBenchNeed) {
            SubPostionTipsView::isBabyTip = i == 1;
            if (gm.viewManager) gm.viewManager->openView(UIType::SUBPOSTIONTIPSVIEW, false);
            return false;
        }
    }
    // The equipment check runs only for a stage whose award entry holds equipment; without an
    // entry or an equipment manager the stage passes. stage_ is dereferenced here, so the caller
    // must have tested it, as onAction does.
    if (auto award = AwardConfigObj::get(stage_->circuitId); award && !award->getAwardEquip().empty()) {
        if (gm.equipManager && !gm.equipManager->judgeBagNull(1)) return false;
    }
    return true;
}

void DareView::onAction(int id) {
    // Handled ahead of the checks, so the dialog can be closed without a stage or while a check
    // would fail.
    if (id == CLOSE) {
        if (gm.viewManager) gm.viewManager->closeView(viewId);
        return;
    }
    if (!stage_ || !passGates()) return;
    auto& pk = gm.pkManager;
    if (id == FRIEND) {
        auto stage = stage_;
        // The view opens before the event goes out, since an event reaches just the handlers
        // registered by then.
        if (gm.viewManager) gm.viewManager->openView(UIType::PK_FRIEND_VIEW);
        EventDrive::doEvent(CircuitManager::PKFRIEND_NEED_DATA, PKFriendNeed{0, 0, stage});
    } else if (id == START) {
        if (pk) pk->pkCircuit(*stage_);
    } else if (id == SWEEP) {
        sweep();
    } else if (id == AUTO) {
        if (auto& tower = gm.europeanClubChallengeManager) tower->isAuto = true;
        if (pk) pk->pkCircuit(*stage_);
    }
}

void DareView::sweep() {
    // Uses the star count that came with the stage: 2 stars give a notice and send no request.
    if (star_ < 3) {
        UpClew::addClew(LanguageBag::getWords(kNoSweep));
        return;
    }
    Value params = Value::object();
    params.set("circuitId", stage_->circuitId);
    // The reply holds its own pointer to the stage, so it records the one that was swept even if
    // onDare has since put another in stage_.
    auto stage = stage_;
    auto& career = gm.circuitManager;
    if (!career || !career->ports.send) return;
    career->ports.send("PKService.sdCircuit", std::move(params),
                       ServiceManager::Reply::bind(this, [stage](const Value& m) {
                           auto& gm = GameManager::getInstance();
                           if (!gm.pkManager) return;
                           gm.pkManager->fanpaiNum = 0;
                           gm.pkManager->pkResult = PKResult::getData(m["rsp"]["result"]);
                           gm.pkManager->curCircuit = *stage;
                           if (gm.viewManager) gm.viewManager->openView(UIType::PK_WIPE_OUT);
                       }));
}

void DareView::close() {
    EventDrive::removeEvent(CircuitManager::DARE_CIRCUIT, EventHandler(this, &DareView::onDare));
    // The team listener and the crests exist only once initView has run, so a dialog closed before
    // it was built skips them.
    if (listeningTeam_) EventDrive::removeEvent("playerManager_update_team", EventHandler(this, &DareView::onTeam));
    listeningTeam_ = false;
    if (ownLogo_) ownLogo_->dispose();
    if (rivalLogo_) rivalLogo_->dispose();
    BaseView::close();
}

}  // namespace dugout
