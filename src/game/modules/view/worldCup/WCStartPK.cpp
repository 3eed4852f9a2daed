/*
 * Shows both sides of the coming match and lets the player switch line-up before starting it.
 * initData builds the dialog on first use, then fills it from the reply and configuration and
 * listens for team updates, so the strength shown follows changes made while the panel is open.
 * The opponent's line-up type and grade are stored first, since both the markings and the strength
 * depend on them. start checks the benches and either opens a tip or raises the event, and close
 * ends the listening.
 */
#include "game/modules/view/worldCup/WCStartPK.h"

#include <cmath>

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/WCLineupCofObj.h"
#include "game/gameConfigData/WCTeamCofObj.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/WorldCupManager.h"
#include "game/modules/DataModules/Lineup.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "game/modules/view/wordCircuit/SubPostionTipsView.h"
#include "game/modules/view/worldCup/WCAward.h"
#include "game/modules/view/worldCup/WCCommon.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {
constexpr TextId kStart{50000255}, kStake{50000256}, kPieces{50000344}, kTitleStake{50000257};
// In order of line-up type: index 0 is type 1, index 2 is type 3.
constexpr const char* kFormations[] = {"draeImg4_0", "draeImg5_0", "draeImg3_0"};
// The player's three buttons carry these ids, for line-up types 1 to 3.
constexpr int kFirstId = 10;
constexpr double kW = 900, kH = 540, kIcon = 52;
// The middles of the two sides: each side's logo, name, figure and row of three line-ups (300 wide) stand on
// it, the rows clear of the well's sides.
constexpr double kMine = 214, kRival = 686;

// Empty when no player is found for the prize, so the stake line then mentions only the stage and
// fp.
std::string playerPart(const WorldCupManager::StagePrize& row) {
    auto& pm = GameManager::getInstance().playerManager;
    auto p = WorldCupManager::getPlayer(pm ? pm->playerBaseData : nullptr, row.playerId);
    if (!p) return "";
    return "+" + std::to_string(row.count) + LanguageBag::getWords(kPieces) + p->name;
}

// Uses find so that asking for a type the player lacks does not insert an empty entry. Callers
// take null as grade 0.
std::shared_ptr<Lineup> lineupOf(int type) {
    auto& lm = GameManager::getInstance().lineupManager;
    if (!lm) return nullptr;
    auto it = lm->lineupList.find(type);
    return it == lm->lineupList.end() ? nullptr : it->second;
}
}  // namespace

WCStartPK::WCStartPK() = default;

std::string WCStartPK::stakeLine(int cj, int my, int winNum) {
    std::string current, next;
    // With no stage reached yet the first part stays empty, and stakeLine leaves it out.
    if (auto stage = WorldCupManager::getRanks(cj)) {
        const auto row = WorldCupManager::getAward(cj);
        current = LanguageBag::getWords(kStake, {Value(*stage), Value(row.fp)}) + playerPart(row);
    }
    const auto nextStage = WorldCupManager::getRanks(cj, true).value_or("");
    // The final stage names a title instead of the usual prize. The count includes the win at
    // stake: with winNum 2 the title for 3 is looked up. If there is none, the second part is
    // omitted.
    if (WorldCupManager::isChampion(cj, true)) {
        auto team = WCTeamCofObj::getTeamByTeamId(my);
        const std::string title = team ? WCAward::getChampionAward2(*team, winNum + 1) : std::string();
        if (!title.empty()) next = LanguageBag::getWords(kTitleStake, {Value(nextStage), Value(title)});
    } else {
        const auto row = WorldCupManager::getAward(cj, true);
        next = LanguageBag::getWords(kStake, {Value(nextStage), Value(row.fp)}) + playerPart(row);
    }
    // Four spaces precede each part, so a line that is not empty also begins with them.
    std::string line;
    if (!current.empty()) line += "    " + current;
    if (!next.empty()) line += "    " + next;
    return line;
}

// The loss is rounded up: a cap of 1001 with a restraint of 0.1 loses 101 and shows 900. The bonus
// is written beside the figure and not summed, as in "900  +50"; a bonus of zero or less is not
// shown.
std::string WCStartPK::fightText(int cap, double restrain, int add) {
    int figure = cap;
    if (restrain > 0) figure = cap - static_cast<int>(std::ceil(cap * restrain));
    std::string text = std::to_string(figure);
    if (add > 0) text += "  +" + std::to_string(add);
    return text;
}

void WCStartPK::build() {
    // Runs once; later calls of initData only refill the fields created here.
    if (built_) return;
    built_ = true;
    // Nothing beneath the panel takes a touch while it shows.
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = UiFactory::creatNewViewBg1(*this, kW, kH);
    // The trophy stands at the strip's left end and the heading beside it, where every dialog writes its title.
    UiFactory::creatImage(panel.get(), dialog::kTitleIconX, dialog::titleIconY(kIcon), UiFactory::texture("draeImg2"),
                          false, kIcon, kIcon);
    dialog::title(*panel, kW, LanguageBag::getWords(kStart), 32, kIcon + 4);
    UiFactory::creatButton(panel.get(), 830, 12, UiFactory::texture("containerclosebtn"),
                           ButtonL::Click::bind(this, [this](const Value&) { close(); }))
        ->setName("wc_start_close");

    myLogo_ = ImageL::getInstance();
    myLogo_->setShownSize(110, 110);
    // Half of the shown size of 110 is subtracted to centre the logo on its side's middle.
    myLogo_->setPosition(kMine - 55, 110);
    panel->addChild(myLogo_);
    myName_ = UiFactory::creatTextField(panel.get(), kMine - 130, 226, 260, 34, "", 26, 0x1B2F52, true, "center");
    fight_ = UiFactory::creatTextField(panel.get(), kMine - 150, 262, 300, 32, "", 24, 0xC07A00, true, "center");
    fight_->setName("wc_start_fight");
    npcLogo_ = ImageL::getInstance();
    npcLogo_->setShownSize(110, 110);
    npcLogo_->setPosition(kRival - 55, 110);
    panel->addChild(npcLogo_);
    npcName_ = UiFactory::creatTextField(panel.get(), kRival - 130, 226, 260, 34, "", 26, 0x1B2F52, true, "center");
    npcFigure_ = UiFactory::creatTextField(panel.get(), kRival - 150, 262, 300, 32, "", 24, 0xC07A00, true, "center");
    npcFigure_->setName("wc_start_npc");
    UiFactory::creatImage(panel.get(), 370, 128, UiFactory::texture("dareVs"));

    // The first three buttons are the player's and the last three the opponent's. markMine and
    // markNpc find them by this position in lineUpList, so the order must stay.
    for (int i = 0; i < 6; ++i) {
        const bool mine = i < 3;
        const int type = i % 3 + 1;
        // For i = 4, the opponent's type 2, x is 686 - 150 + 102 = 638.
        const double x = (mine ? kMine : kRival) - 150 + (i % 3) * 102;
        // The opponent's buttons share the handler but do nothing on a click. Only the player's
        // carry ids, 10 to 12.
        auto button = UiFactory::creatButton(panel.get(), x, 308, UiFactory::texture(kFormations[i % 3]),
                                             ButtonL::Click::bind(this,
                                                                  [this, mine, type](const Value&) {
                                                                      if (mine) onLineup(type);
                                                                  }),
                                             "lv.1", mine ? Value(kFirstId + i) : UiFactory::noId(), 0xFFFFFF, 22);
        button->setScale(0.64);
        button->setName(mine ? "wc_start_lineup" + std::to_string(type) : "wc_start_npcLineup" + std::to_string(type));
        lineUpList.push_back(button);
    }
    // The stake line stands between the line-ups and the start button, all inside the well.
    rewardTxt_ = UiFactory::creatTextField(panel.get(), 50, 356, kW - 100, 40, "", 20, 0x1B2F52, true, "center");
    // The two parts stay on one line, scaled down to fit.
    rewardTxt_->setAutoScale(true);
    rewardTxt_->setAlpha(0.5);
    rewardTxt_->setName("wc_start_stake");
    UiFactory::creatScale3Button(panel.get(), (kW - 452) / 2, dialog::buttonY(kH), "buttonImg2",
                                 Callback<int>::bind(this, [this](int) { start(); }), 452,
                                 LanguageBag::getWords(kStart), -1, 0xFFFFFF, -10, 30)
        ->setName("wc_start_go");
}

// Can be called again on an open panel: the dialog is not rebuilt and the listener not registered
// twice. The unnamed fourth argument is ignored.
void WCStartPK::initData(const Value& obj, int my, int cj, int, int add_, int winNum) {
    build();
    add = add_;
    rewardTxt_->setText(stakeLine(cj, my, winNum));
    auto mine = WCTeamCofObj::getTeamByTeamId(my);
    myLogo_->updateTextureByUrl(CareerFrame::crestUrl(my));
    myName_->setText(mine ? mine->name : "");
    const int npc = obj["teamId"].asInt();
    auto rival = WCTeamCofObj::getTeamByTeamId(npc);
    npcLogo_->updateTextureByUrl(CareerFrame::crestUrl(npc));
    npcName_->setText(rival ? rival->name : "");
    // An opponent without a row shows blank fields and restrains nobody.
    npcFigure_->setText(rival && gm.worldCupManager
                            ? WorldCupManager::getDifficultyStr(gm.worldCupManager->getCurDifficulty(rival->difficulty))
                            : "");
    auto lineup = WCLineupCofObj::getLineup(npc);
    // Type 0 matches none of the three buttons and switches the restraint off in updateFightNum.
    npcLineupType = lineup ? lineup->type : 0;
    npcLineupGrade = lineup ? lineup->grade : 0;
    markMine(gm.playerManager ? gm.playerManager->team->currLineup : 1);
    markNpc();
    // One registration is enough for any number of initData calls; close clears the flag so that a
    // reopened panel registers again.
    if (!listening_) {
        EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &WCStartPK::updateFightNum));
        listening_ = true;
    }
    // Fills the strength at once instead of waiting for the first update event.
    updateFightNum();
}

// Choosing the line-up already in use changes nothing in the manager. The strength is not
// recalculated here: updateFightNum does that when the team update arrives.
void WCStartPK::onLineup(int type) {
    auto& pm = gm.playerManager;
    if (pm && pm->team->currLineup != type && gm.lineupManager) gm.lineupManager->changLineup(type);
    markMine(type);
}

// Full opacity marks the chosen type and half opacity the others. A type the player does not have
// stays dim and reads "lv0".
void WCStartPK::markMine(int type) {
    for (int i = 0; i < 3; ++i) {
        auto lineup = lineupOf(i + 1);
        auto& b = *lineUpList[static_cast<std::size_t>(i)];
        b.setAlpha(lineup && lineup->type == type ? 1 : 0.5);
        // Both rows of this dialog write a formation's level "lv5", one casing for the two sides.
        b.setText("lv" + std::to_string(lineup ? lineup->grade : 0));
    }
}

void WCStartPK::markNpc() {
    for (int i = 0; i < 3; ++i) {
        // The opponent's buttons start at index 3, behind the player's three.
        auto& b = *lineUpList[static_cast<std::size_t>(3 + i)];
        // Only the opponent's actual type shows a level; the other two are dimmed and blank.
        const bool on = i + 1 == npcLineupType;
        b.setAlpha(on ? 1 : 0.5);
        b.setText(on ? "lv" + std::to_string(npcLineupGrade) : "");
    }
}

void WCStartPK::updateFightNum(const EventPayload&) {
    // The text field exists only after build, so a call before that has nothing to update.
    if (!fight_) return;
    auto& pm = gm.playerManager;
    if (!pm) return;
    auto lineup = lineupOf(pm->team->currLineup);
    // If the current line-up is not in the list, its number serves as the type, with grade 0.
    const int type = lineup ? lineup->type : pm->team->currLineup, grade = lineup ? lineup->grade : 0;
    // The opponent's type and grade go first, then the player's. Without an opponent's line-up the
    // value is 0 and fightText shows the full cap.
    const double r = npcLineupType > 0 ? Lineup::getRestrainValue(npcLineupType, npcLineupGrade, type, grade) : 0;
    fight_->setText(fightText(pm->team->cap, r, add));
}

// Raises PK only if both benches have at least 5 free places. The first one short of that opens
// its tip and ends the attempt: with 6 and 4 free, the tip is for the youth bench. Exactly 5 is
// enough.
void WCStartPK::start() {
    auto& pm = gm.playerManager;
    if (pm) {
        // The players' bench first, then the youth bench: a match may bring a card to either.
        const auto free = pm->getNullSubstituteArr();
        // Looks at no more than two entries and copes with a shorter list.
        for (std::size_t i = 0; i < free.size() && i < 2; ++i) {
            if (free[i] < kFreeBenchNeeded) {
                // Set before the view is opened, so the flag already tells which bench is meant.
                SubPostionTipsView::isBabyTip = i == 1;
                if (gm.viewManager) gm.viewManager->openView(UIType::SUBPOSTIONTIPSVIEW, false);
                return;
            }
        }
    }
    // The panel stays open after raising the event; nothing here closes it.
    dispatchEventWith(PK, true);
}

void WCStartPK::close() {
    // The listener is removed only if it was registered, with the same object and method it was
    // registered with.
    if (listening_) EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &WCStartPK::updateFightNum));
    listening_ = false;
    removeFromParent();
}

}  // namespace dugout
